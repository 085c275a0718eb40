#pragma once

#include "bake/pictures/cutout.h"

#include <cstdint>
#include <vector>

namespace bake {

/// A sheet of A4, upright, of black and white dots: the outlines of a drawing inside a border.
class LineArt {
public:
    static constexpr int DotsPerInch = 300;
    /// The part of a drawing that becomes the sheet.
    static constexpr SvgBox Frame{0, 0, 700, 990};

    LineArt(const Cutout& drawing, const Place& place);

    /// It says at what size it is to be printed.
    std::string EncodePng() const;
    /// Opaque, and with shades of grey.
    engine::Image Reduced(int width) const;

private:
    void Dab(int x, int y, int radius);

    int _width = 0;
    int _height = 0;
    /// 1 for black. Row after row, from the top.
    std::vector<uint8_t> _dots;
};

} // namespace bake
