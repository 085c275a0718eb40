#include "engine/ui/canvas_stack.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

/// The walk asks this of every component in view, so it avoids a dynamic cast where the class is final.
template <class Final>
const Final* AsExactly(const Component& component)
{
    return typeid(component) == typeid(Final) ? static_cast<const Final*>(&component) : nullptr;
}

void DrawGraphic(Graphic& graphic, DrawList& list)
{
    if (graphic.Alpha() <= 0)
        return;
    const Rect local = graphic.DrawnRect();
    const Rect bounds = local.Transformed(graphic.GetNode()->WorldMatrix());
    if (!(bounds.Width() > 0 && bounds.Height() > 0))
        return;
    if (list.IsVisible(bounds))
        list.AddWithMaterial(graphic.GetMaterial(), bounds, [&] { graphic.Draw(list); });
    else if (list.IsVisible({bounds.Min - Screen::Size(), bounds.Max + Screen::Size()}))
        graphic.Prefetch(list);
}

} // namespace

bool CanvasStack::Item::IsHitAt(Vec2 point) const
{
    if (!Own || !TakesHits || !Own->TakesHits() || !Clip.Contains(point))
        return false;
    const Rect area = Own->HitRect();
    const Node& node = *Own->GetNode();
    const Vec3 scale = node.WorldScale();
    return scale.x * scale.y != 0 && area.Contains(node.ToLocal(point));
}

CanvasStack::CanvasStack()
{
    Overlay::Current() = this;
    Input::SetUiHitTest([this](Vec2 point) { return HitAt(point) != nullptr; });
    State<PointerRouter>();
}

CanvasStack::~CanvasStack()
{
    Overlay::Current() = nullptr;
}

const std::vector<CanvasStack::Item>& CanvasStack::Collect()
{
    Prepare();
    _items.clear();
    for (const Canvas* canvas : _outermost) {
        if (canvas->GetNode()->IsActive())
            CollectTree(*canvas->GetNode(), {.Clip = Screen::Shown()});
    }
    return _items;
}

Node* CanvasStack::HitAt(Vec2 point)
{
    const std::vector<Item>& items = Collect();
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return item.IsHitAt(point); });
    return hit != items.rend() ? hit->Own->GetNode() : nullptr;
}

void CanvasStack::Prepare()
{
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    _outermost.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas->IsOutermost())
            _outermost.insert(std::ranges::upper_bound(_outermost, canvas->Order(), {}, &Canvas::Order), canvas.Get());
    }
}

bool CanvasStack::Holds(const Node& node) const
{
    return std::ranges::any_of(_outermost, [&](const Canvas* canvas) { return node.IsWithin(canvas->GetNode()); });
}

void CanvasStack::Draw(DrawList& list)
{
    for (const Item& item : Collect()) {
        list.PushClip(item.Clip);
        list.SetOpacity(item.Opacity);
        if (item.Own)
            Guarded("drawing", item.Own, [&] { DrawGraphic(*item.Own, list); });
        else
            Guarded("drawing", item.Guest, [&] { DrawHeld(*item.Guest, list); });
        list.PopClip();
    }
    list.SetOpacity(1);
}

std::uint8_t CanvasStack::KindOf(const Component& component)
{
    // A component's class never changes, and the walk meets the same ones in every picture: each is cast once.
    const EntityId id = component.Id();
    if (_kinds.size() <= id.Slot)
        _kinds.resize(id.Slot + 1);
    KnownKind& known = _kinds[id.Slot];
    if (known.Bits != 0 && known.Generation == id.Generation)
        return known.Bits;
    std::uint8_t bits = IsKnown;
    const auto mark = [&](bool is, KindBit bit) { bits |= is ? bit : 0; };
    mark(AsExactly<RectTransform>(component) != nullptr, IsRectTransform);
    mark(AsExactly<Canvas>(component) != nullptr, IsCanvas);
    mark(AsExactly<CanvasGroup>(component) != nullptr, IsGroup);
    mark(AsExactly<ClipArea>(component) != nullptr, IsClip);
    mark(dynamic_cast<const Control*>(&component) != nullptr, IsControl);
    mark(dynamic_cast<const Graphic*>(&component) != nullptr, IsGraphic);
    mark(dynamic_cast<const Renderer*>(&component) != nullptr, IsRenderer);
    known = {id.Generation, bits};
    return bits;
}

void CanvasStack::CollectTree(const Node& node, Item inherited)
{
    const ClipArea* clip = nullptr;
    for (const auto& component : node.Components()) {
        if (!component->IsAlive())
            continue;
        const std::uint8_t kind = KindOf(*component);
        if ((kind & IsRectTransform) != 0)
            continue;
        if (!component->IsEnabled()) {
            if ((kind & IsCanvas) != 0)
                return;
        } else if ((kind & IsGroup) != 0) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            inherited.Opacity *= group.Alpha();
            inherited.TakesHits &= group.TakesHits();
        } else if ((kind & IsClip) != 0) {
            clip = static_cast<const ClipArea*>(component.get());
        } else if ((kind & IsControl) != 0) {
            inherited.Opacity *= static_cast<const Control&>(*component).Opacity();
        }
    }
    if (inherited.Opacity <= 0)
        return;

    for (const auto& component : node.Components()) {
        if (!component->IsAlive())
            continue;
        const std::uint8_t kind = KindOf(*component);
        if ((kind & IsRectTransform) != 0)
            continue;
        Item item = inherited;
        item.Own = component->IsEnabled() && (kind & IsGraphic) != 0 ? static_cast<Graphic*>(component.get()) : nullptr;
        item.Guest = !item.Own && (kind & IsRenderer) != 0 ? static_cast<Renderer*>(component.get()) : nullptr;
        if (item.Own || item.Guest)
            _items.push_back(item);
    }

    if (clip) {
        const Rect area = clip->GetRect()->WorldRect();
        inherited.Clip = {glm::max(inherited.Clip.Min, area.Min), glm::min(inherited.Clip.Max, area.Max)};
        if (inherited.Clip.Width() <= 0 || inherited.Clip.Height() <= 0)
            return;
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive())
            CollectTree(*child, inherited);
    }
}

} // namespace engine
