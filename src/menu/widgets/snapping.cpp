/*
 * Supplies the easing and the row handling for lists that settle on an item or reuse their rows.
 * `RowRing` keeps no order of its own: the order of the grid's children is the ring, and moving a
 * row reorders them, then shifts the content and lays the grid out again.
 */
#include "menu/widgets/snapping.h"

namespace menu {

float SnapStep(float from, float to, float speed)
{
    // With a speed of 10 and a step of 0.02 s the share is smoothstep(0.2), about 0.104. A product
    // of 1 or more arrives at once.
    return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, speed * Time::PhysicsStep));
}

std::vector<RectTransform*> ChildRects(AnyNode parent)
{
    std::vector<RectTransform*> rects;
    for (const Node* child : parent->Children()) {
        if (auto* rect = child->Attached<RectTransform>())
            rects.push_back(rect);
    }
    return rects;
}

RowRing::RowRing(const RectTransform* content) : _grid(content->Attached<GridLayout>())
{
    if (!_grid)
        throw std::invalid_argument("The content of an endless scroll needs a GridLayout");
}

RectTransform* RowRing::NearestTo(float worldY) const
{
    const auto distance = [worldY](const RectTransform* row) {
        return std::abs(worldY - row->GetNode()->Position().y);
    };
    RectTransform* nearest = nullptr;
    for (int i = 0; i < Count(); ++i) {
        if (!nearest || distance(Row(i)) < distance(nearest))
            nearest = Row(i);
    }
    return nearest;
}

float RowRing::NextOffset(float direction, const std::function<float(const RectTransform&)>& offsetOf) const
{
    constexpr float HairsBreadth = 0.1f;
    float least = 0;
    for (int i = 0; i < Count(); ++i) {
        // Rows behind become negative and drop out. Offsets of -30, 0.05 and 20 give 20 for +1 and
        // -30 for -1; 0.05 counts as already there.
        const float ahead = offsetOf(*Row(i)) * direction;
        if (ahead > HairsBreadth && (least == 0 || ahead < least))
            least = ahead;
    }
    return least * direction;
}

void RowRing::MoveFirstToEnd() const
{
    const Node& content = *_grid->GetNode();
    // Whole rows move, cell by cell, so that first cells stay at multiples of the column count.
    for (int i = 0; i < Columns(); ++i)
        content.Children().front()->SetSiblingIndex(content.ChildCount());
    Shift(-Step());
}

void RowRing::MoveLastToFront() const
{
    for (int i = 0; i < Columns(); ++i)
        _grid->GetNode()->Children().back()->SetSiblingIndex(0);
    Shift(Step());
}

void RowRing::Shift(float distance) const
{
    RectTransform& content = *_grid->GetRect();
    content.SetAnchoredY(content.AnchoredPosition().y + distance);
    // Applied at once, so that the cells' new places and the content's shift take effect together.
    _grid->Apply(Axis::Horizontal);
    _grid->Apply(Axis::Vertical);
}

} // namespace menu
