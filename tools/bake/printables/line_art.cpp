#include "bake/printables/line_art.h"

#include "bake/printables/region_map.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double SheetMillimetres = 210;

// In dots. A figure's outline is 1.4 mm wide, and a line inside it 0.9 mm.
constexpr int OutlineRadius = 8;
constexpr int DetailRadius = 5;
/// What printers leave blank, and a little more.
constexpr int BorderMargin = 130;
constexpr int BorderCornerRadius = 110;
/// A patch that is on average narrower than this would be filled by its own outline.
constexpr double NarrowestPatch = 13;

/// Calls `visit` with the indices of every two dots that lie side by side or one above the other.
template <class Visit>
void ForEachNeighbours(const RegionMap& map, Visit visit)
{
    for (int y = 0; y + 1 < map.Height; ++y) {
        for (int x = 0; x + 1 < map.Width; ++x) {
            const int dot = y * map.Width + x;
            visit(dot, dot + 1);
            visit(dot, dot + map.Width);
        }
    }
}

/// Makes a region of all that lies outside the border, which closes whatever runs off the page.
void AddBorder(RegionMap& map)
{
    const auto outside = static_cast<RegionMap::Region>(map.Regions.size());
    map.Regions.push_back({.Figure = -1});
    const auto beyondCorner = [](int place, int length) {
        return std::max(BorderMargin + BorderCornerRadius - std::min(place, length - 1 - place), 0);
    };
    for (int y = 0; y < map.Height; ++y) {
        for (int x = 0; x < map.Width; ++x) {
            const int across = beyondCorner(x, map.Width);
            const int down = beyondCorner(y, map.Height);
            if (across * across + down * down > BorderCornerRadius * BorderCornerRadius)
                map.Dots[y * map.Width + x] = outside;
        }
    }
}

/// Lets the regions on both sides of an ink stroke grow together beneath it, so that an outline along which the stroke
/// runs has no gap.
void DissolveInk(RegionMap& map)
{
    std::vector<std::pair<int, RegionMap::Region>> front;
    ForEachNeighbours(map, [&](int dot, int next) {
        if (map.Dots[dot] == RegionMap::Ink && map.Dots[next] != RegionMap::Ink)
            front.emplace_back(dot, map.Dots[next]);
        else if (map.Dots[next] == RegionMap::Ink && map.Dots[dot] != RegionMap::Ink)
            front.emplace_back(next, map.Dots[dot]);
    });
    for (size_t index = 0; index < front.size(); ++index) {
        const auto [dot, region] = front[index];
        if (map.Dots[dot] != RegionMap::Ink)
            continue;
        map.Dots[dot] = region;
        for (const int next : {dot - 1, dot + 1, dot - map.Width, dot + map.Width})
            front.emplace_back(next, region);
    }
}

/// Connected dots of one region.
struct Patch {
    std::vector<int> Dots;
    /// The length of its boundary with each of the regions around it.
    std::map<RegionMap::Region, int> Boundaries;
};

Patch FloodPatch(const RegionMap& map, int start, std::vector<uint8_t>& isVisited)
{
    Patch patch{.Dots = {start}, .Boundaries = {}};
    isVisited[start] = true;
    for (size_t index = 0; index < patch.Dots.size(); ++index) {
        const int dot = patch.Dots[index];
        // The margin goes all round, so a step from one row into the next stays inside it.
        for (const int next : {dot - 1, dot + 1, dot - map.Width, dot + map.Width}) {
            if (next < 0 || next >= std::ssize(map.Dots))
                continue;
            if (map.Dots[next] != map.Dots[start])
                ++patch.Boundaries[map.Dots[next]];
            else if (!std::exchange(isVisited[next], true))
                patch.Dots.push_back(next);
        }
    }
    return patch;
}

/// Gives rims of shading, and specks, to the region of the same figure that they touch most. A gleam in a pupil
/// touches only black, and stays.
void AbsorbSlivers(RegionMap& map)
{
    std::vector<uint8_t> isVisited(map.Dots.size());
    for (int start = 0; start < std::ssize(map.Dots); ++start) {
        const RegionMap::Region region = map.Dots[start];
        if (isVisited[start] || region == RegionMap::Blend || map.At(start).IsBlack)
            continue;
        Patch patch = FloodPatch(map, start, isVisited);
        std::erase_if(patch.Boundaries, [&](const auto& boundary) { return map.Regions[boundary.first].IsBlack; });
        int perimeter = 0;
        for (const auto& [neighbour, length] : patch.Boundaries)
            perimeter += length;
        if (2.0 * static_cast<double>(patch.Dots.size()) >= NarrowestPatch * perimeter)
            continue;

        std::erase_if(patch.Boundaries, [&](const auto& boundary) {
            return map.Regions[boundary.first].Figure != map.Regions[region].Figure;
        });
        const auto longest = std::ranges::max_element(patch.Boundaries, {}, [](const auto& it) { return it.second; });
        if (longest == patch.Boundaries.end())
            continue;
        for (const int dot : patch.Dots)
            map.Dots[dot] = longest->first;
    }
}

} // namespace

LineArt::LineArt(const Cutout& drawing, const Place& place)
{
    const double resolution = SheetMillimetres / MillimetresPerInch * DotsPerInch / Frame.Width;
    RegionMap map = MapRegions(drawing, Frame, resolution, 2 * DetailRadius + 1, place);
    AddBorder(map);

    _width = map.Width;
    _height = map.Height;
    _dots.resize(map.Dots.size());
    std::ranges::transform(map.Dots, _dots.begin(),
                           [&](RegionMap::Region region) { return map.Regions[region].IsBlack; });

    DissolveInk(map);
    AbsorbSlivers(map);
    ForEachNeighbours(map, [&](int dot, int next) {
        if (map.Dots[dot] == map.Dots[next] || map.Dots[dot] == RegionMap::Blend || map.Dots[next] == RegionMap::Blend)
            return;
        if (map.At(dot).Figure != map.At(next).Figure)
            Dab(dot % _width, dot / _width, OutlineRadius);
        else if (!map.At(dot).IsBlack && !map.At(next).IsBlack)
            Dab(dot % _width, dot / _width, DetailRadius);
    });
}

/// The margin is wider than any line, so a dab never leaves the sheet.
void LineArt::Dab(int x, int y, int radius)
{
    for (int down = -radius; down <= radius; ++down) {
        const auto reach = static_cast<int>(std::sqrt(radius * (radius + 1) - down * down));
        std::fill_n(&_dots[(y + down) * _width + x - reach], 2 * reach + 1, 1);
    }
}

std::string LineArt::EncodePng() const
{
    std::string file;
    const auto append = [](png_structp png, png_bytep bytes, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), count);
    };
    const auto dotsPerMetre = static_cast<png_uint_32>(std::lround(DotsPerInch * 1000 / MillimetresPerInch));

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &file, append, nullptr);
    png_set_IHDR(png, info, _width, _height, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, dotsPerMetre, dotsPerMetre, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_set_packing(png);
    std::vector<uint8_t> row(_width);
    for (int y = 0; y < _height; ++y) {
        std::ranges::transform(std::span(_dots).subspan(y * row.size(), row.size()), row.begin(), std::logical_not());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

engine::Image LineArt::Reduced(int width) const
{
    constexpr engine::Pixel Black{0, 0, 0, 255};
    constexpr engine::Pixel White{255, 255, 255, 255};
    engine::Image image(_width, _height);
    std::ranges::transform(_dots, image.Pixels().begin(), [&](uint8_t isBlack) { return isBlack ? Black : White; });
    while (image.Width() >= 2 * width)
        image = image.Halved();
    image.FlipVertically();
    return image.Resized(width, width * _height / _width);
}

} // namespace bake
