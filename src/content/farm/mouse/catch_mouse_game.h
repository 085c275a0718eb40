/*
 * Keeps the mouse running between random points until it has been caught _stepCount times. Each
 * run starts the next from the completion callback of _mouseMoveTween, so the chain goes on until
 * that tween is killed. A tap that hits nothing slows the mouse; a tap on an object goes out with
 * _mouseEventArgs and comes back through OnAnimatedObjectClick, which tells the mouse from other
 * animated objects. A catch restores full pace, shuts input and, after a pause, either starts a
 * new run or ends the game.
 */
#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/core/random.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

/// The mouse runs to and fro, and the child taps it a number of times. Every miss slows it down.
class CatchMouseGame : public MouseGame {
    static constexpr float SlowestTimeScale = 0.4f;
    // Six misses take the pace from 1 down to 0.4, where SetMouseTimeScale holds it.
    static constexpr float SlowDownPerMiss = 0.1f;
    static constexpr float PaceChangeSeconds = 0.1f;
    static constexpr float CaughtSeconds = 1.5f;
    /// The camera is close during this game.
    static constexpr float CloseUpFingerScale = 0.4f;
    /// From the feet to where the finger points.
    static constexpr Vec2 MouseMiddle{0, 0.6f};

public:
    float MouseTimeScale() const { return _mouseTimeScale; }
    void CheckFields() const override
    {
        // SetupMouseMove divides by the speed, so 0 would give a run without end.
        if (_mouseSpeed <= 0 || _moveRect.Width() <= 0 || _moveRect.Height() <= 0)
            throw std::invalid_argument("the mouse needs a speed, and room to run in");
    }

private:
    void OnInitialize() override { Moves.Needed = _stepCount; }

    void OnInitializeHelpers() override
    {
        _mouseEventArgs.ClickEvent.Add(this, &CatchMouseGame::OnAnimatedObjectClick);
        BaseInput.OnFingerDown.Add(this, &CatchMouseGame::BaseInput_OnFingerDown);
    }

    void OnStartScenario() override
    {
        SetupMouseMove();

        Node* finger = CommonData->Finger->GetNode();
        finger->SetLocalScale(finger->LocalScale() * CloseUpFingerScale);
        FingerHelp();
    }

    void OnFrame() override
    {
        // Whatever the base class does each frame rests during the pause after a catch.
        if (!BaseInput.IsLock)
            MouseGame::OnFrame();
    }

    void GameOver() override
    {
        _mouseMoveTween.Kill();
        Moves.FadeOut();
        // The finger belongs to CommonData and was shrunk in OnStartScenario.
        CommonData->Finger->GetNode()->SetLocalScale(1);
        MouseGame::GameOver();
    }

    void SetupMouseMove()
    {
        SkeletonRenderer* mouse = Data.MouseAnimation;
        const Vec2 target = GetNextPoint();
        LoopAnimation(mouse, AnimationMouse::Run);
        mouse->SetSkeletonScaleX(target.x >= MousePosition().x ? -1 : 1);
        // 6 units at speed 3 take 2 seconds, or 5 seconds at time scale 0.4. A new run takes over
        // the current pace, so a miss counts beyond the run it fell in.
        _mouseMoveTween = TweenMove(mouse, target, glm::distance(MousePosition(), target) / _mouseSpeed)
                              .SetEase(Ease::Linear)
                              .SetTimeScale(_mouseTimeScale)
                              .OnComplete([this] { SetupMouseMove(); });
    }

    Vec2 GetNextPoint() const
    {
        // Less than half the diagonal, so there is always a point that far away.
        const float shortestRun = std::sqrt(_moveRect.Width() * _moveRect.Height()) / 2;
        Vec2 point;
        // Draws until a point is far enough away: in a rectangle of 8 by 2 that means at least 2
        // units. This keeps the mouse from twitching on the spot.
        do {
            point = Random::PointIn(_moveRect);
        } while (glm::distance(MousePosition(), point) < shortestRun);
        return point;
    }

    void SetMouseTimeScale(float scale)
    {
        _mouseTimeScale = std::clamp(scale, SlowestTimeScale, 1.0f);
        // The run eases to the new pace over 0.1 seconds; the skeleton takes it at once.
        TweenValue(this, _mouseMoveTween.TimeScale(), _mouseTimeScale, PaceChangeSeconds,
                   [this](float pace) { _mouseMoveTween.SetTimeScale(pace); });
        Data.MouseAnimation->SetTimeScale(_mouseTimeScale);
    }

    void BaseInput_OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        // Only a tap without a 3D hit is a miss; hitting some other object still resets the mistap
        // help.
        if (!hit.Hit3D) {
            PlayActionSound(ActionSound::WrongAction);
            MisTapHelpInvoker.MisTap();
            SetMouseTimeScale(_mouseTimeScale - SlowDownPerMiss);
            return;
        }
        if (auto* reaction = hit.Get<IClickedObject>())
            reaction->OnClick(this, _mouseEventArgs);
        MisTapHelpInvoker.Reset();
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
    }

    void OnAnimatedObjectClick(AnimatedObjectClickBehaviour& controller)
    {
        if (controller.SkeletonAnimation == Data.MouseAnimation)
            Catch(controller.IsLooped);
        else
            AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent().OnClick(controller);
    }

    void Catch(bool loopIdle)
    {
        SetMouseTimeScale(1);
        Say(AudioNames::MOUSE_01);
        // Killed so that its completion cannot send the mouse off again during the pause.
        _mouseMoveTween.Kill();
        BaseInput.IsLock = true;
        Data.MouseAnimation->Play(AnimationMouse::Tap);
        Data.MouseAnimation->Queue(AnimationMouse::Idle, {.Loop = loopIdle});
        // Counted before runOn asks IsReached, so with 5 needed the fifth catch ends the game.
        Moves.Count();

        const Action runOn = [this] {
            BaseInput.IsLock = false;
            if (!Moves.IsReached())
                SetupMouseMove();
            else
                GameOver();
        };
        Delay(this, CaughtSeconds, runOn).Unscaled();
    }

    void TaskHelp() override { Say(AudioNames::CAT_13); }
    void PulseHelp() override
    {
        if (!_mouseHighlight)
            return;
        _mouseHighlight->SetData({.ShiningTime = 7, .Width = 0});
        _mouseHighlight->StartAnimation();
    }

    void FingerHelp() override
    {
        Finger* finger = CommonData->Finger;
        // The mouse may be running, so the finger is moved along with it on each update.
        finger->InitInPoint(MousePosition() + MouseMiddle)
            .OnUpdate([this, finger] { finger->GetNode()->SetPosition(MousePosition() + MouseMiddle); })
            .OnComplete([this, finger] {
                finger->TapAndLeave(FingerLingerSeconds);
                TimeHelpInvoker.Reset();
                MisTapHelpInvoker.Reset();
            });
    }

    Vec2 MousePosition() const { return Data.MouseAnimation->GetNode()->Position(); }

    /// Where its feet may go, in the world.
    Rect _moveRect;
    float _mouseSpeed = 3;
    /// How many catches end the game.
    int _stepCount = 5;
    toolkit::IShineAnim* _mouseHighlight = nullptr;

    AnimatedObjectClickBehaviour::AnimatedObjectClickArgs _mouseEventArgs;
    Tween _mouseMoveTween;
    float _mouseTimeScale = 1;

    FIELDS(MouseGame, _moveRect, _mouseSpeed, _stepCount, _mouseHighlight)
};

REGISTER_TYPE(CatchMouseGame);

} // namespace content::mouse
