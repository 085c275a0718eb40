/*
 * Lets the child clear the hole with one tap on the grass, and offers named hints until then.
 * OnFingerDown sorts taps into mistaps, grass and other objects, and each of them restarts the
 * time-based help. Pulling the grass hands End a last part, which fades the grass after the praise
 * and reports the game over. The mouse's request and its refusal share _mouseTalk, so that the
 * refusal can cancel the request's return to idle.
 */
#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/button_behaviours.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

/// Grass that the child can pull aside.
class GrassObject : public toolkit::SquashOnTap {};

/// Grass has grown over the mouse's hole, and one tap pulls it aside.
class ClearHoleGame : public MouseGame {
    static constexpr float OpeningFingerSeconds = 3;
    static constexpr float PullSeconds = 0.2f;
    static constexpr float PullGrowth = 0.2f;
    static constexpr float GrassFadeSeconds = 0.3f;

    /// The two ways in which the grass draws the eye.
    void OnInitialize() override
    {
        _shine = _grassRenderer->GetNode()->EnsureComponent<toolkit::ShiningItemAnimation>();
        _outline = _grassRenderer->GetNode()->EnsureComponent<toolkit::OutlineAnimation>();
    }

    void OnInitializeHelpers() override
    {
        // Hints are registered by name, and their lambdas run later, by which time OnInitialize
        // must have set _shine and _outline.
        NameHint("SayNo", [this] { WrongTap(); });
        NameHint("Shine", [this] { _shine->StartAnimation(); });
        NameHint("Outline", [this] { _outline->StartAnimation(); });
        MisTapHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });
        TimeHelpInvoker.OnReset.Add(this, [this] { HideFinger(); });

        BaseInput.OnFingerDown.Add(this, &ClearHoleGame::OnFingerDown);
    }

    void OnStartScenario() override
    {
        FingerHelp();
        // The first finger leaves by itself after 3 seconds; a reset of either help hides it too.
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
            ClickWithDefault(hit.Hit3D.GetNode(), this);
    }

    void PullAside(GrassObject& grass)
    {
        Node* node = grass.GetNode();
        grass.OnClick(this);
        TweenScale(node, node->LocalScale() + PullGrowth, PullSeconds);
        PlayActionSound(ActionSound::RightAction);
        PlayShortParticlesAtPoint(node->Position());
        // front() needs at least one point in the list.
        TweenMove(node, _grassTargetPoints.front(), PullSeconds);

        // over is called just as the 0.3 second fade starts, not after it. It is captured by copy
        // because the parameter is gone by the time the delay ends.
        End({.Confetti = false, .LastPart = [this](float praise, Action over) {
                 Delay(this, praise, [this, over] {
                     TweenFade(_grassRenderer, 0, GrassFadeSeconds);
                     over();
                 }).Unscaled();
             }});
    }

    /// The mouse asks again.
    void TaskHelp() override
    {
        _mouseTalk.Kill();
        LoopAnimation(Data.MouseAnimation, AnimationMouse::Idle_talk);
        const Action fallSilent = [this] { LoopAnimation(Data.MouseAnimation, AnimationMouse::Idle); };
        // What Say returns is the delay, so the talking loop lasts as long as the line.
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
        // The pending switch to idle would otherwise interrupt the refusal.
        _mouseTalk.Kill();
        ShakeHeads();
        PlayAnimationOnce(Data.MouseAnimation, AnimationMouse::Idle_say_no, AnimationMouse::Idle);
    }

    void FingerHelp() override { ShowFingerAtPoint(_grassRenderer->GetNode()->Position(), true); }

    /// The tapped grass goes to the first.
    std::vector<Vec2> _grassTargetPoints;
    SpriteRenderer* _grassRenderer = nullptr;
    toolkit::ShiningItemAnimation* _shine = nullptr;
    toolkit::OutlineAnimation* _outline = nullptr;
    Tween _mouseTalk;

    FIELDS(MouseGame, Required(_grassTargetPoints), Required(_grassRenderer))
};

REGISTER_TYPE(GrassObject);
REGISTER_TYPE(ClearHoleGame);

} // namespace content::mouse
