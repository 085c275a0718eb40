/*
 * Repeats a button effect by alternating a tween with a timed pause. Both phases live in the one
 * handle `_running`, so killing it stops the cycle wherever it stands. Enabling begins with the
 * pause, the end of the pause calls `Activate`, and the completed tween starts the next pause.
 */
#include "menu/widgets/attention_effects.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace menu {

/// Plays a tween, pauses, and plays it again.
class PeriodicEffect : public Component, public IUiElementEffect {
public:
    void Activate() override
    {
        // A call from outside can come during a pause or a tween, which would otherwise run on
        // with no handle left to stop it.
        Deactivate();
        _running = Play().SetEase(Ease::Linear).OnComplete([this] { ActivateAfterPause(); });
    }

    void Deactivate() override { _running.Kill(); }

    void ResetEffect() override
    {
        Deactivate();
        Rewind();
    }

protected:
    void OnCreate() override { Initialize(); }
    void OnEnable() override { ActivateAfterPause(); }
    void OnDisable() override { Deactivate(); }

    virtual Tween Play() = 0;
    virtual void Rewind() = 0;

    float _period = 0;

private:
    void ActivateAfterPause()
    {
        _running = Delay(this, _period, [this] { Activate(); });
    }

    Tween _running;

    FIELDS(Component, _period)
};

/// A pulse of `loopCount` legs, out and back in turn; an endless one when that is negative or there is no pause.
class ButtonScaleEffect final : public PeriodicEffect {
    void Initialize() override { _startScale = GetNode()->LocalScale(); }
    void Rewind() override { GetNode()->SetLocalScale(_startScale); }

    void OnEnable() override
    {
        // Disabling only kills the tween and can leave the scale halfway, so it is put back here,
        // at the next enable.
        if (_resetScaleOnDisable)
            Rewind();
        PeriodicEffect::OnEnable();
    }

    Tween Play() override
    {
        // Each leg goes one way: 2 legs end at the start scale, 3 at the scaled one. An endless
        // tween never completes, so no pause follows it.
        const int legs = _loopCount < 0 || _period <= 0 ? Endless : _loopCount;
        return TweenScale(GetNode(), _startScale * _scaleCoefficient, _loopDuration).SetLoops(legs, Loop::Yoyo);
    }

    float _scaleCoefficient = 1;
    float _loopDuration = 0;
    int _loopCount = 0;
    bool _resetScaleOnDisable = false;
    Vec3 _startScale{1};

    FIELDS(PeriodicEffect, _scaleCoefficient, _loopDuration, _loopCount, _resetScaleOnDisable)
};

/// A gleam that sweeps across the button.
class ButtonShineEffect final : public PeriodicEffect {
    void Initialize() override { Rewind(); }
    void Rewind() override { _shineRectTransform->SetAnchoredPosition(_startAnchoredPosition); }

    Tween Play() override
    {
        // A finished sweep leaves the gleam at its end position.
        Rewind();
        return TweenAnchoredMove(_shineRectTransform, _endAnchoredPosition, _duration);
    }

    RectTransform* _shineRectTransform = nullptr;
    Vec2 _startAnchoredPosition{};
    Vec2 _endAnchoredPosition{};
    float _duration = 0;

    FIELDS(PeriodicEffect, Required(_shineRectTransform), _startAnchoredPosition, _endAnchoredPosition, _duration)
};

REGISTER_TYPE(ButtonScaleEffect);
REGISTER_TYPE(ButtonShineEffect);

} // namespace menu
