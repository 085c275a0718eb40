#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "minigame/progress_widgets.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

/// The mouse runs to and fro, and the child taps it a number of times. Every miss slows it down.
class CatchMouseGame : public MouseGame {
public:
    float MouseTimeScale() const { return _mouseTimeScale; }
    void CheckFields() const override;

private:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    void SetupMouseMove();
    Vec2 GetNextPoint() const;
    void SetMouseTimeScale(float scale);

    void BaseInput_OnFingerDown(const FingerHit& hit);
    void OnAnimatedObjectClick(AnimatedObjectClickBehaviour& controller);
    void Catch(bool loopIdle);

    void TaskRepeat() { Say(AudioNames::CAT_13); }
    void MouseHighlight() const;
    void FingerHelp();

    Vec2 MousePosition() const { return Data.MouseAnimation->GetNode()->Position(); }

    /// Where its feet may go, in the world.
    Rect _moveRect;
    float _mouseSpeed = 3;
    int _stepCount = 5;
    MiniGameCounterUI _mouseUi;
    toolkit::IShineAnim* _mouseHighlight = nullptr;

    AnimatedObjectClickBehaviour::AnimatedObjectClickArgs _mouseEventArgs;
    Tween _mouseMoveTween;
    int _stepIndex = 0;
    float _mouseTimeScale = 1;

    FIELDS(MouseGame, _moveRect, _mouseSpeed, _stepCount, _mouseUi, _mouseHighlight)
};

} // namespace content::mouse
