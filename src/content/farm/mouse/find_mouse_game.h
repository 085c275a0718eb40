#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/effects/pulse.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

constexpr float LiftHeight = 2;
constexpr float LiftSeconds = 0.3f;
constexpr Vec2 LiftSquash{0.3f, -0.3f};
constexpr float CreatureShowSeconds = 3;
constexpr float CreatureFadeSeconds = 1;
constexpr float WiggleSeconds = 1;
constexpr float WiggleDegrees = 5;

constexpr float FirstFingerSeconds = 2;
constexpr float FoundMouseSeconds = 2;

class GardenObject;

struct ClickObjectArgs : ClickArgs {
    const GardenObject* Target = nullptr;
    Action RightReaction;
    Action WrongReaction;
    /// At once, with whether the tap was right.
    std::function<void(bool isRight)> Response;
};

/// A thing in the garden with a creature under it.
class GardenObject : public Component, public IClickedObject {
public:
    void OnClick(Entity* sender, const ClickArgs& args) override
    {
        const auto* click = dynamic_cast<const ClickObjectArgs*>(&args);
        if (!click)
            return;
        if (std::exchange(_isLock, true))
            return click->WrongReaction();

        const bool isRight = this == click->Target;
        click->Response(isRight);
        if (isRight)
            RightSelection(click->RightReaction);
        else
            WrongSelection(*click);
    }

private:
    void OnFirstFrame() override { _underObjectAnimation->GetNode()->SetActive(false); }
    void RightSelection(Action onLifted)
    {
        _underObjectAnimation->GetNode()->SetActive(true);

        const Vec2 scale = GetNode()->LocalScale();
        const float beat = LiftSeconds / 2;
        Sequence(this)
            .Append(TweenMoveY(this, GetNode()->Position().y + LiftHeight, LiftSeconds).SetEase(Ease::InQuart))
            .Join(TweenScale(this, scale + LiftSquash, beat))
            .Insert(beat, TweenScale(this, scale - LiftSquash, beat))
            .Append(TweenScale(this, scale, beat))
            .OnComplete([this, onLifted = std::move(onLifted)] {
                TweenFade(Attached<SpriteRenderer>(), 0, LiftSeconds).OnComplete([this] {
                    GetNode()->SetActive(false);
                });
                // The creature comes out, and may go away.
                if (_isHideAfterMove)
                    TweenFade(_underObjectAnimation, 0, CreatureFadeSeconds).SetDelay(CreatureShowSeconds);
                TweenMove(_underObjectAnimation, _targetPosition, _moveTime).SetEase(Ease::Linear);
                onLifted();
            });
    }

    void WrongSelection(const ClickObjectArgs& args)
    {
        args.WrongReaction();
        PunchRotation(this, {0, 0, WiggleDegrees}, WiggleSeconds);
        Delay(this, WiggleSeconds, [this] { _isLock = false; }).Unscaled();
    }

    SkeletonRenderer* _underObjectAnimation = nullptr;
    /// Where the creature goes.
    Vec2 _targetPosition{0};
    float _moveTime = 4;
    bool _isHideAfterMove = false;
    bool _isLock = false;

    FIELDS(Component, Required(_underObjectAnimation), _targetPosition, _moveTime, _isHideAfterMove)
};

struct FindMouseStep {
    GardenObject* ClickObject = nullptr;
    /// What the cat says, in turn.
    std::vector<AudioNames> InitAudioNames;

    RECORD_FIELDS(Required(ClickObject), Required(InitAudioNames))
};

/// The cat names one thing in the garden after another, and the child looks under each until the mouse turns up.
class FindMouseGame : public SteppedRules<FindMouseStep, MouseGame> {
    void OnInitializeHelpers() override
    {
        NameHint("Glow", [this] { ObjectHighlightHelp(); });
        BaseInput.OnClick.Add(this, &FindMouseGame::BaseInput_OnClick);
    }

    void OnStartScenario() override
    {
        InitializeSteps();
        InitializeStep();
        Delay(this, FirstFingerSeconds, [this] { ObjectFingerHelp(); });
    }

    void InitializeStep() override { VisualInit(); }
    void ToNextStep() override
    {
        if (GameSteps.size() == 1) {
            EndPlay();
            Delay(this, FoundMouseSeconds, [this] { GameOver(); }).Unscaled();
            return;
        }
        BaseInput.IsLock = false;
        TimeHelpInvoker.Reset();
        MisTapHelpInvoker.Reset();
        GameSteps.pop_front();
        // A thing that goes away in mid-glow never reports the end of it.
        _glowIsLock = false;
        InitializeStep();
    }

    /// A wrong thing: the scene's ladder of wrong answers, counted over the whole game, answers it, and the taps wait
    /// while the thing wiggles, or as long as the ladder holds them.
    void RestartStep()
    {
        WrongAnswer();
        Delay(this, AnswerHold() > 0 ? AnswerHold() : WiggleSeconds, [this] { BaseInput.IsLock = false; });
    }

    void BaseInput_OnClick(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        if (hit.Hit3D) {
            ClickWithDefault(hit.Hit3D.GetNode(), this);
        } else if (hit.Hit2D) {
            KillVisualInit();
            // Nothing else would unlock the input again.
            if (auto* thing = hit.Hit2D.Attached<GardenObject>())
                TapGardenObject(*thing, hit.Point());
        } else if (!_glowIsLock) {
            MisTapHelpInvoker.MisTap();
            ShakeHeads();
        }
    }

    void TapGardenObject(GardenObject& thing, Vec2 point)
    {
        BaseInput.IsLock = true;
        ClickObjectArgs args;
        args.Target = GameSteps.front().ClickObject;
        args.RightReaction = [this] { ToNextStep(); };
        args.WrongReaction = [this] { RestartStep(); };
        args.Response = [this, point](bool isRight) {
            if (!isRight)
                return;
            PlayShortParticlesAtPoint(point);
            PlayActionSound(ActionSound::RightAction);
        };
        thing.OnClick(this, args);
    }

    /// The cat says the step's lines.
    void VisualInit()
    {
        ++_taskNumber;
        LoopAnimation(Data.CatAnimation, AnimationCat::Idle_Talk);
        SayTask(0);
    }

    void SayTask(size_t line)
    {
        const std::vector<AudioNames>& lines = GameSteps.front().InitAudioNames;
        if (line == lines.size())
            return LoopAnimation(Data.CatAnimation, AnimationCat::Idle);
        Say(lines[line], [this, line, task = _taskNumber] {
            if (task == _taskNumber)
                SayTask(line + 1);
        });
    }

    /// The line that is playing is left to end.
    void KillVisualInit()
    {
        ++_taskNumber;
        LoopAnimation(Data.CatAnimation, AnimationCat::Idle);
    }

    void ObjectHighlightHelp()
    {
        toolkit::IShineAnim* shine = Target()->Attached<toolkit::IShineAnim>();
        if (!shine || std::exchange(_glowIsLock, true))
            return;
        shine->SetData(toolkit::ShineAnimStruct::Default);
        shine->StartAnimation([this] { _glowIsLock = false; });
    }

    void ObjectPulsingHelp() const { toolkit::Punch(Target(), Target()->LocalScale().x); }
    void ObjectFingerHelp() const { ShowFingerAtPoint(Target()->Position()); }
    void PulseHelp() override { ObjectPulsingHelp(); }
    void FingerHelp() override { ObjectFingerHelp(); }
    Node* Target() const { return GameSteps.front().ClickObject->GetNode(); }

    /// Tells the cat's running task from one that was broken off.
    int _taskNumber = 0;
    bool _glowIsLock = false;
};

REGISTER_TYPE(GardenObject);
REGISTER_TYPE(FindMouseGame);

} // namespace content::mouse
