/*
 * Parses one SVG source and answers questions about it: which elements are pictures, what their
 * assets are called, what frame they have, and where an element stands in the text, for error
 * messages. The constructor parses, checks the root and walks the tree to fill the table of ids
 * and the list of style sheets, which the const methods then read. Elements travel as light
 * pugixml handles into the document that the object owns, so a handle must not be used after its
 * Svg is gone.
 */
#include "bake/pictures/svg.h"

#include "bake/pictures/cutter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace bake {
namespace {

// Keeps definitions out of a sheet's pictures: a `<linearGradient>` with an id is there to be
// referred to, not to be baked.
bool IsDrawnElement(pugi::xml_node element)
{
    static constexpr std::array<std::string_view, 11> Names = {
        "g", "use", "image", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"};
    return std::ranges::find(Names, element.name()) != Names.end();
}

} // namespace

// The document is on the heap, so the handles in `_ids` and `_styleSheets` stay valid if the Svg
// is moved.
Svg::Svg(const SourceFile& file) : _file(&file), _document(std::make_unique<pugi::xml_document>())
{
    const pugi::xml_parse_result parsed = _document->load_buffer(file.Text.data(), file.Text.size());
    if (!parsed)
        throw BakeError(file.AtOffset(static_cast<size_t>(parsed.offset)), parsed.description());
    if (std::string_view(Root().name()) != "svg")
        throw BakeError(PlaceOf(Root()), "the outermost element must be <svg>");
    Index(Root());
}

void Svg::Index(pugi::xml_node element)
{
    // `emplace` leaves an existing entry alone, so of two elements with one id the earlier in the
    // document wins.
    if (const pugi::xml_attribute id = element.attribute("id"))
        _ids.emplace(id.value(), element);
    if (std::string_view(element.name()) == "style")
        _styleSheets.push_back(element);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // pugixml accepts a repeated attribute but looks up the first of that name, so a handle
        // that differs from the one looked up is a repeat.
        if (element.attribute(attribute.name()) != attribute)
            throw BakeError(PlaceOf(element), fmt::format("the attribute '{}' is given twice", attribute.name()));
    }
    for (const pugi::xml_node child : element.children())
        Index(child);
}

Place Svg::PlaceOf(pugi::xml_node element) const
{
    const ptrdiff_t offset = element.offset_debug();
    return offset < 0 ? _file->At() : _file->AtOffset(static_cast<size_t>(offset));
}

pugi::xml_node Svg::Find(const std::string& id) const
{
    const auto found = _ids.find(id);
    return found == _ids.end() ? pugi::xml_node() : found->second;
}

std::vector<double> Svg::Numbers(pugi::xml_node element, const char* attribute,
                                 std::initializer_list<size_t> counts) const
{
    if (!element.attribute(attribute))
        return {};
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<double> numbers;
    for (double number = 0; words >> number;)
        numbers.push_back(number);
    // The loop ends in a failed read either way, but at the end of the text only if all of it was
    // numbers: "0 0 10px" stops short of it.
    if (!words.eof() || std::ranges::find(counts, numbers.size()) == counts.end())
        throw BakeError(PlaceOf(element), fmt::format("{} takes {} number(s)", attribute, fmt::join(counts, " or ")));
    return numbers;
}

Cutout Svg::Cut(pugi::xml_node element, Work& work, const CutOptions& options) const
{
    return {CutMarkup(*this, element, work, options), PlaceOf(element)};
}

bool Svg::IsSheet() const
{
    // `empty()` tells that the attribute is missing, not that its value is blank, so
    // `data-sheet=""` also makes a sheet.
    return !Root().attribute("data-sheet").empty();
}

std::vector<pugi::xml_node> Svg::Pictures() const
{
    if (!IsSheet())
        return {Root()};
    std::vector<pugi::xml_node> pictures;
    for (const pugi::xml_node child : Root().children()) {
        if (IsPictureOfSheet(child))
            pictures.push_back(child);
    }
    return pictures;
}

bool Svg::IsPictureOfSheet(pugi::xml_node element) const
{
    return IsSheet() && element.parent() == Root() && element.attribute("id") && IsDrawnElement(element);
}

std::string Svg::AssetNameOf(pugi::xml_node picture) const
{
    if (IsEpisodePicture())
        return fmt::format("{}/{}", EpisodePicturesFolder, Root().attribute("data-episode").value());
    if (picture == Root())
        return _file->AssetName();
    return fmt::format("{}/{}", _file->AssetName(), picture.attribute("id").value());
}

std::optional<SvgBox> Svg::FrameOf(pugi::xml_node picture) const
{
    const std::vector<double> numbers = Numbers(picture, picture == Root() ? "viewBox" : "data-box", {4});
    if (numbers.empty())
        return std::nullopt;
    const SvgBox frame{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (frame.IsEmpty())
        throw BakeError(PlaceOf(picture), "a frame is \"x y width height\", with a width and a height above 0");
    return frame;
}

} // namespace bake
