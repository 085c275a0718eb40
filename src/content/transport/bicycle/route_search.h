#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace content::bicycle {

using engine::Int2;

/// Two ends on a grid, to be joined by a path of exactly so many cells, ends included.
struct RouteEnds {
    Int2 Start;
    Int2 End;
    int Cells = 0;
};

/// A path that joins one pair and leaves another no path of its own length: a layout where the child could wall a pair
/// in for good. Paths go across and up and down, over cells that are neither blocked nor another pair's ends.
struct WallingPath {
    int Pair = 0;
    int WalledIn = 0;
    std::vector<Int2> Path;
};

std::optional<WallingPath> FindWallingPath(Int2 size, const std::vector<Int2>& blocked,
                                           const std::vector<RouteEnds>& pairs);

} // namespace content::bicycle
