#include "engine/render/image.h"

#include <algorithm>
#include <stdexcept>

#include <stb/stb_image_resize.h>

namespace engine
{

Image::Image(int width, int height, Pixel fill) : _width(width), _height(height)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("A picture cannot have a negative size");
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Cropped(int x, int y, int width, int height) const
{
    Image block(width, height);
    block.Paste(*this, -x, -y);
    return block;
}

Image Image::Resized(int width, int height, Filter filter) const
{
    if (width == _width && height == _height)
        return *this;

    Image result(width, height);
    if (IsEmpty() || result.IsEmpty())
        return result;

    if (filter == Filter::Nearest)
    {
        const auto nearest = [](std::int64_t index, int from, int to) {
            return static_cast<int>((2 * index + 1) * from / (2 * to));
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                result.At(x, y) = At(nearest(x, _width, width), nearest(y, _height, height));
        return result;
    }

    // Naming the alpha channel keeps the colour of transparent pixels from bleeding into the edges.
    constexpr int Channels = 4;
    constexpr int AlphaChannel = 3;
    stbir_resize_uint8_generic(&_pixels.front().R, _width, _height, 0, &result._pixels.front().R, width, height, 0,
                               Channels, AlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

void Image::Paste(const Image& source, int x, int y)
{
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row)
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
}

void Image::FlipVertically()
{
    if (IsEmpty())
        return;
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

} // namespace engine
