#pragma once

#include "engine/ui/scroll_view.h"
#include "menu/widgets/snapping.h"

namespace menu {

using namespace engine;

/// A looping column that keeps all of a scroll view's own motion, and can turn a page at a time.
/// Unlike `EndlessScrollRect` it measures in the world, and brings rows round before an automatic move, not during it.
class EndlessScroll final : public ScrollView {
public:
    // By one row, to the snap target.
    void ScrollUp() { ScrollByRow(1); }
    void ScrollDown() { ScrollByRow(-1); }
    // Until the last row in view is the first, or the first the last.
    void ScrollViewUp() { ScrollByPage(1); }
    void ScrollViewDown() { ScrollByPage(-1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool AutoScroll = false;
    bool IsDrag = false;
    Event<const PointerEvent&> OnBeginDragEvent;
    Event<const PointerEvent&> OnDragEvent;
    Event<const PointerEvent&> OnEndDragEvent;
    /// The first cell of the row that has newly come to the snap target, and how far the content was moved for that.
    Event<RectTransform*, Vec2> OnItemChanged;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    RowRing Rows() const { return RowRing(Content()); }
    Vec2 ContentPosition() const { return Content()->GetNode()->Position(); }
    float SnapY() const { return _snapTarget->WorldRect().Center().y; }
    void UpdateContent();
    void SwitchContent(float direction);
    void StartCounting();
    void ReportRow();
    void Snap();
    void ScrollByRow(float direction);
    void ScrollByPage(float direction);
    void MoveContent(float distance);
    Routine MoveTo(float worldY);

    float _snapSpeed = 10;
    /// World units a second.
    float _autoScrollSpeed = 50;
    /// A row is brought round when an end of the content comes this near the viewport.
    float _switchOffset = 1;
    float _minSnapVelocity = 4;
    RectTransform* _snapTarget = nullptr;

    float _previousContentY = 0;
    bool _isSwitched = false;
    /// Where in the world the content stood when the current drag or move began, shifted along with it.
    std::optional<Vec2> _moveStart;
    RoutineHandle _moving;
    RectTransform* _reportedRow = nullptr;

    FIELDS(ScrollView, _snapSpeed, _autoScrollSpeed, _switchOffset, _minSnapVelocity, Required(_snapTarget))
    METHODS(ScrollView, &EndlessScroll::ScrollUp, &EndlessScroll::ScrollDown, &EndlessScroll::ScrollViewUp,
            &EndlessScroll::ScrollViewDown)
};

/// Turns a page of levels for each step through the game types.
class LevelSelectionWindow final : public Component {
public:
    void OnGameTypeScrollScrolled(Vec2 direction);

private:
    EndlessScroll* _gameTypeScroll = nullptr;
    EndlessScroll* _levelScroll = nullptr;

    FIELDS(Component, _gameTypeScroll, Required(_levelScroll))
    METHODS(Component, &LevelSelectionWindow::OnGameTypeScrollScrolled)
};

} // namespace menu
