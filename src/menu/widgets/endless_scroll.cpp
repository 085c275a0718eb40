/*
 * Loops a column by carrying rows from one end to the other whenever an end of the content comes
 * near the viewport, measured in world space. Late frames and drag steps both check for this, and
 * each switch corrects the remembered positions so that the shift does not count as movement.
 * Drags and automatic moves share `_moveStart`, from which the distance is reported once the
 * content has slowed down. While `AutoScroll` is set, drag steps, snapping and the edge check
 * stand still. A simpler ticker runs on a routine of its own.
 */
#include "menu/widgets/endless_scroll.h"

namespace menu {

void EndlessScroll::OnFirstFrame()
{
    ScrollView::OnFirstFrame();
    _previousContentY = Content()->AnchoredPosition().y;
}

void EndlessScroll::OnLateFrame()
{
    UpdateContent();
    const float speed = std::abs(Velocity().y);
    if (speed < CoastingSpeed && !IsDrag) {
        SetInertia(false);
        // An automatic move sets `_moveStart` before it runs, so the report has to wait until
        // `AutoScroll` is cleared.
        if (_moveStart && !AutoScroll)
            ReportRow();
    }
    if (speed < _minSnapVelocity)
        Snap();
    ScrollView::OnLateFrame();
}

void EndlessScroll::OnDisable()
{
    ScrollView::OnDisable();
    _moving.Stop();
    // Stopping the routine skips the end of `MoveTo`, so the flag is cleared here; left set, it
    // would keep refusing drags.
    AutoScroll = IsDrag = false;
}

void EndlessScroll::OnBeginDrag(const PointerEvent& event)
{
    if (AutoScroll)
        return;
    ScrollView::OnBeginDrag(event);
    IsDrag = true;
    OnBeginDragEvent.Raise(event);
    StartCounting();
}

void EndlessScroll::OnDrag(const PointerEvent& event)
{
    if (AutoScroll || !IsDrag)
        return;
    UpdateContent();
    // The finger takes a new hold of the shifted content, where it was before this step.
    if (std::exchange(_isSwitched, false))
        ScrollView::OnBeginDrag({.Position = event.Position - event.Delta});
    ScrollView::OnDrag(event);
    OnDragEvent.Raise(event);
}

void EndlessScroll::OnEndDrag(const PointerEvent& event)
{
    ScrollView::OnEndDrag(event);
    // A drag that was refused at its start never set `IsDrag`, so it ends without a snap or an
    // event.
    if (!std::exchange(IsDrag, false) || AutoScroll)
        return;
    Snap();
    OnEndDragEvent.Raise(event);
}

void EndlessScroll::UpdateContent()
{
    if (AutoScroll || Rows().Count() == 0)
        return;
    const float y = Content()->AnchoredPosition().y;
    const float movement = y - std::exchange(_previousContentY, y);
    const Rect content = Content()->WorldRect();
    const Rect view = Viewport()->WorldRect();
    // Rising content needs a row at the bottom, sinking content one at the top. With the
    // viewport's lower edge at -5 and an offset of 1, the first row goes to the end once the
    // content's lower edge is above -6.
    if (movement > 0 && content.Min.y > view.Min.y - _switchOffset)
        SwitchContent(1);
    else if (movement < 0 && content.Max.y < view.Max.y + _switchOffset)
        SwitchContent(-1);
}

void EndlessScroll::SwitchContent(float direction)
{
    const Vec2 before = ContentPosition();
    if (direction > 0)
        Rows().MoveFirstToEnd();
    else
        Rows().MoveLastToFront();
    _isSwitched = IsDrag;
    // Without this the shift would look like movement the other way at the next check, and could
    // bring the row straight back.
    _previousContentY = Content()->AnchoredPosition().y;
    _remembered.Position.y -= direction * Rows().Step();
    // The start takes the same shift as the content. If that stood 3 above the start and a switch
    // lowers it by 2, the start drops by 2 as well and the distance stays 3.
    if (_moveStart)
        *_moveStart += ContentPosition() - before;
}

void EndlessScroll::StartCounting()
{
    if (!_moveStart)
        _moveStart = ContentPosition();
}

void EndlessScroll::ReportRow()
{
    const RowRing rows = Rows();
    // The caller has checked that `_moveStart` is set. Clearing it gives one report at most for a
    // move, and ends the count even when the move proves too short.
    const Vec2 moved = ContentPosition() - *std::exchange(_moveStart, std::nullopt);
    // With cells 100 high and a spacing of 10, a move of 60 or less is not reported.
    if (std::abs(moved.y) <= rows.Grid().CellSize().y / 2 + rows.Grid().Spacing().y)
        return;
    RectTransform* row = rows.NearestTo(SnapY());
    if (row && std::exchange(_reportedRow, row) != row)
        OnItemChanged.Raise(row, moved);
}

void EndlessScroll::Snap()
{
    const RectTransform* row = IsDrag || AutoScroll ? nullptr : Rows().NearestTo(SnapY());
    if (!row)
        return;
    Content()->GetNode()->Translate(Vec2(0, SnapStep(0, SnapY() - row->GetNode()->Position().y, _snapSpeed)));
    UpdateContent();
}

void EndlessScroll::ScrollByRow(float direction)
{
    if (!IsDrag)
        MoveContent(
            Rows().NextOffset(direction, [this](const auto& row) { return SnapY() - row.WorldRect().Center().y; }));
}

void EndlessScroll::ScrollByPage(float direction)
{
    const RowRing rows = Rows();
    const Rect view = Viewport()->WorldRect();
    const float spacing = rows.Grid().Spacing().y;
    float farthest = 0;
    for (int i = 0; i < rows.Count(); ++i) {
        const Rect row = rows.Row(i)->WorldRect();
        // Going up, this brings the row's lower edge to one spacing beneath the viewport's top.
        // With a view from 0 to 300 and a spacing of 10, a row whose lower edge is at 0 gives 290
        // and one at 200 gives 90; the larger wins.
        const float distance = direction > 0 ? view.Max.y - row.Min.y - spacing : view.Min.y - row.Max.y + spacing;
        if (row.Max.y >= view.Min.y && row.Min.y <= view.Max.y && std::abs(distance) > std::abs(farthest))
            farthest = distance;
    }
    MoveContent(farthest);
}

void EndlessScroll::MoveContent(float distance)
{
    _moving.Stop();
    const Rect content = Content()->WorldRect();
    const Rect view = Viewport()->WorldRect();
    const bool wouldOpenAGap =
        distance < 0 ? content.Max.y + distance < view.Max.y : content.Min.y + distance > view.Min.y;
    // The fraction is dropped before rounding up, so with a step of 100 a distance of 200.3 brings
    // 2 rows, not 3, while 250 brings 3.
    const float rowsToBring = wouldOpenAGap ? std::ceil(std::trunc(std::abs(distance)) / Rows().Step()) : 0;
    for (int i = 0; i < static_cast<int>(rowsToBring); ++i)
        SwitchContent(Sign(distance));
    StartCounting();
    // The switches above shift the content, so the target must be worked out from its position
    // after them.
    _moving = StartRoutine(MoveTo(ContentPosition().y + distance));
}

Routine EndlessScroll::MoveTo(float worldY)
{
    AutoScroll = true;
    // The loop ends on exact equality, so it counts on `MoveTowards` landing on the target and not
    // just near it.
    for (Vec2 position = ContentPosition(); position.y != worldY; co_await NextFrame()) {
        position.y = MoveTowards(position.y, worldY, _autoScrollSpeed * Time::Delta());
        Content()->GetNode()->SetPosition(position);
    }
    AutoScroll = false;
}

void LevelSelectionWindow::OnGameTypeScrollScrolled(Vec2 direction)
{
    if (direction.y > 0)
        _levelScroll->ScrollViewUp();
    else
        _levelScroll->ScrollViewDown();
}

/// A ticker: again and again, the last element of a column comes in at the top and the others slide down.
class EndlessSimpleScroll final : public Component {
    void OnCreate() override { _startPosition = _content->AnchoredPosition(); }

    void OnEnable() override
    {
        // A disable in the middle of a slide leaves the content displaced.
        _content->SetAnchoredPosition(_startPosition);
        StartRoutine(Tick());
    }

    void OnDisable() override { StopRoutines(); }

    Routine Tick()
    {
        co_await EndOfFrame();
        const std::vector<RectTransform*> elements = ChildRects(_content);
        if (elements.empty())
            co_return;
        const float span = elements.front()->WorldRect().Max.y - elements.back()->WorldRect().Min.y;
        const Vec2 elementLength(0, span / static_cast<float>(elements.size()));

        Node* content = _content->GetNode();
        while (true) {
            co_await Seconds(_period);
            content->Children().back()->SetSiblingIndex(0);
            const Vec2 target = content->Position();
            for (float elapsed = 0; elapsed < _duration; elapsed += Time::Delta()) {
                // The reordering pushes the other elements down by one place. Starting one element
                // higher hides that jump, and the slide then lets it happen gradually.
                content->SetPosition(Lerp(target + elementLength, target, elapsed / _duration));
                co_await NextFrame();
            }
            // The loop stops before the fraction reaches 1. With a `_duration` of 0 it does not
            // run at all, and this line alone places the content.
            content->SetPosition(target);
        }
    }

    RectTransform* _content = nullptr;
    float _period = 1;
    float _duration = 0.3f;
    Vec2 _startPosition{};

    FIELDS(Component, Required(_content), _period, _duration)
};

REGISTER_TYPE(EndlessScroll);
REGISTER_TYPE(EndlessSimpleScroll);
REGISTER_TYPE(LevelSelectionWindow);

} // namespace menu
