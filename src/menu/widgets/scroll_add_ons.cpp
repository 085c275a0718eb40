#include "menu/widgets/scroll_add_ons.h"

#include "engine/ui/layout.h"
#include "foundation/feature.h"

namespace menu {
namespace {

using foundation::Feature;

constexpr float FarthestElementScale = 0.6f;
constexpr float FarthestDotAlpha = 0.2f;

/// The elements are spread evenly from 0 to 1.
float DistanceOfElement(size_t index, size_t count, float progress)
{
    return std::abs(InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(index)) - progress);
}

void ShrinkByDistance(AnyNode element, float distance)
{
    element->SetLocalScale(Vec3(Vec2(Lerp(1.0f, FarthestElementScale, distance)), 1));
}

} // namespace

void FixedHandlerSizeScrollRect::SetScrollBarsSizes()
{
    for (const auto& [axis, size] :
         {std::pair(Axis::Horizontal, _horizontalHandlerSize), {Axis::Vertical, _verticalHandlerSize}}) {
        if (Scrolls(axis) && ScrollbarOf(axis))
            ScrollbarOf(axis)->SetHandleSize(size);
    }
}

void FixedHandlerSizeScrollRect::UpdateScrollbars()
{
    ScrollView::UpdateScrollbars();
    SetScrollBarsSizes();
}

void ScrollbarView::SetProgress(float progress)
{
    _progress = progress;
    for (size_t i = 0; i < _pointImages.size(); ++i) {
        const float distance = DistanceOfElement(i, _pointImages.size(), progress);
        ShrinkByDistance(_pointImages[i], distance);
        if (_hasGradient)
            _pointImages[i]->SetColor(Color::White.WithAlpha(Lerp(1.0f, FarthestDotAlpha, distance)));
    }
}

void ScaleScrollElements::SetProgress(Vec2 position)
{
    _progress = position;
    const float progress = _axis == Axis::Horizontal ? position.x : 1 - position.y;
    for (size_t i = 0; i < Elements.size(); ++i)
        ShrinkByDistance(Elements[i], DistanceOfElement(i, Elements.size(), progress));
}

void LockScroll::CheckFields() const
{
    if (!Target())
        throw std::invalid_argument("LockScroll needs a scroll view");
}

void LockScroll::OnEnable()
{
    Target()->OnValueChanged.Add(this, &LockScroll::OnValueChanged);
    Feature::Invoke(
        NextFrame(), [this] { ValidateSize(); }, this);
}

void LockScroll::ValidateSize()
{
    RebuildLayout(Target());
    IsLockMove = Target()->Content()->Width() <= Target()->Viewport()->Width();
}

void LockScroll::OnValueChanged(Vec2 normalizedPosition)
{
    if (!IsLockMove)
        return;
    // Content that fits reads as 0 also when it is pulled to the right, so it is put back in any case.
    Target()->SetNormalizedPosition({0, 0});
    if (normalizedPosition != Vec2(0))
        Target()->ReportPosition({0, 0});
}

/// Shows the top of a scroll view each time that it is enabled.
class ScrollToStart final : public Component {
    void OnEnable() override
    {
        Feature::Invoke(
            EndOfFrame(),
            [this] {
                Scroll->SetNormalizedPosition({1, 1});
            },
            this);
    }

    ScrollView* Scroll = nullptr;

    FIELDS(Component, Required(Scroll))
};

/// Shows an arrow for each way in which the scrollbar on its node can still go.
class DirectionTipScrollBar final : public Component {
    void AddNeededComponents() override { GetNode()->EnsureComponent<Scrollbar>(); }

    // A scroll view moves its bar without raising the bar's event.
    void OnLateFrame() override
    {
        constexpr float AtTheEnd = 0.001f;
        const float value = Attached<Scrollbar>()->Value();
        _forwardDirectionTip->GetNode()->SetActive(value > AtTheEnd);
        _backDirectionTip->GetNode()->SetActive(value < 1 - AtTheEnd);
    }

    UiImage* _backDirectionTip = nullptr;
    UiImage* _forwardDirectionTip = nullptr;

    FIELDS(Component, Required(_backDirectionTip), Required(_forwardDirectionTip))
};

/// Gives the grid on its node as many rows as fit.
class AdaptiveScrollView final : public Component {
    void AddNeededComponents() override { GetNode()->EnsureComponent<GridLayout>(); }

    void OnFirstFrame() override
    {
        auto* grid = Attached<GridLayout>();
        const float gap = grid->Spacing().y;
        grid->SetConstraintCount(static_cast<int>((grid->GetRect()->Height() + gap) / (grid->CellSize().y + gap)));
    }
};

REGISTER_TYPE(FixedHandlerSizeScrollRect);
REGISTER_TYPE(ScrollbarView);
REGISTER_TYPE(ScaleScrollElements);
REGISTER_TYPE(LockScroll);
REGISTER_TYPE(ScrollToStart);
REGISTER_TYPE(DirectionTipScrollBar);
REGISTER_TYPE(AdaptiveScrollView);

} // namespace menu
