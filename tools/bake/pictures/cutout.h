#pragma once

#include "bake/framework/problems.h"
#include "engine/render/sprite_file.h"

#include <string>

namespace bake {

inline constexpr double SvgPixelsPerUnit = 100;

/// A rectangle in a drawing's coordinates: pixels, y down.
struct SvgBox {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    SvgBox Grown(double margin) const { return {X - margin, Y - margin, Width + 2 * margin, Height + 2 * margin}; }
};

/// A drawn picture and the box that it covers.
struct Raster {
    engine::Image Image;
    SvgBox Box;

    /// With the drawing's origin as the pivot.
    engine::SpriteShape Shape() const;
};

/// A piece of an SVG with everything that it refers to, ready to be drawn. Resolutions are in texels to a pixel.
class Cutout {
public:
    Cutout(std::string markup, Place place) : _markup(std::move(markup)), _place(std::move(place)) {}

    /// The box around all that it paints, in whole pixels; empty if it paints nothing.
    SvgBox Bounds() const;

    /// Draws exactly this box.
    Raster Rasterise(const SvgBox& box, double resolution) const;

    /// Draws all that it paints, with a rim of clear texels. Empty if it paints nothing.
    Raster Rasterise(double resolution) const;

    /// SVG elements without a root. Cutouts with equal markup look the same.
    const std::string& Markup() const { return _markup; }

private:
    SvgBox RoughBounds() const;
    Raster RasteriseTrimmed(double resolution, int rim) const;

    std::string _markup;
    Place _place;
};

} // namespace bake
