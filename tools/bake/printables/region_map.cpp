/*
 * Finds out which region of a drawing every dot of a page belongs to, by letting the SVG renderer
 * do the geometry. RegionPainter rewrites the markup so that shapes are painted flat in a colour
 * that encodes the number of their region, and MapRegions rasterises the result and translates the
 * colours back into numbers. Painter and reader must therefore agree on CodeOf, and nothing may
 * soften or mix the colours in between. The painter does all its work in its constructor; Markup
 * and Regions then hand out the outcome.
 */
#include "bake/printables/region_map.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <unordered_map>

namespace bake {
namespace {

using Region = RegionMap::Region;

constexpr double LeastSolidOpacity = 0.85;
/// In ink widths. A narrower stroke has no room for a crayon between two outlines.
constexpr double NarrowestHollowStroke = 3.4;
/// In the pixels of its own picture. A narrower stroke is meant as a line, however much it is enlarged.
constexpr double NarrowestLimb = 8;
/// The brightest channel of a fill that prints as black.
constexpr int BrightestInk = 0x50;

/// The colour that stands for a region. They lie far apart, so that a mixture of two is hardly ever a third.
uint32_t CodeOf(size_t region)
{
    // Multiplying by an odd number modulo 2^24 is one-to-one, so no two regions below 2^24 share a
    // colour. Region 1 gets #9e3779 and region 2 gets #3c6ef2; bits lost to overflow lie above the
    // 24 that are kept.
    constexpr uint32_t OddScatter = 0x9e3779;
    return static_cast<uint32_t>(region) * OddScatter & 0xffffff;
}

std::string PaintOf(size_t region)
{
    return fmt::format("#{:06x}", CodeOf(region));
}

bool IsDarkPaint(const std::string& paint)
{
    // "#333" has a brightest channel of 3 * 0x11 = 51, which is dark, and "#555" has 85, which is
    // not. A colour name or a `url(...)` does not match the pattern and counts as not dark.
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    const bool isShort = paint.size() == 4;
    if (std::sscanf(paint.c_str(), isShort ? "#%1x%1x%1x" : "#%2x%2x%2x", &red, &green, &blue) != 3)
        return false;
    return std::max({red, green, blue}) * (isShort ? 0x11 : 1) <= BrightestInk;
}

/// By how much a `transform` attribute enlarges lengths.
double EnlargementOf(std::string transform)
{
    std::ranges::replace_if(
        transform, [](char letter) { return letter == '(' || letter == ','; }, ' ');
    // Lengths grow by the square root of what areas grow by, which gives one figure even for
    // uneven scaling. "translate(5 5) scale(2)" gives an area of 4 and so 2, while "scale(2 0.5)"
    // gives 1. Moves and rotations leave areas alone and are passed over, and an empty text gives
    // 1.
    double area = 1;
    std::istringstream steps(transform);
    for (std::string step; std::getline(steps, step, ')');) {
        std::istringstream words(step);
        std::string name;
        words >> name;
        const std::vector<double> values(std::istream_iterator<double>(words), {});
        if (name == "scale" && !values.empty())
            area *= values.front() * values.back();
        else if (name == "matrix" && values.size() == 6)
            area *= values[0] * values[3] - values[1] * values[2];
    }
    return std::sqrt(std::abs(area));
}

/// What an element inherits from those around it.
struct Brush {
    // Also the mark of a shape that was given no fill: PaintShape compares with this very text, so
    // an explicit "#000" is treated in the same way.
    std::string Fill = "#000";
    std::string Stroke = "none";
    double StrokeWidth = 1;
    double Opacity = 1;
    double FillOpacity = 1;
    double StrokeOpacity = 1;
    // Dots of the page for one unit of length in the element's own coordinates, with the
    // transforms around it taken in.
    double DotsPerPixel = 1;

    Brush Within(pugi::xml_node element) const
    {
        // A missing attribute takes the value from outside, and a present one replaces it. Opacity
        // is multiplied instead, because a group's opacity fades what its children have already
        // faded.
        return {.Fill = element.attribute("fill").as_string(Fill.c_str()),
                .Stroke = element.attribute("stroke").as_string(Stroke.c_str()),
                .StrokeWidth = element.attribute("stroke-width").as_double(StrokeWidth),
                .Opacity = Opacity * element.attribute("opacity").as_double(1),
                .FillOpacity = element.attribute("fill-opacity").as_double(FillOpacity),
                .StrokeOpacity = element.attribute("stroke-opacity").as_double(StrokeOpacity),
                .DotsPerPixel = DotsPerPixel * EnlargementOf(element.attribute("transform").value())};
    }
};

/// Rewrites a drawing so that each of its shapes is painted, flat, in the colour of its region.
class RegionPainter {
public:
    RegionPainter(const Cutout& drawing, double resolution, double inkWidth) : _inkWidth(inkWidth)
    {
        _source.load_string(drawing.Markup().c_str());
        // The table must be complete before painting starts, as a reference may point to an
        // element further on.
        for (const pugi::xpath_node& found : _source.select_nodes("//*[@id]"))
            _ids[found.node().attribute("id").value()] = found.node();
        _definitions = _painted.append_copy(_source.child("defs"));

        pugi::xml_node page = _painted.append_child("g");
        // Without smoothing, a dot at an edge has the exact colour of one region, which is what
        // MapRegions can look up.
        page.append_attribute("shape-rendering") = "crispEdges";
        const Brush brush = Brush{.DotsPerPixel = resolution}.Within(_source.child("g"));
        for (const pugi::xml_node figure : _source.child("g").children()) {
            // Each child of the outer group is a figure with all that it holds. LineArt draws a
            // heavier line between two figures than inside one.
            ++_figure;
            Paint(figure, brush, page);
        }
    }

    std::string Markup() const
    {
        std::ostringstream markup;
        _painted.print(markup, "", pugi::format_raw);
        return markup.str();
    }

    const std::vector<RegionMap::Traits>& Regions() const { return _regions; }

private:
    void Paint(pugi::xml_node element, const Brush& inherited, pugi::xml_node into)
    {
        if (element.type() != pugi::node_element)
            return;
        const std::string_view name = element.name();
        const Brush brush = inherited.Within(element);
        if (name == "g") {
            const pugi::xml_node group = CopyGeometry(element, "g", into);
            for (const pugi::xml_node child : element.children())
                Paint(child, brush, group);
        } else if (name == "use") {
            // Each use is a shape of its own, so what it refers to is written out.
            pugi::xml_node shifted = CopyGeometry(element, "g", into).append_child("g");
            const std::string shift =
                fmt::format("translate({} {})", element.attribute("x").as_double(), element.attribute("y").as_double());
            // The shift has a group of its own inside the copy, so that the transform of the
            // `<use>` applies outside its x and y, as SVG has it. A reference that is not found
            // gives an empty node, for which Paint does nothing.
            shifted.append_attribute("transform") = shift.c_str();
            Paint(Referenced(element.attribute("href").value()), brush, shifted);
        } else {
            PaintShape(brush, CopyGeometry(element, element.name(), into));
        }
    }

    // Copies the attributes but not the children. Paint is left out because PaintShape sets it
    // anew, filters and masks because they would alter the colour codes, and ids because a shape
    // that is used twice is written out twice. What remains, such as `d` and `transform`, decides
    // where the shape lies.
    static pugi::xml_node CopyGeometry(pugi::xml_node element, const char* name, pugi::xml_node into)
    {
        static constexpr std::string_view OfPaint[] = {"id",           "href",         "fill",          "stroke",
                                                       "stroke-width", "opacity",      "filter",        "mask",
                                                       "style",        "fill-opacity", "stroke-opacity"};
        pugi::xml_node copy = into.append_child(name);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (std::ranges::find(OfPaint, attribute.name()) == std::end(OfPaint))
                copy.append_copy(attribute);
        }
        return copy;
    }

    void PaintShape(const Brush& brush, pugi::xml_node shape)
    {
        const auto paint = [&shape](const std::string& fill, const std::string& stroke, double strokeWidth) {
            shape.append_attribute("fill") = fill.c_str();
            shape.append_attribute("stroke") = stroke.c_str();
            shape.append_attribute("stroke-width") = strokeWidth;
        };
        const bool isFilled = IsSolid(brush.Fill, brush.Opacity * brush.FillOpacity);
        const bool isStroked = IsSolid(brush.Stroke, brush.Opacity * brush.StrokeOpacity);
        // With ink 11 dots wide the limit is 37.4 dots. At 3.54 dots to a pixel a stroke of 12
        // makes 42.5 and becomes a limb with a region of its own, while one of 10 makes 35.4 and
        // becomes a line.
        const bool isWide = brush.StrokeWidth >= NarrowestLimb &&
                            brush.StrokeWidth * brush.DotsPerPixel >= NarrowestHollowStroke * _inkWidth;

        // Lines that are drawn with a bare path inherit a black fill, which covers nothing.
        const bool isMereStroke = isStroked && (!isFilled || brush.Fill == Brush().Fill);
        if (isMereStroke && isWide) {
            paint("none", PaintOf(RegionFor(brush.Stroke, shape)), brush.StrokeWidth);
        } else if (isMereStroke) {
            // Dividing by the scale makes the line as wide as the ink on the page, whatever width
            // it had and however its groups enlarge it.
            paint("none", PaintOf(RegionMap::Ink), _inkWidth / brush.DotsPerPixel);
        } else if (isFilled) {
            const Region region = RegionFor(brush.Fill, shape);
            // A solid stroke around a filled shape joins the region of the fill, so the region
            // reaches to the stroke's outer edge.
            paint(FillOf(brush.Fill, region), isStroked ? PaintOf(region) : "none", brush.StrokeWidth);
        } else {
            // "none" has to be written down: a shape without a fill is black in SVG, and black is
            // the code of region 0, the ink.
            paint("none", "none", 0);
        }
    }

    /// Neighbours in a group that have the same paint, such as the puffs of a cloud, are meant as one shape.
    Region RegionFor(const std::string& paint, pugi::xml_node shape)
    {
        // The shape must directly follow the last one that came through here, so a line or an
        // unpainted shape in between starts a new region. The figure is compared as well, since
        // two shapes that are figures by themselves are also neighbours on the page.
        if (paint != _lastPaint || shape.previous_sibling() != _lastShape || _regions.back().Figure != _figure)
            _regions.push_back({.Figure = _figure, .IsBlack = IsDarkPaint(paint)});
        _lastPaint = paint;
        _lastShape = shape;
        return static_cast<Region>(_regions.size() - 1);
    }

    static bool IsSolidStop(pugi::xml_node stop)
    {
        return stop.attribute("stop-opacity").as_double(1) >= LeastSolidOpacity;
    }

    bool IsSolid(const std::string& paint, double opacity) const
    {
        // For a plain colour the gradient is an empty node without children, and the opacity
        // decides alone. A gradient with stops needs at least one that is solid.
        const pugi::xml_node gradient = GradientOf(paint);
        return paint != "none" && opacity >= LeastSolidOpacity &&
               (!gradient.first_child() || gradient.find_child(IsSolidStop));
    }

    /// Of a gradient that fades in or out, the faint half becomes a blend.
    std::string FillOf(const std::string& paint, Region region)
    {
        const pugi::xml_node gradient = GradientOf(paint);
        if (!gradient.first_child() || (IsSolidStop(gradient.first_child()) && IsSolidStop(gradient.last_child())))
            return PaintOf(region);
        const std::string id = fmt::format("fading-{}", region);
        pugi::xml_node halves = CopyGeometry(gradient, gradient.name(), _definitions);
        halves.append_attribute("id") = id.c_str();
        // Two stops at the same offset make a sharp edge in the middle instead of a transition, so
        // no mixed colours arise. With a solid first stop and a faint last one, the first half
        // gets the region's colour and the second the blend's.
        for (const pugi::xml_node end : {gradient.first_child(), gradient.last_child()}) {
            pugi::xml_node stop = halves.append_child("stop");
            stop.append_attribute("offset") = 0.5;
            stop.append_attribute("stop-color") = PaintOf(IsSolidStop(end) ? region : RegionMap::Blend).c_str();
        }
        return fmt::format("url(#{})", id);
    }

    pugi::xml_node GradientOf(const std::string& paint) const
    {
        constexpr std::string_view Opening = "url(";
        if (!paint.starts_with(Opening))
            return {};
        // "url(#sky)" gives "#sky", from which Referenced drops the first character to look up
        // "sky".
        return Referenced(paint.substr(Opening.size(), paint.find(')') - Opening.size()));
    }

    pugi::xml_node Referenced(const std::string& href) const
    {
        const auto found = href.empty() ? _ids.end() : _ids.find(href.substr(1));
        return found == _ids.end() ? pugi::xml_node() : found->second;
    }

    const double _inkWidth;
    pugi::xml_document _source;
    pugi::xml_document _painted;
    pugi::xml_node _definitions;
    // Handles into `_source`, which therefore has to stay loaded while shapes are painted.
    // `_definitions` and `_lastShape` are handles into `_painted`.
    std::map<std::string, pugi::xml_node> _ids;
    /// Ink, blend and paper come first.
    std::vector<RegionMap::Traits> _regions{{.IsBlack = true}, {}, {}};
    int _figure = 0;
    std::string _lastPaint;
    pugi::xml_node _lastShape;
};

} // namespace

RegionMap MapRegions(const Cutout& drawing, const SvgBox& frame, double resolution, double inkWidth, const Place& place)
{
    const RegionPainter painter(drawing, resolution, inkWidth);
    engine::Image image = Cutout(painter.Markup(), place).Rasterise(frame, resolution).Image;
    // Turns the rows round so that the dots run from the top of the page, as LineArt expects when
    // it writes them out.
    image.FlipVertically();

    RegionMap map{.Width = image.Width(), .Height = image.Height(), .Dots = {}, .Regions = painter.Regions()};
    std::unordered_map<uint32_t, Region> regions;
    for (size_t region = 0; region < map.Regions.size(); ++region)
        regions[CodeOf(region)] = static_cast<Region>(region);

    // A dot of a mixed colour, which the rim of a clipped shape may have, goes with the one before it.
    Region region = RegionMap::Paper;
    map.Dots.reserve(image.Pixels().size());
    for (const engine::Pixel dot : image.Pixels()) {
        // Where nothing was painted the dot is transparent, and its colour must not be looked up:
        // black would be found as ink.
        if (dot.A == 0)
            region = RegionMap::Paper;
        else if (const auto found = regions.find(dot.R << 16 | dot.G << 8 | dot.B); found != regions.end())
            region = found->second;
        map.Dots.push_back(region);
    }
    return map;
}

} // namespace bake
