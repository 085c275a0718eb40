/*
 * Plans and runs the jobs that turn drawings into sprites. Plan makes a job for each picture in an
 * SVG file, and PlanShared makes one for each Noto prop that the YAML files name, however many of
 * them do. When a job runs, it cuts its picture out, draws it at a suitable resolution and emits
 * it with its size, pivot and slice borders. Since jobs run after planning, each keeps hold of
 * what it needs.
 */
#include "bake/pictures/noto.h"
#include "bake/pictures/svg.h"

#include <algorithm>
#include <cctype>

namespace bake {
namespace {

// Texels to a pixel. The first fills the game's screen exactly; small things get more, as scenes often enlarge them.
constexpr double BackdropResolution = 1.125;
constexpr double SmallPictureResolution = 2.25;
// In square pixels: 800 x 500 still counts as small, 800 x 600 does not.
constexpr double LargestSmallPictureArea = 640 * 640;

/// A prop is still sharp at twice its size.
constexpr double PropResolution = 2.56;

// The picture's own data-resolution wins over the root's, which acts as the default for a whole
// sheet. Only without either does the area of the box decide.
double ResolutionOf(const Svg& svg, pugi::xml_node picture, const SvgBox& box)
{
    for (const pugi::xml_node element : {picture, svg.Root()}) {
        const std::vector<double> given = svg.Numbers(element, "data-resolution", {1});
        if (given.empty())
            continue;
        if (given[0] <= 0)
            throw BakeError(svg.PlaceOf(element), "data-resolution must be above 0");
        return given[0];
    }
    return box.Width * box.Height <= LargestSmallPictureArea ? SmallPictureResolution : BackdropResolution;
}

engine::SliceBorder SliceBorderOf(const Svg& svg, pugi::xml_node picture)
{
    const std::vector<double> pixels = svg.Numbers(picture, "data-slice", {1, 2, 4});
    if (pixels.empty())
        return {};
    // The order is left, top, right, bottom, and shorter lists repeat: "10 20" gives 10 left and
    // right, 20 top and bottom. This works for one, two or four numbers; with three, the bottom
    // would take the left one's value.
    const auto side = [&](size_t index) { return pixels[index % pixels.size()]; };
    const std::optional<SvgBox> frame = svg.FrameOf(picture);
    if (!frame)
        throw BakeError(svg.PlaceOf(picture), "a sliced picture needs a frame: a viewBox, or data-box in a sheet");
    // Opposite borders may meet but not overlap.
    if (std::ranges::min(pixels) < 0 || side(0) + side(2) > frame->Width || side(1) + side(3) > frame->Height)
        throw BakeError(svg.PlaceOf(picture), "the borders of data-slice do not fit in the picture");

    // Borders are stored in units like the sprite's size, so 25 pixels become 0.25.
    const auto units = [&](size_t index) { return static_cast<float>(side(index) / SvgPixelsPerUnit); };
    return {.Left = units(0), .Bottom = units(3), .Right = units(2), .Top = units(1)};
}

void EmitSprite(Work& work, const std::string& assetName, const Raster& raster, const engine::SliceBorder& border)
{
    engine::SpriteShape shape = raster.Shape();
    shape.Border = border;
    work.Emit(assetName + ".sprite", engine::SpriteFile::From(raster.Image, shape).Encode());
}

void BakePicture(const Svg& svg, pugi::xml_node picture, Work& work)
{
    const Cutout cutout = svg.Cut(picture, work);
    const std::optional<SvgBox> frame = svg.FrameOf(picture);
    // A frame fixes the sprite's size, clear margins included. Without one the painted area
    // counts, and that is empty for a drawing that paints nothing.
    const SvgBox box = frame ? *frame : cutout.Bounds();
    if (box.IsEmpty())
        throw BakeError(svg.PlaceOf(picture), "this picture paints nothing");
    const double resolution = ResolutionOf(svg, picture, box);
    // A framed picture is drawn to its exact edges; the other call trims and adds a clear rim.
    const Raster raster = frame ? cutout.Rasterise(*frame, resolution) : cutout.Rasterise(resolution);
    EmitSprite(work, svg.AssetNameOf(picture), raster, SliceBorderOf(svg, picture));
}

void BakeProp(const std::string& name, const Place& namedAt, Work& work)
{
    const Svg svg(NotoProp(name, namedAt, work));
    // The frame can be used unchecked because NotoSet writes a viewBox into every prop. Its 150
    // pixels become 384 texels a side.
    const Raster raster = svg.Cut(svg.Root(), work).Rasterise(*svg.FrameOf(svg.Root()), PropResolution);
    EmitSprite(work, "noto/" + name, raster, {});
}

bool IsInYamlComment(std::string_view text, size_t offset)
{
    // On the first line rfind finds nothing, and npos + 1 wraps round to 0, the start of the text.
    const size_t lineStart = text.rfind('\n', offset) + 1;
    const std::string_view before = text.substr(lineStart, offset - lineStart);
    const size_t hash = before.find("# ");
    // A "#" opens a comment only at the start of a line or after a space. In "a: noto:cat #
    // noto:dog" the cat counts and the dog does not.
    return hash != std::string_view::npos && (hash == 0 || before[hash - 1] == ' ');
}

/// Each prop that a YAML file names, with the offset of its first mention. This runs over every scene on every
/// bake, so it searches the text and does not parse it.
std::map<std::string, size_t> PropsNamedIn(std::string_view text)
{
    // Takes an unsigned char because isalnum is undefined for negative values, which the bytes of
    // non-ASCII letters can be.
    const auto isOfName = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    std::map<std::string, size_t> props;
    for (size_t at = text.find(NotoScheme); at != std::string_view::npos; at = text.find(NotoScheme, at + 1)) {
        const std::string_view rest = text.substr(at + NotoScheme.size());
        // The name ends at the first character that cannot belong to it, such as a quote or a
        // comma.
        const std::string name(rest.begin(), std::ranges::find_if_not(rest, isOfName));
        if (!name.empty() && !IsInYamlComment(text, at))
            props.emplace(name, at);
    }
    return props;
}

/// Makes a sprite of every SVG picture, and of every Noto prop that a YAML file names.
class PictureBaker : public Baker {
public:
    std::vector<std::string> Code() const override
    {
        return {"tools/bake/pictures/", "src/engine/render/sprite_file", "src/engine/render/image"};
    }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Extension() == ".svg" ? Claim::ByExtension : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        // Shared by all jobs of the file. A picture is only a handle into this document, so each
        // job must keep the document alive after Plan has returned.
        const auto svg = std::make_shared<const Svg>(file);
        std::set<std::string> names;
        for (const pugi::xml_node picture : svg->Pictures()) {
            const std::string id = picture.attribute("id").value();
            // The id names both the job and the picture in its sheet, so two alike could not be
            // told apart.
            if (!names.insert(id).second)
                throw BakeError(svg->PlaceOf(picture), "this sheet has a picture '" + id + "' already");
            // The menu shows an episode's picture before that episode has been downloaded.
            const std::string bundle(svg->IsEpisodePicture() ? CommonBundle : "");
            jobs.push_back({.Source = &file,
                            .Line = svg->PlaceOf(picture).Line,
                            .Name = id,
                            .Bundle = bundle,
                            .Run = [svg, picture](Work& work) { BakePicture(*svg, picture, work); }});
        }
    }

    void PlanShared(const Sources& sources, std::vector<Job>& jobs) override
    {
        // Keyed by name, so a prop named in many files is still baked once.
        std::map<std::string, Job> props;
        for (const SourceFile& file : sources.All()) {
            if (file.Extension() != ".yaml")
                continue;
            for (const auto& [name, offset] : PropsNamedIn(file.Text)) {
                // A prop ships, in the common bundle, unless only the tests' examples name it.
                Job& job = props[name];
                // A job made for an example gives way to any later file that names the prop, while
                // a job for the common bundle stays. A prop named in examples/a.yaml and then in
                // scenes/b.yaml therefore ends up in the common bundle, with its place in
                // scenes/b.yaml.
                if (!job.Source || job.Bundle == ExamplesBundle)
                    job = PropJob(name, file, offset);
            }
        }
        for (auto& [name, job] : props)
            jobs.push_back(std::move(job));
    }

private:
    // The job copies name and place, as the map they come from is gone when it runs. An unknown
    // prop is thus reported where the YAML file names it.
    static Job PropJob(const std::string& name, const SourceFile& file, size_t offset)
    {
        const Place place = file.AtOffset(offset);
        return {.Source = &file,
                .Line = place.Line,
                .Name = std::string(NotoScheme) + name,
                .Excerpt = name,
                .Bundle = std::string(file.Bundle() == ExamplesBundle ? ExamplesBundle : CommonBundle),
                .Run = [name, place](Work& work) { BakeProp(name, place, work); }};
    }
};

REGISTER_BAKER(PictureBaker);

} // namespace
} // namespace bake
