#include "engine/render/image.h"

#include <algorithm>
#include <stdexcept>

#include <stb/stb_image_resize.h>

namespace engine {
namespace {

/// A pixel's colour counts for as much as it is opaque.
Pixel MeanOf(Pixel a, Pixel b, Pixel c, Pixel d)
{
    const int alpha = a.A + b.A + c.A + d.A;
    if (alpha == 0)
        return {};
    const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = a.*channel * a.A + b.*channel * b.A + c.*channel * c.A + d.*channel * d.A;
        return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
    };
    return {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

} // namespace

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

    if (filter == Filter::Nearest) {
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

Image Image::Halved() const
{
    Image half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        const int upper = std::min(2 * y + 1, _height - 1);
        for (int x = 0; x < half._width; ++x) {
            const int right = std::min(2 * x + 1, _width - 1);
            half.At(x, y) = MeanOf(At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, upper), At(right, upper));
        }
    }
    return half;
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
