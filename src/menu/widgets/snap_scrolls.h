#pragma once

#include "engine/ui/scroll_view.h"

namespace menu {

using namespace engine;

/// What the two pickers share: a scroll view that comes to rest on one of its content's children.
class SnapScroll : public Component {
public:
    /// True when the user's drag begins and false when it ends; a `DragCalls` beside the scroll view can tell it.
    virtual void Scrolling(bool scroll);

    /// The newly selected index, before it is stored.
    Event<int> OnValueChanged;

protected:
    /// Stops the coasting once it is slow, and tells whether the content is free to glide onto its item.
    bool IsAtRest(Axis axis);

    ScrollView* ScrollRect = nullptr;
    float SnapSpeed = 0;
    bool IsScrolling = false;
    bool IsInitialized = false;

    FIELDS(Component, Required(ScrollRect), SnapSpeed)
    METHODS(Component, &SnapScroll::Scrolling)
};

/// Lines its views up side by side, and makes the one in the middle the largest. It disables itself when it is
/// created: its owner initialises and enables it.
class HorizontalSnapScroll : public SnapScroll {
public:
    virtual void InitializeContent();
    virtual void UpdateContent();
    void SetValue(int valueToSet);

    int SelectedViewID = 0;

protected:
    void OnCreate() override { SetEnabled(false); }
    void OnPhysicsStep() override;

    RectTransform* Content = nullptr;
    float MinScale = 0;
    float MaxScale = 0;
    /// The gap between views. A view that far from the middle has the scale `ScaleOffset`, one twice as far half that.
    int ViewsOffset = 0;
    float ScaleOffset = 0;
    float ScaleSpeed = 0;
    /// Where the glide last put the content.
    Vec2 ContentVector{};

    std::vector<RectTransform*> Views;
    /// For each view, where the content stands when that is in the middle.
    std::vector<Vec2> ViewsPositions;

    FIELDS(SnapScroll, Required(Content), MinScale, MaxScale, ViewsOffset, ScaleOffset, ScaleSpeed, ContentVector)
};

/// Picks from a column whose top stands at the place of selection while the content's anchored y is 0.
class VerticalSnapScroll : public SnapScroll {
public:
    virtual void InitializeContent();
    virtual void UpdateContent();
    void SetValue(int valueToSet);
    /// Selects the item and puts it in place at once.
    void SetItem(int itemIndex);

    int SelectedViewId = -1;

protected:
    void OnCreate() override { InitializeContent(); }
    void OnPhysicsStep() override;
    /// After the selection has changed.
    virtual void UpdateView() {}

    RectTransform* Content = nullptr;
    std::vector<RectTransform*> ContentItems;
};

} // namespace menu
