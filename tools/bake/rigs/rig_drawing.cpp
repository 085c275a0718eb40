/*
 * Cuts an SVG drawing into named parts, pieces in painting order, and the pictures of those pieces
 * in each colouring. DrawingCutter walks the elements and hands down what they inherit in a
 * DrawnPiece. The first walk, in the drawing's own colours, settles the parts and pieces; later
 * walks, over recoloured text, only add pictures by position, so a recolouring must leave the
 * elements as they are. Shared options are copied last, when the pieces have all their pictures.
 */
#include "bake/rigs/rig_drawing.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <fmt/core.h>

namespace bake {
namespace {

using engine::Data;
using ColorSwaps = std::map<std::string, std::string>;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

// What is not listed, such as `defs` or `title`, is passed over with all that is in it, ids
// included.
bool Paints(pugi::xml_node node)
{
    return IsOneOf(node.name(),
                   {"g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "use", "image", "text"});
}

bool IsMarkedForRig(pugi::xml_node node)
{
    return std::ranges::any_of(node.attributes(), [](pugi::xml_attribute attribute) {
        const std::string_view name = attribute.name();
        return name == "id" || name.starts_with("data-");
    });
}

bool IsOrHoldsMarked(pugi::xml_node node)
{
    return Paints(node) && (IsMarkedForRig(node) || std::ranges::any_of(node.children(), IsOrHoldsMarked));
}

/// Walks one colouring of the drawing.
class DrawingCutter {
public:
    DrawingCutter(const Svg& svg, Work& work) : _svg(svg), _work(work)
    {
        const Place top = svg.PlaceOf(svg.Root());
        Parts.push_back({.Name = RigDrawing::RootName, .At = top, .Pivot = glm::vec2(0)});
        VisitChildren(svg.Root(), {.At = top, .Part = RigDrawing::RootName, .Bone = RigDrawing::RootName});
    }

    std::vector<DrawnPart> Parts;
    std::vector<DrawnPiece> Pieces;
    /// For each piece; empty for a marker.
    std::vector<std::optional<Cutout>> Cutouts;

private:
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& reason) const
    {
        throw BakeError(_svg.PlaceOf(node), reason);
    }

    // The name must be in Parts already. The reference holds until Parts grows.
    DrawnPart& PartNamed(const std::string& name) { return *std::ranges::find(Parts, name, &DrawnPart::Name); }

    void AddPiece(const DrawnPiece& piece, std::optional<Cutout> cutout)
    {
        Pieces.push_back(piece);
        Cutouts.push_back(std::move(cutout));
    }

    // Neighbours without marks become one piece. Two plain paths, a marked group and another path
    // give a piece of two paths, the pieces of the group, and a piece of one path, which keeps the
    // painting order.
    void VisitChildren(pugi::xml_node group, const DrawnPiece& around)
    {
        std::set<pugi::xml_node> run;
        const auto endRun = [&] {
            // Only the group's own children are told apart. Any other node is let through, so that
            // a kept child keeps its contents.
            const auto isInRun = [&](pugi::xml_node node) { return node.parent() != group || run.contains(node); };
            if (!run.empty())
                AddPiece(around, _svg.Cut(group, _work, {.Keep = isInRun}));
            run.clear();
        };
        for (const pugi::xml_node child : group.children()) {
            if (IsOrHoldsMarked(child)) {
                endRun();
                Visit(child, around);
            } else if (Paints(child))
                run.insert(child);
        }
        endRun();
    }

    // `piece` is a copy, so what an element sets holds for itself and its contents, and not for
    // its siblings.
    void Visit(pugi::xml_node node, DrawnPiece piece)
    {
        CheckAttributes(node);
        piece.At = _svg.PlaceOf(node);
        if (const pugi::xml_attribute skins = node.attribute("data-skin"))
            piece.Needs.push_back(SplitTrimmed(skins.value(), ','));
        for (const std::string& skin : SplitTrimmed(node.attribute("data-unless").value(), ','))
            piece.Unless.push_back(skin);
        // The option comes before the id: an element with both is an option of the part around it,
        // and begins a new part within that option.
        if (node.attribute("data-option"))
            BeginOption(node, piece);

        if (node.attribute("id"))
            BeginPart(node, piece);
        else if (const pugi::xml_attribute parent = node.attribute("data-parent"))
            piece.Bone = parent.value();

        if (std::string_view(node.name()) == "g")
            VisitChildren(node, piece);
        else
            AddPiece(piece, _svg.Cut(node, _work));
    }

    void CheckAttributes(pugi::xml_node node) const
    {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (!name.starts_with("data-") || IsOneOf(name, {"data-parent", "data-option", "data-skin", "data-unless"}))
                continue;
            if (!IsOneOf(name, {"data-pivot", "data-joints", "data-upright", "data-show", "data-options"}))
                Fail(node, fmt::format("a rig's drawing has no attribute '{}'", name));
            if (!node.attribute("id"))
                Fail(node, fmt::format("'{}' is for parts, and a part needs an id", name));
        }
    }

    void BeginOption(pugi::xml_node node, DrawnPiece& piece)
    {
        // BeginPart clears the option, so a part inside an option can have options of its own.
        if (!piece.Option.empty() || piece.Part == RigDrawing::RootName)
            Fail(node, "an option must be in a part, and not in another option of that part");
        piece.Option = node.attribute("data-option").value();
        std::vector<std::string>& options = PartNamed(piece.Part).Options;
        if (std::ranges::find(options, piece.Option) == options.end())
            options.push_back(piece.Option);
    }

    /// The bone that a part rides on when it names none.
    std::string CarrierIn(const DrawnPiece& around)
    {
        if (around.Bone != around.Part)
            return around.Bone;
        // An empty name leaves the choice to the `parents` rules.
        if (around.Part == RigDrawing::RootName)
            return "";
        // A hand drawn in an arm with the joints `arm_2` and `arm_3` rides on `arm_3`.
        const std::vector<std::string>& joints = PartNamed(around.Part).Joints;
        return joints.empty() ? around.Part : joints.back();
    }

    void BeginPart(pugi::xml_node node, DrawnPiece& piece)
    {
        DrawnPart part{
            .Name = node.attribute("id").value(),
            .At = piece.At,
            .Parent = node.attribute("data-parent").as_string(CarrierIn(piece).c_str()),
            .Container = piece.Part,
            .ContainerOption = piece.Option,
            .IsUpright = !node.attribute("data-upright").empty(),
            .Show = node.attribute("data-show").value(),
            .OptionsOf = node.attribute("data-options").value(),
        };
        if (const std::vector<double> pivot = _svg.Numbers(node, "data-pivot", {2}); !pivot.empty())
            part.Pivot = FromDrawing(pivot[0], pivot[1]);
        Parts.push_back(part);
        for (const std::string& joint : SplitTrimmed(node.attribute("data-joints").value(), ','))
            AddJoint(node, part.Name, joint);

        piece.Part = piece.Bone = part.Name;
        piece.Option.clear();
        // This marker comes before all else in the part, even if nothing is drawn there, and shows
        // ShareOptions where to insert.
        AddPiece({.At = piece.At, .Part = part.Name, .Bone = part.Name}, std::nullopt);
    }

    void AddJoint(pugi::xml_node node, const std::string& limbName, const std::string& text)
    {
        DrawnPart& limb = PartNamed(limbName);
        // The limb is its own first bone, so the first unnamed joint of `arm` is `arm_2` and the
        // next `arm_3`.
        DrawnPart joint{.Name = fmt::format("{}_{}", limbName, limb.Joints.size() + 2),
                        .At = limb.At,
                        .Parent = limb.Joints.empty() ? limbName : limb.Joints.back(),
                        .Container = limbName};
        std::istringstream words(text);
        if (std::isalpha(static_cast<unsigned char>(text.front())))
            words >> joint.Name;
        double x = 0;
        double y = 0;
        // Reading `y` must run into the end of the text: `10 20` does, while `10 20 5` leaves
        // something over and fails.
        if (!(words >> x >> y) || !words.eof())
            Fail(node, fmt::format("a joint is \"x y\" or \"name x y\", not \"{}\"", text));
        joint.Pivot = FromDrawing(x, y);
        if (!limb.Pivot || joint.Pivot == PartNamed(joint.Parent).Pivot)
            Fail(node, "a part with joints needs a pivot, and each joint a place of its own");
        limb.Joints.push_back(joint.Name);
        // Comes last, since growing Parts can invalidate `limb`.
        Parts.push_back(joint);
    }

    const Svg& _svg;
    Work& _work;
};

std::string Lowered(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// The swaps of a skin, and under them those of the skins that it comes with.
void GatherSwaps(const RigSource& source, const Data& skin, ColorSwaps& swaps, std::set<const Data*>& seen)
{
    // A skin already seen adds nothing new, and without this check two skins that come with each
    // other would recurse without end.
    if (!skin.IsMap() || !seen.insert(&skin).second)
        return;
    if (const Data* colors = skin.Find("colors")) {
        const std::string drawing = Lowered(source.Drawing().Text);
        for (const Data& swap : colors->AsMap()) {
            if (!source.IsBorrowed(swap) && drawing.find(Lowered(swap.Key())) == std::string::npos)
                swap.Fail(fmt::format("the drawing has no colour {}", swap.Key()));
            // The first swap of a colour stays, and a skin's own are entered before those it comes
            // with: if both change `#fff`, its own wins.
            swaps.emplace(Lowered(swap.Key()), swap.AsText());
        }
    }
    for (const Data& name : OneOrMany(skin.Find("with"))) {
        for (const Data* other : source.TopEntries("skins")) {
            if (other->Key() == name.AsText())
                GatherSwaps(source, *other, swaps, seen);
        }
    }
}

std::string Recolored(std::string text, const ColorSwaps& swaps)
{
    const auto isInName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    // The search goes on behind the `#` just put in, so swapping `#111` for `#222` and `#222` for
    // `#111` exchanges the two instead of undoing the first.
    for (size_t start = text.find('#'); start != std::string::npos; start = text.find('#', start + 1)) {
        // Takes the whole name, so a swap of `#fff` leaves `#ffffff` and `#fff-glow` alone. The
        // length counts the `#`: four for `#fff`.
        const size_t length = std::find_if_not(text.begin() + start + 1, text.end(), isInName) - text.begin() - start;
        if (const auto swap = swaps.find(Lowered(text.substr(start, length))); swap != swaps.end())
            text.replace(start, length, swap->second);
    }
    return text;
}

} // namespace

RigDrawing::RigDrawing(const RigSource& source, Work& work)
{
    AddPalette(Svg(source.Drawing()), work);
    for (const Data* skin : source.TopEntries("skins")) {
        ColorSwaps swaps;
        std::set<const Data*> seen;
        GatherSwaps(source, *skin, swaps, seen);
        if (swaps.empty())
            continue;
        SourceFile recolored = source.Drawing();
        recolored.Text = Recolored(recolored.Text, swaps);
        AddPalette(Svg(recolored), work);
        // Palette 0 is the drawing's own, so the first recoloured skin gets 1.
        Palettes.emplace(skin->Key(), Palettes.size() + 1);
    }
    for (DrawnPart& part : Parts) {
        if (!part.OptionsOf.empty())
            ShareOptions(part);
    }
}

void RigDrawing::AddPalette(const Svg& svg, Work& work)
{
    DrawingCutter cutter(svg, work);
    if (Parts.empty()) {
        Parts = std::move(cutter.Parts);
        Pieces = std::move(cutter.Pieces);
    }
    for (size_t piece = 0; piece < Pieces.size(); ++piece) {
        const std::optional<Cutout>& cutout = cutter.Cutouts[piece];
        if (!cutout)
            continue;
        // Equal markup shares a picture. A piece that no swap touches thus has the same index in
        // each palette, such as 4, 4, 4.
        const auto [known, isNew] = _pictureOfMarkup.emplace(cutout->Markup(), Pictures.size());
        if (isNew)
            Pictures.push_back(*cutout);
        Pieces[piece].Pictures.push_back(known->second);
    }
}

void RigDrawing::ShareOptions(DrawnPart& part)
{
    const auto giver = std::ranges::find(Parts, part.OptionsOf, &DrawnPart::Name);
    if (giver == Parts.end())
        throw BakeError(part.At, fmt::format("there is no part '{}' to take options from", part.OptionsOf));

    std::vector<DrawnPiece> copies;
    for (DrawnPiece piece : Pieces) {
        // Parts inside an option are not copied; their pictures are, and go on riding on them.
        while (piece.Part != giver->Name && piece.Part != RootName) {
            // Finds the giver's option that the piece is in, however deep: a pupil inside the
            // option `open` of an eye counts as `open`.
            const DrawnPart& inner = *std::ranges::find(Parts, piece.Part, &DrawnPart::Name);
            piece.Part = inner.Container;
            piece.Option = inner.ContainerOption;
        }
        // The part's own drawing of an option beats the giver's. Its list of options must stay as
        // it was until the loop is over, or nothing would be copied.
        const bool hasItsOwn = std::ranges::find(part.Options, piece.Option) != part.Options.end();
        if (piece.Part != giver->Name || piece.Option.empty() || piece.Pictures.empty() || hasItsOwn)
            continue;
        piece.Part = part.Name;
        if (piece.Bone == giver->Name)
            piece.Bone = part.Name;
        copies.push_back(piece);
    }
    for (const std::string& option : giver->Options) {
        if (std::ranges::find(part.Options, option) == part.Options.end())
            part.Options.push_back(option);
    }
    // The first piece of the part is its marker, so the copies go behind all that is drawn in it.
    const auto marker = std::ranges::find(Pieces, part.Name, &DrawnPiece::Part);
    Pieces.insert(marker + 1, copies.begin(), copies.end());
}

SvgBox RigDrawing::BoxOf(int picture) const
{
    // The mesh and the raster both take their box from here, margin included, and would not fit
    // each other if one were measured differently.
    constexpr double Rim = 2;
    return Pictures[picture].Bounds().Grown(Rim);
}

} // namespace bake
