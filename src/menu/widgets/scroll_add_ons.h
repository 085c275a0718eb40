#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"

namespace menu {

using namespace engine;

/// A scroll view whose scrollbars' handles keep their size, however long the content is.
class FixedHandlerSizeScrollRect : public ScrollView {
public:
    void SetScrollBarsSizes();

protected:
    void UpdateScrollbars() override;

private:
    // As shares of their bars.
    float _horizontalHandlerSize = 0;
    float _verticalHandlerSize = 0;

    FIELDS(ScrollView, _horizontalHandlerSize, _verticalHandlerSize)
};

/// A row of dots for a scrollbar: the nearer a dot is to the position, the larger and brighter.
class ScrollbarView final : public Component {
public:
    void SetProgress(float progress);
    void SetProgressV2(Vec2 position) { SetProgress(position.x); }

private:
    void OnCreate() override { SetProgress(_progress); }

    std::vector<UiImage*> _pointImages;
    bool _hasGradient = true;
    float _progress = 0;

    FIELDS(Component, _pointImages, _hasGradient)
    METHODS(Component, &ScrollbarView::SetProgress, &ScrollbarView::SetProgressV2)
};

/// Shrinks the elements of a scroll view by how far it is scrolled from each.
class ScaleScrollElements final : public Component {
public:
    void SetProgress(Vec2 position);
    /// After `Elements` has changed.
    void ItemsUpdate() { SetProgress(_startProgress); }

    std::vector<RectTransform*> Elements;

private:
    void OnCreate() override { SetProgress(_progress.value_or(_startProgress)); }

    Axis _axis = Axis::Horizontal;
    Vec2 _startProgress{};
    std::optional<Vec2> _progress;

    FIELDS(Component, _axis, Elements, _startProgress)
    METHODS(Component, &ScaleScrollElements::SetProgress, &ScaleScrollElements::ItemsUpdate)
};

/// Holds a scroll view still while its content is no wider than its viewport.
class LockScroll final : public Component {
public:
    void ValidateSize();
    void OnValueChanged(Vec2 normalizedPosition);

    bool IsLockMove = false;

    void CheckFields() const override;

private:
    void OnEnable() override;
    void OnDisable() override { Target()->OnValueChanged.RemoveAll(this); }
    ScrollView* Target() const { return _targetScroll ? _targetScroll : Attached<ScrollView>(); }

    ScrollView* _targetScroll = nullptr;

    FIELDS(Component, _targetScroll, IsLockMove)
    METHODS(Component, &LockScroll::ValidateSize)
};

} // namespace menu
