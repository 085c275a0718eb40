#pragma once

#include "engine/core/enum.h"

#include <array>
#include <compare>
#include <cstdint>

namespace engine {

/// From back to front; a layer's value is its id. Scenes are made on `Game` unless they say otherwise.
ENUM(SortingLayer, Background = 0, Game = 1, OverGame = 2, Effects = 3, Curtain = 4);

/// Throws for a name or an id that no layer has.
SortingLayer SortingLayerNamed(std::string_view name);
SortingLayer SortingLayerWithId(int id);

/// A place in the order of drawing: the greater is drawn over the lesser.
struct DrawOrder {
    /// Within a layer and an order, the smaller z is in front, and then what was made later.
    struct Rank {
        SortingLayer Layer = SortingLayer::Background;
        int Order = 0;
        float Nearness = 0;
        std::uint32_t Serial = 0;

        auto operator<=>(const Rank&) const = default;
    };

    static constexpr std::size_t MostGroups = 3;

    /// The enclosing sorting groups from the outside in, then the renderer itself.
    std::array<Rank, MostGroups + 1> Ranks{};

    auto operator<=>(const DrawOrder&) const = default;
};

} // namespace engine
