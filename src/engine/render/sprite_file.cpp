/*
 * Turns a picture into the bytes of a baked sprite and back. The bytes are a header, the hull's
 * corners, the full WebP and the halved one, which has no stored length and takes all that
 * remains. Header and corners are copied as they lie in memory, so a change to their fields,
 * `SpriteShape` included, changes the format for `Encode` and `Decode` alike.
 */
#include "engine/render/sprite_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr std::uint32_t SpriteFileMark = 0x32525053; // "SPR2"
// Also the most corners that `Decode` accepts: with a smaller number, files baked with more
// corners would be refused.
constexpr std::uint32_t HullSides = 16;

/// Followed by the hull's corners, then by the two WebP files.
struct SpriteFileHeader {
    std::uint32_t Mark = 0;
    SpriteShape Shape;
    glm::ivec2 Resolution{};
    std::uint32_t HullCorners = 0;
    std::uint32_t WebpBytes = 0;
};

/// The corners of the outermost visible pixels of each row, as fractions of the picture.
std::vector<glm::vec2> OutermostCorners(const Image& picture)
{
    const glm::vec2 size(picture.Width(), picture.Height());
    std::vector<glm::vec2> corners;
    for (int y = 0; y < picture.Height(); ++y) {
        int left = 0;
        // One past the last visible pixel, so that the hull encloses whole pixels: columns 3 to 5
        // of 10 give the edges 0.3 and 0.6.
        int right = picture.Width();
        while (left < right && picture.At(left, y).A == 0)
            ++left;
        while (left < right && picture.At(right - 1, y).A == 0)
            --right;
        if (left == right)
            continue;
        for (const int x : {left, right}) {
            corners.push_back(glm::vec2(x, y) / size);
            corners.push_back(glm::vec2(x, y + 1) / size);
        }
    }
    return corners;
}

/// Pushes a straight edge against the picture from each of a few directions; the edges meet in the hull's corners.
std::vector<glm::vec2> FindHull(const Image& picture)
{
    const std::vector<glm::vec2> points = OutermostCorners(picture);
    if (points.empty())
        return {};

    glm::vec2 normals[HullSides];
    float reaches[HullSides];
    for (std::uint32_t side = 0; side < HullSides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / HullSides;
        normals[side] = {std::cos(angle), std::sin(angle)};
        const auto reach = [&](glm::vec2 point) { return glm::dot(point, normals[side]); };
        // How far the picture extends along this normal; the edge lies where the dot product
        // equals it.
        reaches[side] = reach(std::ranges::max(points, {}, reach));
    }

    constexpr float SameCorner = 1e-4f;
    std::vector<glm::vec2> hull;
    for (std::uint32_t side = 0; side < HullSides; ++side) {
        const std::uint32_t next = (side + 1) % HullSides;
        const glm::vec2 a = normals[side];
        const glm::vec2 b = normals[next];
        // Solves dot(p, a) = reach of a and dot(p, b) = reach of b by Cramer's rule. For a fully
        // opaque picture, sides 0 and 1 reach 1 and about 1.307, and meet in (1, 1). The divisor
        // below is the sine of the 22.5 degrees between neighbours, about 0.383, so it is never
        // zero.
        const glm::vec2 meeting(reaches[side] * b.y - reaches[next] * a.y, reaches[next] * a.x - reaches[side] * b.x);
        const glm::vec2 corner = glm::clamp(meeting / (a.x * b.y - a.y * b.x), 0.0f, 1.0f);
        const auto isSame = [&](glm::vec2 other) { return glm::distance(corner, other) < SameCorner; };
        // Several edges may meet in one point: the 16 meetings of a fully opaque picture leave 4
        // corners. As the angles grow, the corners come out counter-clockwise.
        if (std::ranges::none_of(hull, isSame))
            hull.push_back(corner);
    }
    return hull;
}

} // namespace

SpriteFile SpriteFile::From(const Image& picture, const SpriteShape& shape)
{
    return {shape,
            {picture.Width(), picture.Height()},
            FindHull(picture),
            picture.EncodeWebp(),
            picture.Halved().EncodeWebp()};
}

SpriteFile SpriteFile::Decode(std::string_view bytes)
{
    SpriteFileHeader header;
    // Input shorter than a header leaves the mark at 0, which the check below refuses.
    if (bytes.size() >= sizeof header) {
        std::memcpy(static_cast<void*>(&header), bytes.data(), sizeof header);
        bytes.remove_prefix(sizeof header);
    }
    const std::size_t hullBytes = header.HullCorners * sizeof(glm::vec2);
    // At least one byte must remain for the halved picture: with 4 corners of 8 bytes and a WebP
    // of 1000, more than 1032 bytes must follow the header.
    if (header.Mark != SpriteFileMark || header.HullCorners > HullSides ||
        bytes.size() <= hullBytes + header.WebpBytes || header.Resolution.x <= 0 || header.Resolution.y <= 0)
        throw std::runtime_error("Not a baked picture");

    SpriteFile file{header.Shape, header.Resolution, std::vector<glm::vec2>(header.HullCorners),
                    std::string(bytes.substr(hullBytes, header.WebpBytes)),
                    std::string(bytes.substr(hullBytes + header.WebpBytes))};
    std::copy_n(bytes.data(), hullBytes, reinterpret_cast<char*>(file.Hull.data()));
    return file;
}

std::string SpriteFile::Encode() const
{
    const SpriteFileHeader header{SpriteFileMark, Shape, Resolution, static_cast<std::uint32_t>(Hull.size()),
                                  static_cast<std::uint32_t>(Webp.size())};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(Hull.data()), Hull.size() * sizeof(glm::vec2));
    return bytes + Webp + HalvedWebp;
}

} // namespace engine
