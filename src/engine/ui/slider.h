#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A value that grows rightwards or upwards. It stretches its fill and moves its handle across their parents.
class Slider : public Control, public IDragTarget {
public:
    Slider() { SkipFrameHooks(); }

    float Value() const { return _value; }
    /// Clamps it, and raises the event when that is a change.
    void SetValue(float value);
    void SetValueQuietly(float value);
    RectTransform* Handle() const { return _handle; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

protected:
    void OnCreate() override { Show(); }
    void Show() const;

    /// The share of the track that the handle covers.
    float _handleSize = 0;

private:
    float Progress() const { return InverseLerp(_min, _max, _value); }
    float HandleMiddle() const { return Progress() * (1 - _handleSize) + _handleSize / 2; }
    float TrackPositionOf(Vec2 screenPoint) const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    Axis _axis = Axis::Horizontal;
    RectTransform* _fill = nullptr;
    RectTransform* _handle = nullptr;
    ValueCalls _onValueChanged;
    /// From the handle's middle to the finger, so that a handle does not jump when it is taken.
    float _grip = 0;

    FIELDS(Control, _value, _min, _max, _axis, _fill, _handle, _onValueChanged)
    METHODS(Control, &Slider::SetValue)
};

/// A slider whose handle has a length.
class Scrollbar final : public Slider {
public:
    float HandleSize() const { return _handleSize; }
    void SetHandleSize(float size);

    FIELDS(Slider, _handleSize)
};

Tween TweenSlider(Slider* slider, float to, float seconds);

} // namespace engine
