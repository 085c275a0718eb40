#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/button_behaviours.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

class GrassObject : public Component, public IClickedObject {
public:
    void OnClick(Entity*, const ClickArgs& args = {}) override { _defaultClick.OnClick(this, args); }

private:
    toolkit::ButtonClickBehaviour _defaultClick;
};

/// Grass has grown over the mouse's hole, and one tap pulls it aside.
class ClearHoleGame : public MouseGame {
    static constexpr float OpeningFingerSeconds = 3;
    static constexpr float PullSeconds = 0.2f;
    static constexpr float PullGrowth = 0.2f;
    static constexpr float GrassFadeSeconds = 0.3f;

    /// The ways in which the picture of the grass draws the eye, and goes.
    class Grass {
    public:
        explicit Grass(SpriteRenderer* renderer)
            : _spriteRenderer(renderer),
              _shiningItemAnimation(renderer->GetNode()->EnsureComponent<toolkit::ShiningItemAnimation>()),
              _outlineAnimation(renderer->GetNode()->EnsureComponent<toolkit::OutlineAnimation>())
        {
        }

        Vec2 Position() const { return _spriteRenderer->GetNode()->Position(); }
        void Blink() const { _shiningItemAnimation->StartAnimation(); }
        void Highlight() const { _outlineAnimation->StartAnimation(); }
        void FadeOut() const { TweenFade(_spriteRenderer, 0, GrassFadeSeconds); }

    private:
        SpriteRenderer* _spriteRenderer;
        toolkit::ShiningItemAnimation* _shiningItemAnimation;
        toolkit::OutlineAnimation* _outlineAnimation;
    };

    void OnInitialize() override { _grass.emplace(_grassRenderer); }
    void OnInitializeHelpers() override
    {
        MisTapHelpInvoker.ActionRegistration(2, [this] { WrongTap(); });
        MisTapHelpInvoker.ActionRegistration(5, [this] { Restart(); });
        MisTapHelpInvoker.ActionRegistration(10, [this] { FingerHelp(); });
        MisTapHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });

        TimeHelpInvoker.ActionRegistration(4, [this] { Restart(); });
        TimeHelpInvoker.ActionRegistration(10, [this] { _grass->Blink(); });
        TimeHelpInvoker.ActionRegistration(25, [this] { _grass->Highlight(); });
        TimeHelpInvoker.ActionRegistration(35, [this] { FingerHelp(); });
        TimeHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });

        BaseInput.OnFingerDown.Add(this, &ClearHoleGame::OnFingerDown);
    }

    void OnStartScenario() override
    {
        FingerHelp();
        Delay(this, OpeningFingerSeconds, [this] { HideFinger(); });
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        auto* grass = hit.Get<GrassObject>();
        if (!hit.Hit3D && !grass)
            return MisTapHelpInvoker.MisTap();

        MisTapHelpInvoker.Reset();
        if (grass)
            PullAside(*grass);
        else
            PlayTapReaction(hit.Hit3D);
    }

    void PullAside(GrassObject& grass)
    {
        Node* node = grass.GetNode();
        grass.OnClick(this);
        TweenScale(node, node->LocalScale() + PullGrowth, PullSeconds);
        PlayActionSound(ActionSound::RightAction);
        PlayShortParticlesAtPoint(node->Position());
        TweenMove(node, _grassTargetPoints.front(), PullSeconds);

        EndPlay();
        const Action close = [this] {
            _grass->FadeOut();
            GameOver();
        };
        Delay(this, PlayPraise(), close).Unscaled();
    }

    /// The mouse asks again.
    void Restart()
    {
        _mouseTalk.Kill();
        LoopAnimation(Data.MouseAnimation, AnimationMouse::Idle_talk);
        const Action fallSilent = [this] { LoopAnimation(Data.MouseAnimation, AnimationMouse::Idle); };
        _mouseTalk = Delay(this, Say(AudioNames::MOUSE_22), fallSilent).Unscaled();
    }

    void WrongTap()
    {
        WrongAction();
        PlayTryAgain();
    }

    /// Everyone says no.
    void WrongAction()
    {
        _mouseTalk.Kill();
        ShakeHeads();
        PlayAnimationOnce(Data.MouseAnimation, AnimationMouse::Idle_say_no, AnimationMouse::Idle);
    }

    void FingerHelp() const { ShowFingerAtPoint(_grass->Position(), true); }

    /// The tapped grass goes to the first.
    std::vector<Vec2> _grassTargetPoints;
    SpriteRenderer* _grassRenderer = nullptr;
    std::optional<Grass> _grass;
    Tween _mouseTalk;

    FIELDS(MouseGame, Required(_grassTargetPoints), Required(_grassRenderer))
};

REGISTER_TYPE(GrassObject);
REGISTER_TYPE(ClearHoleGame);

} // namespace content::mouse
