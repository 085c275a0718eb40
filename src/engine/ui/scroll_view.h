#pragma once

#include "engine/ui/slider.h"

namespace engine {

/// What happens at the content's ends: nothing, it springs back, or it stops.
ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);
ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport);

/// Lets its content be dragged, flung and wheeled behind a viewport, which it clips. It runs on the unscaled clock.
/// The viewport is the view's own rectangle unless another is given.
class ScrollView : public UiComponent, public IDragTarget, public IWheelTarget {
public:
    RectTransform* Content() const { return _content; }
    RectTransform* Viewport() const { return _viewport ? _viewport : GetRect(); }
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
    Scrollbar* ScrollbarOf(Axis axis) const
    {
        return axis == Axis::Horizontal ? _horizontalScrollbar : _verticalScrollbar;
    }

    ScrollMovement Movement() const { return _movement; }
    void SetMovement(ScrollMovement movement) { _movement = movement; }
    bool HasInertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    /// Of the content, in its units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _isDragging; }

    /// (0, 0) shows the content's lower left corner, and (1, 1) its upper right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    // In the viewport's space. Content that is smaller than the view counts as just as large.
    Rect ViewBounds() const { return Viewport()->LocalRect(); }
    /// What the view may be scrolled over; a subclass may leave out part of the content.
    virtual Rect ContentBounds() const;

    void OnInitializePotentialDrag(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { _isDragging = false; }
    void OnScroll(const PointerEvent& event) override;

    /// Tells the event and the scene's calls; the late hook does so whenever something has moved.
    void ReportPosition(Vec2 normalizedPosition);
    Event<Vec2> OnValueChanged;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    // The steps of the late hook, for a subclass that puts them together in its own way.
    /// Slows down by a frame's worth, and gives the way travelled in it.
    float Coast(Axis axis);
    void TrackDragVelocity();
    bool HasMovedSinceRemembered() const;
    void RememberPlace();
    virtual void UpdateScrollbars();

    /// Only along the directions in which it scrolls.
    void MoveContentTo(Vec2 anchoredPosition);

    struct Place {
        Vec2 Position{};
        Rect Content;
        Rect View;

        bool operator==(const Place&) const = default;
    };
    Place _remembered;
    float _scrollSensitivity = 120;

private:
    Place CurrentPlace() const { return {_content->AnchoredPosition(), ContentBounds(), ViewBounds()}; }
    /// The way back into the view, were the content moved by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void Glide();
    void UpdateScrollbar(Axis axis, ScrollbarVisibility visibility, float spacing);

    RectTransform* _content = nullptr;
    RectTransform* _viewport = nullptr;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    /// About the seconds that springing back takes.
    float _elasticity = 0.1f;
    bool _inertia = true;
    /// The share of the speed that is left after a second.
    float _decelerationRate = 0.135f;
    Scrollbar* _horizontalScrollbar = nullptr;
    Scrollbar* _verticalScrollbar = nullptr;
    ScrollbarVisibility _horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility _verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float _horizontalScrollbarSpacing = 0;
    float _verticalScrollbarSpacing = 0;
    ValueCalls _onValueChanged;

    Vec2 _velocity{};
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    bool _isDragging = false;

    FIELDS(UiComponent, Required(_content), _viewport, _horizontal, _vertical, _movement, _elasticity, _inertia,
           _decelerationRate, _scrollSensitivity, _horizontalScrollbar, _verticalScrollbar,
           _horizontalScrollbarVisibility, _verticalScrollbarVisibility, _horizontalScrollbarSpacing,
           _verticalScrollbarSpacing, _onValueChanged)
};

} // namespace engine
