/*
 * Computes each rectangle's size and its node's position from anchors, pivot, size delta and the
 * rectangle around it. The authored fields are turned into a placement once, and from then on the
 * setters change that placement or the pivot. Fit does the computing and passes changes down to
 * the children; Fitted runs it on demand, so getters work before any hook has. The position itself
 * lives in the node, and only the anchor point is remembered here, to tell how far the node must
 * move when the anchor does.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view Name;
    Anchors Value;
};

constexpr Anchors WholeParent{{0, 0}, {1, 1}};

constexpr AnchorPreset AnchorPresets[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", WholeParent},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
};

Anchors AnchorPresetNamed(const Data& name)
{
    std::string known;
    for (const AnchorPreset& preset : AnchorPresets) {
        if (preset.Name == name.AsText())
            return preset.Value;
        known += fmt::format(" {}", preset.Name);
    }
    name.Fail(fmt::format("unknown place '{}'; there are:{}", name.AsText(), known));
}

} // namespace

REGISTER_TYPE(RectTransform);

void ReadValue(const Data& data, Anchors& anchors)
{
    if (data.IsScalar()) {
        anchors = AnchorPresetNamed(data);
    } else if (data.AsList().size() == 2) {
        // Two numbers are a single point, so the rectangle does not stretch.
        anchors.Min = anchors.Max = Read<Vec2>(data);
    } else {
        const Rect corners = Read<Rect>(data);
        anchors = {corners.Min, corners.Max};
    }
}

void ReadValue(const Data& data, Spot& spot)
{
    const Anchors anchors = Read<Anchors>(data);
    // Every anchor name is understood here, but those that span an area, like Fill, are refused.
    if (anchors.Min != anchors.Max)
        data.Fail("expected a point, not an area");
    spot.At = anchors.Min;
}

void ReadValue(const Data& data, Margins& margins)
{
    const bool isSymmetric = data.IsScalar() || data.AsList().size() == 2;
    // The pair is repeated for the opposite sides: [10, 4] gives left 10, bottom 4, right 10, top
    // 4.
    const Vec4 sides = isSymmetric ? Vec4(Read<Vec2>(data), Read<Vec2>(data)) : Read<Vec4>(data);
    margins = {sides.x, sides.y, sides.z, sides.w};
}

Rect RectTransform::LocalRect() const
{
    const Vec2 size = Size();
    // The node's origin is the pivot: a size of (200, 100) with pivot (0.5, 0) reaches from (-100,
    // 0) to (100, 100).
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

Rect RectTransform::WorldRect() const
{
    const Rect local = LocalRect();
    return local.Transformed(GetNode()->WorldMatrix());
}

void RectTransform::SetSize(Vec2 size)
{
    // Size less delta is the part that comes from stretching. Across a parent 800 wide with a
    // delta of -100, asking for 500 gives 500 - (700 + 100) = -300.
    SetSizeDelta(size - (Size() - SizeDelta()));
}

void RectTransform::SetLength(Axis axis, float length)
{
    Vec2 delta = SizeDelta();
    Along(delta, axis) = length - Along(Size() - delta, axis);
    SetSizeDelta(delta);
}

Vec2 RectTransform::AnchoredPosition() const
{
    // Copied before the node's position is read, because fitting may move the node. A direct move
    // of the node shows up in the result.
    const Vec2 anchorPoint = Fitted()._placement->AnchorPoint;
    return Vec2(GetNode()->LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    const Vec2 local = Fitted()._placement->AnchorPoint + position;
    if (local != Vec2(GetNode()->LocalPosition()))
        GetNode()->SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    // Fitted comes first, as there may be no placement yet. An unchanged value costs no new fit.
    if (std::exchange(Fitted()._placement->SizeDelta, delta) != delta)
        Fit();
}

void RectTransform::SetAnchors(Anchors anchors)
{
    if (std::exchange(Fitted()._placement->Hold, anchors) != anchors)
        Fit();
}

void RectTransform::SetPivot(Vec2 pivot)
{
    if (std::exchange(Fitted()._pivot.At, pivot) != pivot)
        Fit();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    // With full stretch, pivot 0.5 and offsets 10 and -10, the delta is -20 and the position 10 -
    // 20 * 0.5 = 0.
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::OnParentChanged()
{
    Fit();
}

/// Any creation hook may ask for a rectangle, also for an inactive one or before the rectangle's own hook.
RectTransform& RectTransform::Fitted() const
{
    auto& self = const_cast<RectTransform&>(*this);
    // Notices a new parent even before its hook has run, but not a parent's new size; that arrives
    // through FitChildren.
    if (!_isFitted || _fittedParent != GetNode()->Parent())
        self.Fit();
    return self;
}

void RectTransform::ResolveAuthoredFields()
{
    const auto* graphic = Attached<Graphic>();
    const std::optional<Vec2> pictureSize = graphic ? graphic->PictureSize() : std::nullopt;
    // Without an authored anchor, a size or picture centres the rectangle, and neither makes it
    // fill its parent.
    const Anchors anchors = _anchor.value_or(_size || pictureSize ? Anchors{} : WholeParent);
    const Vec2 unstretched = glm::equal(anchors.Min, anchors.Max);
    // The picture counts only along an axis that does not stretch: 300 by 80 with FillWidth gives
    // (0, 80).
    const Vec2 size = _size.value_or(pictureSize.value_or(Vec2(0)) * unstretched);

    _placement = Placement{.Hold = anchors, .SizeDelta = size - _margin.Total()};
    // Uneven margins move the pivot: left 10 and right 30 with pivot 0.5 shift it by 10 - 40 * 0.5
    // = -10. The node's position still counts from the anchor here; Fit adds the anchor point
    // afterwards.
    const Vec2 shift = Vec2(_margin.Left, _margin.Bottom) - _margin.Total() * Pivot();
    GetNode()->SetLocalPosition(Vec2(GetNode()->LocalPosition()) + shift);
}

/// Nothing for an outermost canvas, which covers all that the window shows.
std::optional<Rect> RectTransform::ParentRect() const
{
    if (const auto* canvas = Attached<Canvas>(); canvas && canvas->IsOutermost())
        return std::nullopt;
    const Node* parent = GetNode()->Parent();
    const RectTransform* around = parent ? parent->FindAbove<RectTransform>() : nullptr;
    // LocalRect fits that rectangle first if need be, so a request from deep in the tree settles
    // the ones around it too.
    return around ? around->LocalRect() : Rect{};
}

void RectTransform::Fit()
{
    Node& node = *GetNode();
    // Asked before anything else, because fitting the outer rectangle may come back down and fit
    // this one. What follows must see the state that leaves.
    const std::optional<Rect> parent = ParentRect();
    if (!_placement)
        ResolveAuthoredFields();

    // A node that changes parent has been put in its place already.
    const bool staysPut = _isFitted && _fittedParent != node.Parent();
    // Marked as fitted before the children are visited, since they ask for this rectangle and
    // would otherwise start the fit again.
    const bool isFirstFit = !std::exchange(_isFitted, true);
    _fittedParent = node.Parent();

    const Rect shown = Screen::Shown();
    Vec2 size = shown.Size();
    if (parent) {
        const auto& [min, max] = _placement->Hold;
        // In a parent from -100 to 100, anchors 0 and 1 with pivot 0.25 give -100 + 200 * 0.25 =
        // -50.
        const Vec2 anchorPoint = parent->Min + parent->Size() * (min + (max - min) * Pivot());
        const Vec2 before = std::exchange(_placement->AnchorPoint, anchorPoint);
        // Moving by the difference keeps the offset from the anchor. At the first fit the old
        // point is zero, so the authored position gains the whole anchor point; a clone brings its
        // stored point and is not moved twice.
        if (!staysPut && before != anchorPoint)
            node.SetLocalPosition(Vec2(node.LocalPosition()) - before + anchorPoint);
        size = parent->Size() * (max - min) + _placement->SizeDelta;
    } else {
        node.SetPosition(shown.Min + size * Pivot());
    }

    const bool isResized = std::exchange(_fittedSize, size) != size;
    // The pivot is compared on the left so that it is stored in every case. It matters to the
    // children because their anchors are measured in a rectangle that shifts with it.
    if (std::exchange(_fittedPivot, Pivot()) != Pivot() || isResized || isFirstFit)
        FitChildren(node);
    // Raised after the children are fitted, so listeners find them in place. The first fit is not
    // a change of size.
    if (isResized && !isFirstFit)
        OnSizeChanged.Raise();
}

void RectTransform::FitChildren(const Node& node)
{
    // By index, because whoever hears of a new size may add children.
    for (int i = 0; i < node.ChildCount(); ++i) {
        // A child with a rectangle goes on to its own children only if its size or pivot changed;
        // one without is passed through.
        if (auto* rect = node.Child(i)->Attached<RectTransform>())
            rect->Fit();
        else
            FitChildren(*node.Child(i));
    }
}

Tween TweenAnchoredMove(RectTransform* rect, Vec2 to, float seconds)
{
    return TweenValue(
        rect, [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 at) { rect->SetAnchoredPosition(at); }, to,
        seconds);
}

Tween TweenAnchoredMoveX(RectTransform* rect, float to, float seconds)
{
    // Each step reads y afresh, so a tween of y can run on the same rectangle at the same time.
    return TweenValue(
        rect, [rect] { return rect->AnchoredPosition().x; }, [rect](float x) { rect->SetAnchoredX(x); }, to, seconds);
}

Tween TweenAnchoredMoveY(RectTransform* rect, float to, float seconds)
{
    return TweenValue(
        rect, [rect] { return rect->AnchoredPosition().y; }, [rect](float y) { rect->SetAnchoredY(y); }, to, seconds);
}

Tween TweenSizeDelta(RectTransform* rect, Vec2 to, float seconds)
{
    // For a stretching rectangle the target is the difference from the space between its anchors,
    // not the final size. Each step that changes the size also refits the children.
    return TweenValue(
        rect, [rect] { return rect->SizeDelta(); }, [rect](Vec2 size) { rect->SetSizeDelta(size); }, to, seconds);
}

} // namespace engine
