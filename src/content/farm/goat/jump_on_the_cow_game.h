#pragma once

#include "content/cast/goat.h"
#include "content/farm/goat/audio_names.h"
#include "content/farm/goat/goatling_jump.h"
#include "minigame/mini_game.h"
#include "scenario/steps/awaited_step.h"

namespace content::goat {

using namespace minigame;

struct JumpOnTheCowGameData {
    SkeletonRenderer* Goat = nullptr;
    std::vector<SkeletonRenderer*> Goatlings;
    /// Where the kids land on the cow.
    Node* PointToJump = nullptr;
    /// Each kid's home, in the order of `Goatlings`.
    std::vector<Node*> GoatlingPoints;
};

/// Each tap on the cow sends the next kid up onto her back, where it cheers, and home again. Four jumps end the game.
/// The scene's hints bring the mother, who says where to tap, and the finger.
class JumpOnTheCowGame : public MiniGame<JumpOnTheCowGameData> {
    /// On the cow, and at home, farther away.
    static constexpr float DefaultGoatlingScale = 0.9f;
    static constexpr float FarGoatlingScale = 0.72f;
    static constexpr float JumpSeconds = 1;
    /// The kid grows while it flies to the cow, and shrinks on the way home.
    static constexpr float GrowDelay = 0.2f;
    static constexpr float GrowSeconds = 0.55f;

    void OnStartScenario() override
    {
        _isLockInput = false;
        _currentGoatlingId = 0;
        TimeHelpInvoker.Reset();
        MisTapHelpInvoker.Reset();
    }

    void OnFrame() override
    {
        if (!ReadTouches())
            return;
        // The idle hint may come during a long jump too.
        TimeHelpInvoker.Update();
        if (_isLockInput || !BaseInput.WasPressed())
            return;

        TimeHelpInvoker.Reset();
        const Hit& hit = BaseInput.LastHit().Hit3D;
        if (!hit)
            return MisTapHelpInvoker.MisTap();
        if (hit.GetNode() == _cow) {
            PlayActionSound(ActionSound::RightAction, true);
            PlayShortParticlesAtPoint(hit.Point);
            HideFinger();
            StartRoutine(ProcessJump());
            MisTapHelpInvoker.Reset();
            return;
        }
        MisTapHelpInvoker.MisTap();
        auto* reaction = hit.Attached<scenario::AnimatedObjectClick>();
        if (!reaction)
            return;
        const SkeletonRenderer* animal = reaction->SkeletonComponent();
        if (animal == Data.Goat || std::ranges::find(Data.Goatlings, animal) != Data.Goatlings.end())
            reaction->OnClick(this, _click);
    }

    void GameOver() override
    {
        HideFinger();
        MiniGame::GameOver();
    }

    Routine ProcessJump()
    {
        _isLockInput = true;
        SkeletonRenderer* kid = Data.Goatlings.at(_currentGoatlingId);
        const auto jump = [kid](Vec3 to) { return GoatlingJump(kid, to, JumpSeconds); };

        TweenScale(kid, DefaultGoatlingScale, GrowSeconds).SetDelay(GrowDelay);
        IGameScenario* up = jump(Data.PointToJump->Position());
        co_await Perform(up);
        LoopAnimation(kid, AnimationGoatling::Talk);
        co_await Saying(AudioNames::GOATLING_27);
        TweenScale(kid, FarGoatlingScale, GrowSeconds).SetDelay(GrowDelay);
        IGameScenario* home = jump(Data.GoatlingPoints.at(_currentGoatlingId)->Position());
        co_await Perform(home);
        LoopAnimation(kid, AnimationGoatling::Idle);
        kid->SetSkeletonScale({-1, 1});
        OnJumpCompleted();
    }

    void OnJumpCompleted()
    {
        _currentGoatlingId = (_currentGoatlingId + 1) % Data.Goatlings.size();
        _isLockInput = false;
        TimeHelpInvoker.Reset();
        if (--_jumpsCount == 0)
            GameOver();
    }

    void FingerHelp() override { ObjectFingerHelp(); }

    void ObjectFingerHelp()
    {
        Say(AudioNames::MOTHER_28);
        ShowFingerAtPoint(_helpFingerPosition->Position(), true);
    }

    int _jumpsCount = 4;
    Node* _cow = nullptr;
    Node* _helpFingerPosition = nullptr;
    bool _isLockInput = false;
    size_t _currentGoatlingId = 0;
    scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs _click =
        scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent();

    FIELDS(MiniGameBase, _jumpsCount, Required(_cow), Required(_helpFingerPosition))
};

REGISTER_TYPE(JumpOnTheCowGame);

} // namespace content::goat
