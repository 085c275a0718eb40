/*
 * Loops a short grid of rows by its anchored position, where 0 shows the top of the content and a
 * larger y shows lower rows. Each late frame lets the content coast or snap, then, if it has
 * moved, reports the position, carries round one row at most and remembers the new place. A switch
 * shifts the content by a row, and the target and start of a move are shifted with it, so an
 * automatic move can run on across switches. Looping stays off until `Initialize` has sorted and
 * laid out the cells.
 */
#include "menu/widgets/endless_scroll_rect.h"

#include "menu/config_sibling_order.h"

namespace menu {

REGISTER_TYPE(EndlessScrollRect);

EndlessScrollRect::EndlessScrollRect()
{
    SetMovement(ScrollMovement::Unrestricted);
    _scrollSensitivity = 1;
}

void EndlessScrollRect::CheckFields() const
{
    if (Snap && !SnapAnchor)
        throw std::invalid_argument("An endless scroll that snaps needs a snapAnchor");
}

void EndlessScrollRect::OnCreate()
{
    if (Scrolls(Axis::Horizontal) && Scrolls(Axis::Vertical)) {
        Log::Error("Endless scroll doesn`t support horizontal and vertical directions at the same time");
        return SetEnabled(false);
    }
    ScrollView::OnCreate();
    Content()->SetAnchoredPosition({});
}

void EndlessScrollRect::OnDisable()
{
    ScrollView::OnDisable();
    _autoMoving.Stop();
    // The stopped routine no longer gets to clear the flag itself.
    AutoScroll = false;
}

void EndlessScrollRect::Initialize()
{
    Content()->SetAnchoredPosition({});
    if (auto* order = Content()->Attached<ConfigSiblingOrder>())
        order->SortSiblingOrder();
    RebuildLayout(Content());
    // Remembered after the layout, so that the reset does not count as movement once looping is
    // on.
    RememberPlace();
    _allowLoop = true;
}

void EndlessScrollRect::OnLateFrame()
{
    if (!IsDragging())
        Settle();
    TrackDragVelocity();
    if (HasMovedSinceRemembered()) {
        ReportPosition(NormalizedPosition());
        // The direction is taken from the remembered bounds, so the new place may be remembered
        // only after this.
        UpdateContent();
        RememberPlace();
    }
    UpdateScrollbars();
}

void EndlessScrollRect::Settle()
{
    MoveContentTo(Content()->AnchoredPosition() + Vec2(Coast(Axis::Horizontal), Coast(Axis::Vertical)));
    if (std::abs(Velocity().y) < CoastingSpeed) {
        SetInertia(false);
        StopMovement();
    }
    if (!Snap || HasInertia() || AutoScroll)
        return;

    const float anchorY = SnapAnchor->GetNode()->Position().y;
    RectTransform* row = Rows().NearestTo(anchorY);
    const Vec2 position = Content()->AnchoredPosition();
    // Only the first pass after a drag or move finds a start and gets a distance; later passes get
    // zero. It is measured before the snap step below, which therefore does not count.
    const Vec2 moved = position - std::exchange(_moveStart, std::nullopt).value_or(position);
    if (!row)
        return;
    // With the anchor at 50, the row at 30 and the content at 100, the content eases towards 120.
    Content()->SetAnchoredY(SnapStep(position.y, position.y + anchorY - row->GetNode()->Position().y, SnapSpeed));
    if (std::exchange(_snappedItem, row) != row)
        OnItemChanged.Raise(row, moved);
}

void EndlessScrollRect::UpdateContent()
{
    if (!_allowLoop || Rows().Count() == 0)
        return;
    const float movement = ContentBounds().Center().y - _remembered.Content.Center().y;
    // With content 500 high in a view of 300 the limit is 200: there the lower edges meet, and
    // going further up would open a gap.
    if (movement > 0 && ContentY() >= LowestRestingY())
        SwitchContentUp();
    else if (movement < 0 && ContentY() <= 0)
        SwitchContentDown();
}

void EndlessScrollRect::SwitchContentUp()
{
    Rows().MoveFirstToEnd();
    FollowSwitch(-Rows().Step());
}

void EndlessScrollRect::SwitchContentDown()
{
    Rows().MoveLastToFront();
    FollowSwitch(Rows().Step());
}

void EndlessScrollRect::FollowSwitch(float shift)
{
    _isSwitched = true;
    // With a step of 100, content at 210 and a target of 400, the switch leaves 110 and 300, so
    // 190 are still to go.
    _autoMovingTarget += shift;
    if (_moveStart)
        _moveStart->y += shift;
    // Otherwise the shift would pass for movement the other way and undo the switch.
    RememberPlace();
}

void EndlessScrollRect::OnBeginDrag(const PointerEvent& event)
{
    if (IsLocked || AutoScroll)
        return;
    ScrollView::OnBeginDrag(event);
    StartCounting();
}

void EndlessScrollRect::OnDrag(const PointerEvent& event)
{
    if (IsLocked || !IsDragging())
        return;
    ScrollView::OnDrag(event);
    // Checked here and not left to the late frame, so that the hold is renewed before the next
    // drag step.
    UpdateContent();
    // The finger takes a new hold of the shifted content.
    if (std::exchange(_isSwitched, false))
        ScrollView::OnBeginDrag(event);
}

void EndlessScrollRect::OnScroll(const PointerEvent& event)
{
    if (IsLocked || AutoScroll)
        return;
    StartCounting();
    ScrollView::OnScroll(event);
}

void EndlessScrollRect::StartCounting()
{
    // An earlier start is kept, so a second drag before the content settles adds to the same
    // distance.
    if (!_moveStart)
        _moveStart = Content()->AnchoredPosition();
}

void EndlessScrollRect::ScrollUp(Action onComplete)
{
    ScrollByRow(1, std::move(onComplete));
}

void EndlessScrollRect::ScrollDown(Action onComplete)
{
    ScrollByRow(-1, std::move(onComplete));
}

void EndlessScrollRect::ScrollByRow(float direction, Action onComplete)
{
    if (IsLocked || IsDragging() || AutoScroll)
        return;
    // Rows stand one step apart, so row 0 can speak for whichever is nearest the middle. With a
    // step of 100, a row 280 below it leaves a remainder of -20: the nearest row is 20 too high,
    // and moving up by one row takes 80.
    const auto belowMiddle = [this](const RectTransform& row) {
        return -(ContentY() + row.AnchoredPosition().y + ViewBounds().Height() / 2);
    };
    // A row that is still easing into the middle counts as being there.
    const float rest = std::remainder(belowMiddle(*Rows().Row(0)), Rows().Step());
    MoveContent(rest + direction * Rows().Step(), std::move(onComplete));
}

void EndlessScrollRect::MoveContent(float distance, Action onComplete)
{
    _autoMoving.Stop();
    StartCounting();
    // Kept in a field and read anew each frame, because switches shift it during the move.
    _autoMovingTarget = ContentY() + distance;
    _autoMoving = StartRoutine(Move(std::move(onComplete)));
}

Routine EndlessScrollRect::Move(Action onComplete)
{
    constexpr float CloseEnough = 0.01f;
    AutoScroll = true;
    while (std::abs(ContentY() - _autoMovingTarget) > CloseEnough) {
        Content()->SetAnchoredY(MoveTowards(ContentY(), _autoMovingTarget, AutoScrollSpeed * Time::Delta()));
        co_await NextFrame();
    }
    // Cleared before the callback, which could not start another move by row while it is set.
    AutoScroll = false;
    if (onComplete)
        onComplete();
}

void EndlessScrollRect::SetValue(RectTransform* cell)
{
    if (!cell || cell->GetNode()->Parent() != Content()->GetNode())
        return;
    _autoMoving.Stop();
    // Keeps listeners of `OnItemChanged` from starting a move by row in the middle of this.
    AutoScroll = true;
    PlaceInMiddle(*cell);
    // Marks the row as reported, so settling on this same cell does not raise the event again.
    _snappedItem = cell;
    OnItemChanged.Raise(cell, {});
    AutoScroll = false;
}

void EndlessScrollRect::SetValue(int index)
{
    const Node& content = *Content()->GetNode();
    if (index < 0 || index >= content.ChildCount())
        return;
    RectTransform* cell = RectTransform::Of(content.Child(index));
    PlaceInMiddle(*cell);
    OnItemChanged.Raise(cell, {});
}

void EndlessScrollRect::SetValue(std::string_view name)
{
    const std::vector<Node*>& cells = Content()->GetNode()->Children();
    const auto named = std::ranges::find(cells, name, &Node::GetName);
    // With no cells at all, index 0 fails the range check and nothing happens.
    SetValue(named != cells.end() ? (*named)->SiblingIndex() : 0);
}

void EndlessScrollRect::PlaceInMiddle(const RectTransform& cell)
{
    RebuildLayout(Content());
    // In a view 300 high, a cell at -250 puts the content at 100.
    Content()->SetAnchoredY(-cell.AnchoredPosition().y - ViewBounds().Height() / 2);
    _moveStart.reset();
    // No movement follows that would catch up row by row, so all gaps are closed now.
    for (int left = _allowLoop ? Rows().Count() : 0; left > 0; --left) {
        // With a step of 100, content at -150 goes to -50 and then to 50, and the remaining turns
        // do nothing. The row count caps the loop.
        if (ContentY() < 0)
            SwitchContentDown();
        else if (ContentY() > LowestRestingY())
            SwitchContentUp();
    }
    ReportPosition(NormalizedPosition());
    RememberPlace();
}

} // namespace menu
