#pragma once

#include "engine/ui/scroll_view.h"
#include "menu/widgets/snapping.h"

namespace menu {

using namespace engine;

/// A column without ends: the same few rows of a grid pass by for ever, and one comes to rest on the snap anchor.
/// The content hangs from the top of the viewport, and must be more than a row higher than that.
class EndlessScrollRect : public ScrollView {
public:
    EndlessScrollRect();

    /// Puts the content back to its start, orders the cells as configured, and turns the looping on.
    virtual void Initialize();

    /// Both move by one row. While it is locked, dragged or moving already they do nothing, not even call back.
    virtual void ScrollUp(Action onComplete = {});
    virtual void ScrollDown(Action onComplete = {});
    /// Replaces a move that is under way, whose callback then never runs.
    void MoveContent(float distance, Action onComplete = {});

    // These put a cell in the middle of the viewport at once, and report it.
    void SetValue(RectTransform* cell);
    void SetValue(int index);
    /// A name that no cell has stands for the first.
    void SetValue(std::string_view name);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    float SnapSpeed = 15;
    /// Units a second.
    float AutoScrollSpeed = 1000;
    RectTransform* SnapAnchor = nullptr;
    /// Whether rows come to rest on the anchor and are reported.
    bool Snap = false;

    bool AutoScroll = false;
    bool IsLocked = false;
    /// The first cell of the row that has newly come to the anchor, and how far the content was moved for that.
    Event<RectTransform*, Vec2> OnItemChanged;

    void CheckFields() const override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// Moves at most one row to the end that the content is heading for.
    virtual void UpdateContent();
    virtual void SwitchContentUp();
    virtual void SwitchContentDown();

private:
    RowRing Rows() const { return RowRing(Content()); }
    float ContentY() const { return Content()->AnchoredPosition().y; }
    float LowestRestingY() const { return ContentBounds().Height() - ViewBounds().Height(); }
    void ScrollByRow(float direction, Action onComplete);
    Routine Move(Action onComplete);
    void StartCounting();
    void Settle();
    void PlaceInMiddle(const RectTransform& cell);
    void FollowSwitch(float shift);

    bool _allowLoop = false;
    bool _isSwitched = false;
    /// Where the content stood when the current drag or move began, shifted along with it.
    std::optional<Vec2> _moveStart;
    float _autoMovingTarget = 0;
    RoutineHandle _autoMoving;
    RectTransform* _snappedItem = nullptr;

    FIELDS(ScrollView, SnapSpeed, AutoScrollSpeed, SnapAnchor, Snap)
};

} // namespace menu
