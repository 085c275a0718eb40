/*
 * Builds and reshapes pictures in memory. `Cropped`, `Resized` and `Halved` return a new picture,
 * while `Paste` and `FlipVertically` change their own in place. Alpha is straight, so wherever
 * pixels are mixed each colour is weighed by its alpha and divided by the summed alpha. Smooth
 * scaling has two stages: `TentTaps` lists source pixels and weights for each column and row, then
 * `WeightedMean` combines one list of each into a pixel.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// A pixel's colour counts for as much as it is opaque.
Pixel MeanOf(Pixel a, Pixel b, Pixel c, Pixel d)
{
    const int alpha = a.A + b.A + c.A + d.A;
    // Four transparent pixels have no colour to weigh, and the division below would be by zero.
    if (alpha == 0)
        return {};
    const auto mean = [&](std::uint8_t Pixel::*channel) {
        const int sum = a.*channel * a.A + b.*channel * b.A + c.*channel * c.A + d.*channel * d.A;
        return static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
    };
    // One opaque red pixel among three clear ones stays fully red and gets alpha (255 + 2) / 4 =
    // 64.
    return {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), static_cast<std::uint8_t>((alpha + 2) / 4)};
}

} // namespace

Image::Image(int width, int height, Pixel fill) : _width(width), _height(height)
{
    // Comes before the multiplication, where a negative side would turn into a huge unsigned
    // count.
    if (width < 0 || height < 0)
        throw std::invalid_argument("A picture cannot have a negative size");
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Cropped(int x, int y, int width, int height) const
{
    Image block(width, height);
    // The shift brings pixel (x, y) to (0, 0); whatever `Paste` clips away keeps the transparent
    // fill.
    block.Paste(*this, -x, -y);
    return block;
}

namespace {

struct Tap {
    int Index;
    float Weight;
};

/// For each of `to` pixels, those of `from` under a tent that is as wide as the coarser of the two grids asks.
std::vector<std::vector<Tap>> TentTaps(int from, int to)
{
    const float step = static_cast<float>(from) / static_cast<float>(to);
    const float radius = std::max(step, 1.0f);
    std::vector<std::vector<Tap>> taps(to);
    for (int index = 0; index < to; ++index) {
        const float middle = (static_cast<float>(index) + 0.5f) * step - 0.5f;
        // From 4 to 2 pixels, index 0 has its middle at 0.5 and radius 2, so it taps -1, 0, 1 and
        // 2 with weights 0.5, 1.5, 1.5 and 0.5. Tap -1 is clamped to 0, which repeats the edge
        // pixel. The weights are not normalised; `WeightedMean` divides by their total.
        for (auto at = static_cast<int>(std::ceil(middle - radius)); static_cast<float>(at) < middle + radius; ++at)
            taps[index].push_back({std::clamp(at, 0, from - 1), radius - std::abs(static_cast<float>(at) - middle)});
    }
    return taps;
}

/// Weighing by alpha too keeps the colour of transparent pixels from bleeding into the edges.
Pixel WeightedMean(const Image& image, const std::vector<Tap>& columns, const std::vector<Tap>& rows)
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
    float total = 0;
    for (const Tap& row : rows) {
        for (const Tap& column : columns) {
            const Pixel pixel = image.At(column.Index, row.Index);
            const float weight = row.Weight * column.Weight;
            const float coverage = weight * pixel.A;
            red += coverage * pixel.R;
            green += coverage * pixel.G;
            blue += coverage * pixel.B;
            alpha += coverage;
            total += weight;
        }
    }
    if (alpha <= 0)
        return {};
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
    return {byte(red / alpha), byte(green / alpha), byte(blue / alpha), byte(alpha / total)};
}

} // namespace

Image Image::Resized(int width, int height, Filter filter) const
{
    if (width == _width && height == _height)
        return *this;

    Image result(width, height);
    if (IsEmpty() || result.IsEmpty())
        return result;

    if (filter == Filter::Nearest) {
        // Takes the source pixel under the middle of the target pixel, in whole numbers: from 5 to
        // 2, indices 0 and 1 give 5 / 4 = 1 and 15 / 4 = 3. The result stays below `from`.
        const auto nearest = [](std::int64_t index, int from, std::int64_t to) {
            return static_cast<int>((2 * index + 1) * from / (2 * to));
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                result.At(x, y) = At(nearest(x, _width, width), nearest(y, _height, height));
        return result;
    }

    const std::vector<std::vector<Tap>> columns = TentTaps(_width, width);
    const std::vector<std::vector<Tap>> rows = TentTaps(_height, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.At(x, y) = WeightedMean(*this, columns[x], rows[y]);
    return result;
}

Image Image::Halved() const
{
    Image half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        const int upper = std::min(2 * y + 1, _height - 1);
        for (int x = 0; x < half._width; ++x) {
            // On an odd side the last pixel pairs with itself: of 5 columns, the third new one
            // reads column 4 twice.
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
    // With an odd height the middle row stays where it is.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

} // namespace engine
