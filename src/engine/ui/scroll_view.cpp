/*
 * Moves a content rectangle within a viewport by drag, wheel, scrollbar or its own momentum. The
 * handlers place the content at once; the late hook then springs or coasts it if no drag is on,
 * measures the drag's speed, reports a change of place and brings the scrollbars up to date.
 * Overshoot is the shared rule for the content's ends: it gives the correction that leads back
 * into the view, and dragging, wheeling and gliding differ in how much of it they apply.
 * _remembered holds the place that was last reported.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr Axis ScrollAxes[] = {Axis::Horizontal, Axis::Vertical};
constexpr float SlowestScrollSpeed = 1;
/// Lengths that differ by less are the same but for rounding.
constexpr float ScrollTolerance = 0.01f;

/// How far content follows a finger that pulls it beyond its end: ever less, and never by a whole view.
float RubberStretch(float pull, float viewLength)
{
    constexpr float Give = 0.55f;
    // In a view of 100, a pull of 100 gives about 35 and one of 1000 about 85. A pull of zero is
    // answered first, because a view without length would make it 0 / 0.
    return pull == 0 ? 0 : Give * pull * viewLength / (Give * std::abs(pull) + viewLength);
}

/// One step of a critically damped spring; gives the way travelled.
float SpringStep(float distance, float& velocity, float seconds)
{
    // The floor of one frame keeps the rate finite when the elasticity is 0.
    const float rate = 2 / std::max(seconds, Time::FrameLength);
    const float decay = std::exp(-rate * Time::UnscaledDelta());
    const float pull = (velocity - rate * distance) * Time::UnscaledDelta();
    velocity = (velocity - rate * pull) * decay;
    // From rest, with a distance of 10, a rate of 20 and a frame of 0.02 seconds, pull is -4,
    // decay 0.67 and the way about 0.6. Later frames go faster through the velocity that is
    // carried over.
    return distance + (pull - distance) * decay;
}

} // namespace

REGISTER_TYPE(ScrollView);

void ScrollView::OnCreate()
{
    Node* viewport = Viewport()->GetNode();
    viewport->EnsureComponent<ClipArea>();
    if (!viewport->Attached<Graphic>())
        viewport->AddComponent<HitArea>();
    for (const Axis axis : ScrollAxes) {
        // UpdateScrollbar moves the bar with SetValueQuietly, so a bar that merely follows the
        // content does not call back into this.
        if (Scrollbar* bar = ScrollbarOf(axis))
            bar->OnValueChanged.Add(this, [this, axis](float value) { SetNormalizedPosition(axis, value); });
    }
}

void ScrollView::OnFirstFrame()
{
    RebuildLayout(this);
}

void ScrollView::OnLateFrame()
{
    if (!_isDragging)
        Glide();
    // This compares with the position of the frame before, so it has to run before RememberPlace
    // overwrites that.
    TrackDragVelocity();
    if (HasMovedSinceRemembered()) {
        ReportPosition(NormalizedPosition());
        RememberPlace();
    }
    UpdateScrollbars();
}

void ScrollView::OnDisable()
{
    // OnDrag then ignores the rest of an interrupted drag, whose start points are out of date,
    // until OnBeginDrag sets new ones.
    _isDragging = false;
    StopMovement();
}

Rect ScrollView::ContentBounds() const
{
    const Rect world = _content->WorldRect();
    const Node& viewport = *Viewport()->GetNode();
    const Vec2 corner = viewport.ToLocal(world.Min);
    const Rect bounds = Rect{corner, corner}.Including(viewport.ToLocal(world.Max));
    // Content that is too small is padded up to the view's size, shared out by its pivot. With 60
    // in a view of 100 and a pivot of 1, all 40 go below Min and the upper end stays put.
    const Vec2 lack = glm::max(ViewBounds().Size() - bounds.Size(), 0.0f);
    return {bounds.Min - lack * _content->Pivot(), bounds.Max + lack * (1.0f - _content->Pivot())};
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    Vec2 position;
    for (const Axis axis : ScrollAxes) {
        const float hidden = Along(content.Size() - view.Size(), axis);
        const float passed = Along(view.Min - content.Min, axis);
        // Content of 300 in a view of 100 hides 200; with 50 of it passed, the position is 0.25.
        // When nothing is hidden there is no length to divide by, so the answer is one end or the
        // other.
        Along(position, axis) = hidden > ScrollTolerance ? passed / hidden : passed > ScrollTolerance ? 1.0f : 0.0f;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    // The hidden length comes from the content's size, so the layout has to be up to date before a
    // share of it is turned into a place.
    RebuildLayout(this);
    for (const Axis axis : ScrollAxes)
        SetNormalizedPosition(axis, Along(position, axis));
}

void ScrollView::SetNormalizedPosition(Axis axis, float position)
{
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    Vec2 anchored = _content->AnchoredPosition();
    // Puts the content's lower end at the view's lower end less the hidden length times the
    // position: with 200 hidden, 0.25 places it 50 below.
    Along(anchored, axis) += Along(view.Min - (content.Size() - view.Size()) * position - content.Min, axis);
    Along(_velocity, axis) = 0;
    MoveContentTo(anchored);
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    _pointerStart = Viewport()->GetNode()->ToLocal(event.Position);
    // Each OnDrag works from these start points rather than from the last frame, so the rubber
    // stretch is not applied on top of itself.
    _contentStart = _content->AnchoredPosition();
    _isDragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_isDragging)
        return;
    Vec2 position = _contentStart + Viewport()->GetNode()->ToLocal(event.Position) - _pointerStart;
    // ContentBounds describes where the content is now, so the wanted position is passed on as a
    // shift from there.
    const Vec2 overshoot = Overshoot(position - _content->AnchoredPosition());
    position += overshoot;
    if (_movement == ScrollMovement::Elastic) {
        const Vec2 view = ViewBounds().Size();
        // The line above has put the content exactly at its end; this lets it out again by the
        // softened share of the pull.
        position -= Vec2(RubberStretch(overshoot.x, view.x), RubberStretch(overshoot.y, view.y));
    }
    MoveContentTo(position);
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    Vec2 shift = -event.Wheel * _scrollSensitivity;
    if (_horizontal != _vertical) {
        // Either wheel moves a view that has one direction; rolling towards oneself leads on through the content.
        const float onwards = std::abs(shift.x) > std::abs(shift.y) ? -shift.x : shift.y;
        // Both parts are set because MoveContentTo drops the one along the direction that does not
        // scroll.
        shift = {-onwards, onwards};
    }
    // The full overshoot is added, so the wheel stops at the end even when the movement is
    // Elastic.
    MoveContentTo(_content->AnchoredPosition() + shift + Overshoot(shift));
}

void ScrollView::ReportPosition(Vec2 normalizedPosition)
{
    Invoke(_onValueChanged, normalizedPosition);
    OnValueChanged.Raise(normalizedPosition);
}

float ScrollView::Coast(Axis axis)
{
    float& speed = Along(_velocity, axis);
    // The power makes the slowing independent of the frame rate: at 0.135, half a second leaves
    // about 0.37 of the speed, in however many frames.
    speed *= std::pow(_decelerationRate, Time::UnscaledDelta());
    if (!_inertia || !Scrolls(axis) || std::abs(speed) < SlowestScrollSpeed)
        speed = 0;
    return speed * Time::UnscaledDelta();
}

void ScrollView::TrackDragVelocity()
{
    constexpr float Responsiveness = 10;
    if (!_isDragging || !_inertia)
        return;
    const Vec2 latest = (_content->AnchoredPosition() - _remembered.Position) / Time::UnscaledDelta();
    // Blending evens out jerky pointer steps: at 60 frames a second, each frame moves the velocity
    // a sixth of the way to the latest one. Glide carries on with it after release.
    _velocity = Lerp(_velocity, latest, Time::UnscaledDelta() * Responsiveness);
}

bool ScrollView::HasMovedSinceRemembered() const
{
    return CurrentPlace() != _remembered;
}

void ScrollView::RememberPlace()
{
    _remembered = CurrentPlace();
}

void ScrollView::MoveContentTo(Vec2 anchoredPosition)
{
    const Vec2 now = _content->AnchoredPosition();
    _content->SetAnchoredPosition({_horizontal ? anchoredPosition.x : now.x, _vertical ? anchoredPosition.y : now.y});
}

Vec2 ScrollView::Overshoot(Vec2 shift) const
{
    Vec2 back{};
    if (_movement == ScrollMovement::Unrestricted)
        return back;
    const Rect content = ContentBounds();
    const Rect view = ViewBounds();
    for (const Axis axis : ScrollAxes) {
        const float gapBefore = Along(content.Min + shift - view.Min, axis);
        const float gapAfter = Along(view.Max - content.Max - shift, axis);
        // A positive gap is empty space between the view's edge and the content, and the way back
        // has the sign that closes it. Because ContentBounds pads small content, both gaps are not
        // open at once.
        if (Scrolls(axis) && std::max(gapBefore, gapAfter) > ScrollTolerance)
            Along(back, axis) = gapBefore > gapAfter ? -gapBefore : gapAfter;
    }
    return back;
}

void ScrollView::Glide()
{
    const Vec2 overshoot = Overshoot();
    Vec2 way{};
    for (const Axis axis : ScrollAxes) {
        const bool springs = _movement == ScrollMovement::Elastic && Along(overshoot, axis) != 0;
        Along(way, axis) =
            springs ? SpringStep(Along(overshoot, axis), Along(_velocity, axis), _elasticity) : Coast(axis);
    }
    if (_movement == ScrollMovement::Clamped) {
        // Coasting may lead past an end, so the way is shortened by what would overshoot, and the
        // velocity is cleared along just the blocked axis. Content that is already outside is
        // brought back in the same step.
        const Vec2 blocked = Overshoot(way);
        way += blocked;
        _velocity *= Vec2(glm::equal(blocked, Vec2(0)));
    }
    if (way != Vec2(0))
        MoveContentTo(_content->AnchoredPosition() + way);
}

void ScrollView::UpdateScrollbars()
{
    UpdateScrollbar(Axis::Horizontal, _horizontalScrollbarVisibility, _horizontalScrollbarSpacing);
    UpdateScrollbar(Axis::Vertical, _verticalScrollbarVisibility, _verticalScrollbarSpacing);
}

void ScrollView::UpdateScrollbar(Axis axis, ScrollbarVisibility visibility, float spacing)
{
    Scrollbar* bar = ScrollbarOf(axis);
    if (!bar)
        return;
    const float content = Along(ContentBounds().Size(), axis);
    const float view = Along(ViewBounds().Size(), axis);
    // The handle shrinks while content is pulled beyond its end: a view of 100 over content of 400
    // gives 0.25, and 20 of overshoot makes it 0.2.
    bar->SetHandleSize(content > 0 ? (view - std::abs(Along(Overshoot(), axis))) / content : 1);
    bar->SetValueQuietly(Along(NormalizedPosition(), axis));
    if (visibility == ScrollbarVisibility::Permanent)
        return;

    const bool isNeeded = Scrolls(axis) && content > view + ScrollTolerance;
    bar->GetNode()->SetActive(isNeeded);
    // With no viewport of its own the view scrolls in its own rectangle, which is left alone. A
    // hidden bar takes 0, which gives the room back.
    if (visibility == ScrollbarVisibility::AutoHideAndExpandViewport && _viewport) {
        // The bars stand at the bottom and at the right of a viewport that stretches.
        const Vec2 taken = isNeeded ? bar->GetRect()->Size() + spacing : Vec2(0);
        const Vec2 min = _viewport->LowerOffset();
        const Vec2 max = _viewport->UpperOffset();
        if (axis == Axis::Horizontal)
            _viewport->SetOffsets({min.x, taken.y}, max);
        else
            _viewport->SetOffsets(min, {-taken.x, max.y});
    }
}

} // namespace engine
