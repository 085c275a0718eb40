/*
 * Draws the pictures of several SVG files or noto names as a grid of captioned cells on one white
 * page. For each subject a source file is made and parsed, and its pictures are cut and collected
 * with a name and a box; the grid is sized once their number is known. Each cell is then composed
 * as SVG markup, rasterised by itself and pasted into its place. One Work serves all the subjects.
 */
#include "bake/preview.h"

#include "bake/framework/files.h"
#include "bake/pictures/noto.h"
#include "bake/pictures/svg.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace bake {
namespace {

constexpr double PageWidth = 1600;
constexpr double CellMargin = 10;
constexpr double CaptionHeight = 24;
constexpr double TallestCell = 900;
constexpr double LargestZoom = 2;
constexpr engine::Pixel PageColour{255, 255, 255, 255};

struct PreviewedPicture {
    std::string Name;
    Cutout Drawing;
    SvgBox Box;
};

/// A file that is a source goes by its name among them, so that it finds the pictures beside it.
SourceFile SourceAt(const std::string& path, const Sources& sources)
{
    // The path is made absolute and rid of "." and ".." because it is compared by its ending. The
    // slash put before the source's path keeps "big-tree.svg" from passing for "tree.svg".
    const std::string absolute = std::filesystem::absolute(path).lexically_normal();
    const auto known = std::ranges::find_if(
        sources.All(), [&](const SourceFile& file) { return absolute.ends_with("/" + file.Path); });
    const std::string name =
        known == sources.All().end() ? std::filesystem::path(path).filename().string() : known->Name;
    return {.Name = name, .Path = path, .Text = ReadFile(path), .Hash = {}};
}

void AddPictures(const SourceFile& file, Work& work, std::vector<PreviewedPicture>& pictures)
{
    const Svg svg(file);
    for (const pugi::xml_node picture : svg.Pictures()) {
        const Cutout drawing = svg.Cut(picture, work);
        const std::optional<SvgBox> frame = svg.FrameOf(picture);
        // The author's frame wins over the painted bounds. FrameOf has already refused an empty
        // frame, so the check below catches pictures without one.
        const SvgBox box = frame ? *frame : drawing.Bounds();
        if (box.IsEmpty())
            throw BakeError(svg.PlaceOf(picture), "this picture paints nothing");
        pictures.push_back({std::filesystem::path(svg.AssetNameOf(picture)).filename(), drawing, box});
    }
}

engine::Image DrawCell(const PreviewedPicture& picture, double width, double height)
{
    const SvgBox& box = picture.Box;
    const double roomX = width - 2 * CellMargin;
    const double roomY = height - 2 * CellMargin - CaptionHeight;
    // In a cell of 533 by 399 the room is 513 by 355. A box of 100 by 200 gets a zoom of 1.775,
    // and one of 50 by 50 stops at 2.
    const double zoom = std::min({roomX / box.Width, roomY / box.Height, LargestZoom});
    const double left = (width - box.Width * zoom) / 2;
    // Pictures stand on a common line just above the caption, however low they are.
    const double top = CellMargin + roomY - box.Height * zoom;

    std::string markup = fmt::format(
        R"svg(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{4} {5} {6} {7}">)svg"
        R"svg(<rect x="{4}" y="{5}" width="{6}" height="{7}" fill="#c9d6df"/>{8}</svg>)svg",
        left, top, box.Width * zoom, box.Height * zoom, box.X, box.Y, box.Width, box.Height, picture.Drawing.Markup());
    // The cross marks where the drawing's origin lands. It is outside the nested `<svg>`, so it is
    // neither scaled nor clipped to the frame.
    markup += fmt::format(R"(<path d="M{} {}m-7 0h14m-7-7v14" stroke="#e0004d" stroke-width="1.5"/>)",
                          left - box.X * zoom, top - box.Y * zoom);
    markup += fmt::format(R"(<text x="{}" y="{}" font-family="Andika" font-size="15" text-anchor="middle">)"
                          R"(<![CDATA[{}  {:.1f} x {:.1f}]]></text>)",
                          width / 2, height - CellMargin - 4, picture.Name, box.Width / SvgPixelsPerUnit,
                          box.Height / SvgPixelsPerUnit);
    const Cutout cell(fmt::format(R"(<rect width="{}" height="{}" fill="#fff"/>{})", width, height, markup),
                      {picture.Name});
    return cell.Rasterise({0, 0, width, height}, 1).Image;
}

} // namespace

engine::Image PreviewPictures(const std::vector<std::string>& subjects, const Sources& sources)
{
    Work work(sources);
    std::vector<PreviewedPicture> pictures;
    for (const std::string& subject : subjects) {
        if (subject.starts_with(NotoScheme))
            AddPictures(NotoProp(subject.substr(NotoScheme.size()), {subject}, work), work, pictures);
        else
            AddPictures(SourceAt(subject, sources), work, pictures);
    }
    if (pictures.empty())
        throw BakeError({subjects.front()}, "this sheet has no pictures");

    const int count = static_cast<int>(pictures.size());
    // Five pictures give 3 columns and 2 rows, with cells of 533 by 399 pixels. The height limit
    // matters for a single picture, whose cell would otherwise be 1200 high.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = static_cast<int>(PageWidth / columns);
    const int cellHeight = static_cast<int>(std::min(cellWidth * 0.75, TallestCell));

    engine::Image page(columns * cellWidth, rows * cellHeight, PageColour);
    for (int index = 0; index < count; ++index) {
        const engine::Image cell = DrawCell(pictures[static_cast<size_t>(index)], cellWidth, cellHeight);
        // The first row gets the highest y and the last row y 0, so the grid is filled from the
        // far end of the y axis.
        page.Paste(cell, index % columns * cellWidth, (rows - 1 - index / columns) * cellHeight);
    }
    return page;
}

} // namespace bake
