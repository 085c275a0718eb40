#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A colour of four bytes, as pictures store it.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

enum class Filter {
    Nearest,
    Smooth,
};

/// A picture in ordinary memory. Pixel (0, 0) is the lower left one, and alpha is straight (not premultiplied).
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Reads a PNG, JPEG or WebP file's bytes. Empty when they are none of these, damaged or absurdly large.
    static std::optional<Image> Decode(std::string_view file);

    std::string EncodePng() const;
    /// Without loss.
    std::string EncodeWebp() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    /// The pixel must exist.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    /// Row after row, from the bottom.
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// The block with its lower left corner at (x, y); transparent where it reaches beyond the picture.
    Image Cropped(int x, int y, int width, int height) const;
    Image Resized(int width, int height, Filter filter = Filter::Smooth) const;
    /// The next mip level: every four pixels become one. Odd sides round up.
    Image Halved() const;
    /// Copies `source` in with its lower left corner at (x, y), without blending. What does not fit is left out.
    void Paste(const Image& source, int x, int y);
    void FlipVertically();

    bool operator==(const Image&) const = default;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace engine
