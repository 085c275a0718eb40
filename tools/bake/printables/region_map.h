#pragma once

#include "bake/pictures/cutout.h"

#include <cstdint>
#include <vector>

namespace bake {

/// Says of every dot of a drawing which of its shapes is on top there, so that what is hidden leaves no trace.
struct RegionMap {
    using Region = uint16_t;

    /// Thin strokes, such as whiskers: black as they are.
    static constexpr Region Ink = 0;
    /// Where a shape fades into the one behind it, as a leg does into the body: it has no edge.
    static constexpr Region Blend = 1;
    static constexpr Region Paper = 2;

    struct Traits {
        /// Which of the drawing's outermost elements it belongs to.
        int Figure = 0;
        /// As ink is, and a pupil.
        bool IsBlack = false;
    };

    int Width = 0;
    int Height = 0;
    /// Row after row, from the top.
    std::vector<Region> Dots;
    /// By region.
    std::vector<Traits> Regions;

    const Traits& At(int dot) const { return Regions[Dots[dot]]; }
};

/// Shadows, gloss and whatever else is translucent are left out. `inkWidth` is that of a thin stroke, in dots.
RegionMap MapRegions(const Cutout& drawing, const SvgBox& frame, double resolution, double inkWidth,
                     const Place& place);

} // namespace bake
