/*
 * Brings scrolled lists to rest on one of their items. In the two pickers each physics step
 * selects the item nearest to the content's position, raises the event if that is a new one, and
 * glides the content onto it once the drag is over and the coasting has died down. They do nothing
 * until `InitializeContent` has collected the children. `Revolver` works apart from them: it
 * follows touches itself, frame by frame, and moves at a constant speed.
 */
#include "menu/widgets/snap_scrolls.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "menu/widgets/snapping.h"

namespace menu {

void SnapScroll::Scrolling(bool scroll)
{
    IsScrolling = scroll;
    // `IsAtRest` switches inertia off, so each drag has to bring it back, or the list would stop
    // dead on release.
    ScrollRect->SetInertia(true);
}

bool SnapScroll::IsAtRest(Axis axis)
{
    constexpr float RestingSpeed = 4;
    const float speed = std::abs(Along(ScrollRect->Velocity(), axis));
    // Two thresholds: at 300 units a second the inertia is cut, but the glide still waits for a
    // step that finds the speed at 4 or less.
    if (speed < CoastingSpeed && !IsScrolling)
        ScrollRect->SetInertia(false);
    return speed <= RestingSpeed && !IsScrolling;
}

void HorizontalSnapScroll::InitializeContent()
{
    if (std::exchange(IsInitialized, true))
        return;
    Views = ChildRects(Content);
    for (const RectTransform* view : Views) {
        Vec2 place = view->GetNode()->LocalPosition();
        // The last stored position is negated, so negating it again gives the previous view's
        // place. Views 200 wide with a `ViewsOffset` of 50, starting at 0, stand at 0, 250 and
        // 500, and their stored positions are 0, -250 and -500.
        if (!ViewsPositions.empty())
            place.x = -ViewsPositions.back().x + view->SizeDelta().x + static_cast<float>(ViewsOffset);
        view->GetNode()->SetLocalPosition(WithZ(place));
        ViewsPositions.push_back(-place);
    }
}

void HorizontalSnapScroll::OnPhysicsStep()
{
    if (Views.empty())
        return;
    const float x = Content->AnchoredPosition().x;
    // The positions fall from first to last, so this holds at or beyond either end, where coasting
    // would only carry the content further out.
    if (!IsScrolling && (x >= ViewsPositions.front().x || x <= ViewsPositions.back().x))
        ScrollRect->SetInertia(false);
    UpdateContent();
    if (IsAtRest(Axis::Horizontal)) {
        ContentVector.x = SnapStep(x, ViewsPositions[SelectedViewID].x, SnapSpeed);
        Content->SetAnchoredPosition(ContentVector);
    }
}

void HorizontalSnapScroll::UpdateContent()
{
    const auto distanceTo = [x = Content->AnchoredPosition().x](Vec2 position) { return std::abs(x - position.x); };
    // The earlier of two equally near views wins, unlike in the vertical picker.
    SetValue(static_cast<int>(std::ranges::min_element(ViewsPositions, {}, distanceTo) - ViewsPositions.begin()));

    for (size_t i = 0; i < Views.size(); ++i) {
        const float distance = distanceTo(ViewsPositions[i]);
        // A view exactly in place would divide by zero. With a `ScaleOffset` of 0.5 and a
        // `ViewsOffset` of 50, a view 25 away asks for 1, before the limits apply.
        const float wanted = distance > 0 ? ScaleOffset * static_cast<float>(ViewsOffset) / distance : MaxScale;
        Node* view = Views[i]->GetNode();
        const float scale = SnapStep(view->LocalScale().x, glm::clamp(wanted, MinScale, MaxScale), ScaleSpeed);
        view->SetLocalScale(Vec3(scale, scale, 0));
    }
}

void HorizontalSnapScroll::SetValue(int valueToSet)
{
    if (valueToSet == SelectedViewID)
        return;
    OnValueChanged.Raise(valueToSet);
    SelectedViewID = valueToSet;
}

void VerticalSnapScroll::InitializeContent()
{
    if (std::exchange(IsInitialized, true))
        return;
    Content = ScrollRect->Content();
    // Laid out now, because the items' positions are what selection is measured by.
    RebuildLayout(Content);
    ContentItems = ChildRects(Content);
}

void VerticalSnapScroll::OnPhysicsStep()
{
    if (ContentItems.empty())
        return;
    // Must come before the glide: the selection starts at -1, and this makes it a valid index.
    UpdateContent();
    if (IsAtRest(Axis::Vertical))
        Content->SetAnchoredY(
            SnapStep(Content->AnchoredPosition().y, -ContentItems[SelectedViewId]->AnchoredPosition().y, SnapSpeed));
}

void VerticalSnapScroll::UpdateContent()
{
    const auto distanceTo = [y = Content->AnchoredPosition().y](const RectTransform* item) {
        // Items lie below the top at negative y, the content moves up by positive y. With items at
        // 0, -100 and -200, a content y of 120 gives distances of 120, 20 and 80, so index 1 is
        // selected.
        return std::abs(y - std::abs(item->AnchoredPosition().y));
    };
    // From the end, because the later of two equally near items wins.
    const auto nearest = std::ranges::min_element(ContentItems.rbegin(), ContentItems.rend(), {}, distanceTo);
    SetValue(static_cast<int>(ContentItems.rend() - nearest) - 1);
}

void VerticalSnapScroll::SetValue(int valueToSet)
{
    if (valueToSet == SelectedViewId)
        return;
    OnValueChanged.Raise(valueToSet);
    SelectedViewId = valueToSet;
    UpdateView();
}

void VerticalSnapScroll::SetItem(int itemIndex)
{
    // Throws for an index out of range, before anything has changed.
    const RectTransform* item = ContentItems.at(itemIndex);
    SetValue(itemIndex);
    // Done even if the item was already selected, since the content may have been moved away from
    // it.
    Content->SetAnchoredY(-item->AnchoredPosition().y);
}

/// Brings the scroll view on its node to a whole row when the finger that touched it is lifted, and holds it there.
class Revolver final : public Component {
    void OnEnable() override
    {
        if (!_scrollRect)
            _scrollRect = Attached<ScrollView>();
        _scrollRect->SetInertia(false);
        _closedValue.reset();
        _finger.reset();
    }

    void OnFrame() override
    {
        if (!_finger) {
            // A touch that is no longer reported counts as lifted, so that a lost finger cannot
            // hold the list for ever.
            CaptureTouch();
        } else if (const Touch* touch = Input::FindTouch(*_finger); !touch || touch->IsLifted()) {
            _finger.reset();
            _closedValue = NearestRow();
        }
        RectTransform* content = _scrollRect->Content();
        if (_closedValue)
            content->SetAnchoredY(MoveTowards(content->AnchoredPosition().y, *_closedValue, _speed * Time::Delta()));
    }

    void CaptureTouch()
    {
        for (const Touch& touch : Input::Touches()) {
            if (touch.Phase == TouchPhase::Began && std::ranges::count(Ui::HitsAt(touch.Position), GetNode()) > 0) {
                _finger = touch.FingerId;
                // Drops the old target, which would otherwise pull the content against the finger.
                _closedValue.reset();
                return;
            }
        }
    }

    std::optional<float> NearestRow() const
    {
        const std::vector<RectTransform*> rows = ChildRects(_scrollRect->Content());
        const float height = rows.empty() ? 0 : rows.front()->Height();
        // Also covers a content without rows, for which the division and the upper limit below
        // would make no sense.
        if (height <= 0)
            return std::nullopt;
        // Rounds to the nearest row, with halves going to the lower index: for rows 40 high, 60
        // gives row 1 and 61 gives row 2.
        const float row = std::ceil(_scrollRect->Content()->AnchoredPosition().y / height - 0.5f);
        return height * std::clamp(row, 0.0f, static_cast<float>(rows.size() - 1));
    }

    void CheckFields() const override
    {
        if (!_scrollRect && !Attached<ScrollView>())
            throw std::invalid_argument("A revolver needs a scroll view");
    }

    /// Units a second.
    float _speed = 100;
    ScrollView* _scrollRect = nullptr;
    std::optional<float> _closedValue;
    std::optional<int> _finger;

    FIELDS(Component, _speed, _scrollRect)
};

/// Lets a scene answer the beginning and the end of drags on its node.
class DragCalls final : public Component, public IDragTarget {
    void OnBeginDrag(const PointerEvent&) override { Invoke(_onBegin); }
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { Invoke(_onEnd); }

    Calls _onBegin;
    Calls _onEnd;

    FIELDS(Component, _onBegin, _onEnd)
};

REGISTER_TYPE(HorizontalSnapScroll);
REGISTER_TYPE(VerticalSnapScroll);
REGISTER_TYPE(Revolver);
REGISTER_TYPE(DragCalls);

} // namespace menu
