/*
 * Turns pointer positions along a track into a clamped value, and the value back into anchors for
 * the fill and the handle. Presses and drags end in SetValue, which raises the events;
 * SetValueQuietly changes and shows the value without them, as ScrollView needs when it drives a
 * Scrollbar.
 */
#include "engine/ui/slider.h"

namespace engine {
namespace {

void SpanTrack(RectTransform& rect, Axis axis, float from, float to)
{
    Anchors anchors = rect.GetAnchors();
    Along(anchors.Min, axis) = from;
    Along(anchors.Max, axis) = to;
    rect.SetAnchors(anchors);
}

} // namespace

REGISTER_TYPE(Slider);
REGISTER_TYPE(Scrollbar);

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueQuietly(value);
    // The comparison comes after clamping, so pushing past the end of the range raises nothing.
    if (_value == before)
        return;
    Invoke(_onValueChanged, _value);
    OnValueChanged.Raise(_value);
}

void Slider::SetValueQuietly(float value)
{
    _value = std::clamp(value, _min, _max);
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    const bool isOnHandle = _handle && _handle->WorldRect().Contains(event.Position);
    // A press beside the handle has no grip, so the OnDrag below brings the handle's middle to the
    // pointer.
    _grip = isOnHandle ? TrackPositionOf(event.Position) - HandleMiddle() : 0;
    if (!isOnHandle)
        OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    // The inverse of HandleMiddle: a handle of 0.2 has its middle between 0.1 and 0.9, so a
    // pointer at 0.3 means a progress of 0.25.
    const float progress = InverseLerp(_handleSize / 2, 1 - _handleSize / 2, TrackPositionOf(event.Position) - _grip);
    SetValue(Lerp(_min, _max, progress));
}

void Slider::Show() const
{
    if (_fill)
        SpanTrack(*_fill, _axis, 0, Progress());
    if (_handle)
        SpanTrack(*_handle, _axis, HandleMiddle() - _handleSize / 2, HandleMiddle() + _handleSize / 2);
}

/// 0 at the track's start and 1 at its end.
float Slider::TrackPositionOf(Vec2 screenPoint) const
{
    const RectTransform* moving = _handle ? _handle : _fill;
    const RectTransform* track = moving ? moving->GetNode()->Parent()->FindAbove<RectTransform>() : GetRect();
    const Rect area = track->LocalRect();
    const float length = Along(area.Size(), _axis);
    // Not clamped: a pointer beyond the track gives less than 0 or more than 1.
    return length > 0 ? Along(track->GetNode()->ToLocal(screenPoint) - area.Min, _axis) / length : 0;
}

void Scrollbar::SetHandleSize(float size)
{
    _handleSize = Clamp01(size);
    Show();
}

Tween TweenSlider(Slider* slider, float to, float seconds)
{
    return TweenValue(
        slider, [slider] { return slider->Value(); }, [slider](float value) { slider->SetValue(value); }, to, seconds);
}

} // namespace engine
