/*
 * Keeps the shared register of renderers, sorting groups and the current overlay, and works out
 * draw orders, mask checks and materials from it. Renderers enter the register when constructed
 * and are swept out once dead; groups are in it only while enabled. A draw order lists ranks from
 * the outermost group inward, and MaskRule::AppliesTo depends on that layout.
 */
#include "engine/render/renderer.h"

#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

struct DrawnThings {
    std::vector<Ref<Renderer>> Renderers;
    std::unordered_multimap<const Node*, const SortingGroup*> Groups;
    std::uint32_t LastSerial = 0;
    Overlay* Ui = nullptr;

    void ForgetTheDead()
    {
        std::erase_if(Renderers, [](const Ref<Renderer>& renderer) { return !renderer; });
    }
};

} // namespace

REGISTER_TYPE(SortingGroup);

SortingLayer SortingLayerNamed(std::string_view name)
{
    if (const std::optional<SortingLayer> layer = ParseEnum<SortingLayer>(name))
        return *layer;
    throw std::invalid_argument(fmt::format("There is no sorting layer '{}'", name));
}

SortingLayer SortingLayerWithId(int id)
{
    const auto layer = static_cast<SortingLayer>(id);
    // The cast accepts any number; only a value that has a name is a real layer.
    if (NameOf(layer).empty())
        throw std::invalid_argument(fmt::format("There is no sorting layer with the id {}", id));
    return layer;
}

// Serials start at 1, which leaves 0 to mark an unused rank in AppliesTo.
Sortable::Sortable() : _serial(++State<DrawnThings>().LastSerial) {}

DrawOrder::Rank Sortable::GetRank() const
{
    // Negating z gives the greater z the lower rank.
    return {_layer, _order, -GetNode()->Position().z, _serial};
}

DrawOrder Sortable::GetDrawOrder() const
{
    DrawOrder order{{GetRank()}};
    const auto& groups = State<DrawnThings>().Groups;
    if (groups.empty())
        return order;

    for (const Node* node = GetNode(); node; node = node->Parent()) {
        const auto group = groups.find(node);
        // A group asking for its own order already stands in the first rank and must not be put in
        // front of itself.
        if (group == groups.end() || group->second == this)
            continue;
        // Walking up, each group goes in front: a renderer R in group B within group A grows from
        // [R] to [B, R] to [A, B, R]. When the ranks are full, the innermost falls off the end.
        std::shift_right(order.Ranks.begin(), order.Ranks.end(), 1);
        order.Ranks.front() = group->second->GetRank();
    }
    return order;
}

void SortingGroup::OnEnable()
{
    State<DrawnThings>().Groups.emplace(GetNode(), this);
}

void SortingGroup::OnDisable()
{
    std::erase_if(State<DrawnThings>().Groups, [this](const auto& entry) { return entry.second == this; });
}

Renderer::Renderer()
{
    // A game that is never drawn would otherwise never shorten the list.
    DrawnThings& things = State<DrawnThings>();
    // Sweeping only when the list is about to grow keeps the cost of each construction low.
    if (things.Renderers.size() == things.Renderers.capacity())
        things.ForgetTheDead();
    things.Renderers.emplace_back(this);
}

std::span<const Ref<Renderer>> Renderer::All()
{
    DrawnThings& things = State<DrawnThings>();
    things.ForgetTheDead();
    // The span lasts only until a renderer is constructed or All sweeps again.
    return things.Renderers;
}

Material& Renderer::GetMaterial()
{
    if (_sharedMaterial.empty())
        return _material;
    Material& shared = Material::Shared(_sharedMaterial);
    // The first renderer to ask for an untouched shared material fills it with its own; later ones
    // take it as it is.
    if (shared.IsUntouched())
        shared = _material;
    return shared;
}

void Renderer::SetMaterial(Material material)
{
    _material = std::move(material);
    // With the name still set, GetMaterial would go on returning the shared material.
    _sharedMaterial.clear();
}

bool MaskRule::AppliesTo(const DrawOrder& maskOrder, const DrawOrder& other) const
{
    size_t depth = 0;
    // Goes down the groups around the mask, which must all enclose the other as well, and stops at
    // the mask's own rank. For a mask [A, M], an item [A, B, R] is judged by the place of B, and
    // one outside A is not masked.
    for (; depth < DrawOrder::MostGroups && maskOrder.Ranks[depth + 1].Serial != 0; ++depth) {
        if (maskOrder.Ranks[depth].Serial != other.Ranks[depth].Serial)
            return false;
    }
    const std::pair place(other.Ranks[depth].Layer, other.Ranks[depth].Order);
    // Back itself is left out of the range and Front belongs to it.
    return place > Back && place <= Front;
}

bool Renderer::IsUnmaskedAt(Vec2 worldPoint) const
{
    const bool isInside = _mask == MaskInteraction::VisibleInsideMask;
    if (!isInside && _mask != MaskInteraction::VisibleOutsideMask)
        return true;
    const DrawOrder order = GetDrawOrder();
    // Picks masks by the same conditions as Painter but without regard to the view. One mask
    // covering the point decides the answer.
    for (const Ref<Renderer>& entry : All()) {
        const Renderer& mask = *entry.Get();
        if (!mask.GetNode() || !mask.GetNode()->IsActive() || !mask.IsDrawn())
            continue;
        const std::optional<MaskRule> rule = mask.GetMaskRule();
        if (!rule || !rule->AppliesTo(mask.GetDrawOrder(), order))
            continue;
        // A mask's picture counts where it is at least half opaque, as a picture's does.
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(&mask);
        // The qualified name calls SpriteRenderer's own version, even where a derived class
        // overrides it.
        if (sprite ? sprite->SpriteRenderer::IsOpaqueAt(worldPoint) : mask.IsOpaqueAt(worldPoint))
            return isInside;
    }
    return !isInside;
}

std::optional<MaskRule> Renderer::GetMaskRule() const
{
    if (_mask != MaskInteraction::IsMask)
        return std::nullopt;
    return MaskRule{};
}

Overlay*& Overlay::Current()
{
    return State<DrawnThings>().Ui;
}

void Overlay::DrawHeld(Renderer& renderer, DrawList& list)
{
    if (!renderer.IsDrawn() || renderer.Alpha() <= 0)
        return;
    const Rect bounds = renderer.CullingBounds();
    if (list.IsVisible(bounds))
        list.AddWithMaterial(renderer.GetMaterial(), bounds, [&] { renderer.Draw(list); });
    list.SetAdditive(false);
}

} // namespace engine
