/*
 * Copies one element of an SVG into a markup fragment that can be drawn without its file. The
 * element goes in with the attributes of its ancestors and the file's style sheets, and each id
 * that the copied parts mention is then fetched into one shared <defs>, until nothing new is
 * wanted. A reference to another picture imports that picture the same way, under prefixed ids,
 * and so can lead to further imports. Everything collects in one Cutter, which serves for a single
 * cut.
 */
#include "bake/pictures/cutter.h"

#include "bake/pictures/noto.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace bake {
namespace {

/// A picture of another file, copied into the cutout's definitions.
struct ImportedPicture {
    const Svg* File = nullptr;
    pugi::xml_node Picture;
    // The id of the group in the definitions that holds the copy.
    std::string Id;
    // False while the copy is being made. Meeting the picture again in that state means that it
    // refers to itself.
    bool IsFinished = false;
};

/// The copying of one picture. Its ids get a prefix, so that pictures of different files cannot clash.
struct CopyScope {
    const Svg& File;
    // Nothing for the file being cut, and for an import its id with a dash, such as "imported-1-".
    std::string Prefix;
    // Ids as the file writes them, without the prefix.
    std::set<std::string> CopiedIds{};
    // Each id still to be looked up, with the element that mentions it, for the place in an error.
    // It grows during the copying.
    std::vector<std::pair<std::string, pugi::xml_node>> WantedIds{};
};

bool IsNamed(pugi::xml_node element, std::string_view name)
{
    return name == element.name();
}

/// Attributes of other XML namespaces (an editor's notes), our own, and those that only mean something on a root.
bool IsLeftOut(pugi::xml_node element, std::string_view attribute)
{
    // Only on the document's root element; a <rect> keeps its width and height.
    static constexpr std::array<std::string_view, 4> OfRoot = {"viewBox", "width", "height", "xmlns"};
    if (element.parent() == element.root() && std::ranges::find(OfRoot, attribute) != OfRoot.end())
        return true;
    // The colon test also drops xlink:href, which HrefOf reads instead.
    return attribute.starts_with("data-") || attribute.find(':') != std::string_view::npos;
}

// A plain href wins over the older xlink:href.
std::string HrefOf(pugi::xml_node element)
{
    return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

// Splits at commas and skips spaces before a name, so "cat, dog" lists both. A missing attribute
// reads as an empty list.
bool ListsSkin(pugi::xml_attribute list, const std::string& skin)
{
    std::istringstream names(list.value());
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
        if (name == skin)
            return true;
    }
    return false;
}

/// Of a rig's drawing that is used as a picture: what it shows with no animation, in that skin or in none.
bool IsShownAtRest(pugi::xml_node element, const std::string& skin)
{
    const pugi::xml_attribute onlyIn = element.attribute("data-skin");
    if ((onlyIn && !ListsSkin(onlyIn, skin)) || ListsSkin(element.attribute("data-unless"), skin))
        return false;
    if (std::string_view(element.attribute("data-show").value()) == "none")
        return false;
    const pugi::xml_attribute option = element.attribute("data-option");
    if (!option)
        return true;
    // Of sibling options just one is shown: the one that the parent's data-show names, or else the
    // first. With options "shut" and "open", a parent with data-show="open" shows "open", and a
    // parent without it shows "shut".
    if (const pugi::xml_attribute shown = element.parent().attribute("data-show"))
        return std::string_view(shown.value()) == option.value();
    return element == element.parent().find_child([](pugi::xml_node child) { return child.attribute("data-option"); });
}

class Cutter {
public:
    // _definitions is made from _cut, so _cut has to be declared before it. The <defs> thereby
    // comes first in the markup.
    explicit Cutter(Work& work) : _work(work), _definitions(_cut.append_child("defs")) {}

    std::string Cut(const Svg& svg, pugi::xml_node element, const CutOptions& options)
    {
        CopyScope scope{svg, ""};
        CopyWithSurroundings(scope, element, _cut, options);
        std::ostringstream markup;
        _cut.print(markup, "", pugi::format_raw);
        return markup.str();
    }

private:
    void CopyWithSurroundings(CopyScope& scope, pugi::xml_node element, pugi::xml_node into, const CutOptions& options)
    {
        CopyTree(scope, element, CopyAncestors(scope, element, into), options);
        // Style sheets are copied whole, whether or not a rule applies, so ids that their rules
        // mention are wanted too. They must come before the loop below, which resolves those ids.
        for (const pugi::xml_node styleSheet : scope.File.StyleSheets()) {
            const std::string rules = WithLocalUrls(scope, styleSheet, styleSheet.text().get());
            _definitions.append_child("style").text().set(rules.c_str());
        }

        // Copying one definition may ask for more.
        for (size_t index = 0; index < scope.WantedIds.size(); ++index) {
            // A copy and not a reference, because CopyTree can append to WantedIds and move its
            // elements. The loop counts by index for the same reason.
            const auto [id, wantedBy] = scope.WantedIds[index];
            // Ends circles, such as two gradients that refer to each other, and skips what was
            // copied along with the element.
            if (scope.CopiedIds.contains(id))
                continue;
            const pugi::xml_node definition = scope.File.Find(id);
            if (!definition)
                throw BakeError(scope.File.PlaceOf(wantedBy), fmt::format("nothing has the id '{}'", id));
            // No Keep here: a definition is copied with all its parts.
            CopyTree(scope, definition, _definitions, {});
        }
    }

    // Rebuilds the chain of parents as nested groups, outermost first, so that inherited fills and
    // transforms still reach the element. For a picture directly under the root this gives one
    // group with the root's attributes. The recursion stops at the root, so the element must lie
    // inside this file.
    pugi::xml_node CopyAncestors(CopyScope& scope, pugi::xml_node element, pugi::xml_node into)
    {
        if (element == scope.File.Root())
            return into;
        pugi::xml_node group = CopyAncestors(scope, element.parent(), into).append_child("g");
        CopyAttributes(scope, element.parent(), group);
        return group;
    }

    void CopyTree(CopyScope& scope, pugi::xml_node element, pugi::xml_node into, const CutOptions& options)
    {
        pugi::xml_node copy = into.append_child(element == scope.File.Root() ? "g" : element.name());
        CopyAttributes(scope, element, copy);
        CopyHref(scope, element, copy);
        const std::string id = element.attribute("id").value();
        // An id goes to the element that Find returns for it, and only once in a scope. Where ids
        // repeat in the file, or an element is copied again as part of a larger definition, the
        // other copies go without.
        if (!id.empty() && scope.File.Find(id) == element && scope.CopiedIds.insert(id).second)
            copy.append_attribute("id") = (scope.Prefix + id).c_str();

        for (const pugi::xml_node child : element.children()) {
            const bool isForeign = std::string_view(child.name()).find(':') != std::string_view::npos;
            // The contents of <defs> are fetched when an id asks for them, and styles are added by
            // CopyWithSurroundings.
            const bool isCopiedOnDemand = IsNamed(child, "defs") || IsNamed(child, "style");
            if (child.type() != pugi::node_element)
                copy.append_copy(child);
            else if (!isForeign && !isCopiedOnDemand && (!options.Keep || options.Keep(child)))
                CopyTree(scope, child, copy, options);
        }
    }

    void CopyAttributes(CopyScope& scope, pugi::xml_node element, pugi::xml_node copy)
    {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            // Where a picture lies on its sheet does not belong to the picture, so its own origin
            // stays the origin.
            const bool isPlaceOnPage = name == "transform" && scope.File.IsPictureOfSheet(element);
            // CopyTree and CopyHref write id and href themselves, with the prefix.
            if (name != "id" && name != "href" && !isPlaceOnPage && !IsLeftOut(element, name))
                copy.append_attribute(attribute.name()) = WithLocalUrls(scope, element, attribute.value()).c_str();
        }
    }

    // With the prefix "imported-1-", "url(#shade)" becomes "url(#imported-1-shade)" and "shade" is
    // noted as wanted. The id has to be read before the prefix is inserted in front of it.
    static std::string WithLocalUrls(CopyScope& scope, pugi::xml_node element, std::string text)
    {
        constexpr std::string_view Opening = "url(#";
        for (size_t at = text.find(Opening); at != std::string::npos; at = text.find(Opening, at)) {
            at += Opening.size();
            scope.WantedIds.emplace_back(text.substr(at, text.find(')', at) - at), element);
            text.insert(at, scope.Prefix);
        }
        return text;
    }

    void CopyHref(CopyScope& scope, pugi::xml_node element, pugi::xml_node copy)
    {
        const std::string href = HrefOf(element);
        if (href.empty())
            return;
        std::string target;
        if (href.starts_with('#')) {
            scope.WantedIds.emplace_back(href.substr(1), element);
            target = scope.Prefix + href.substr(1);
        } else {
            // A <use> of a group ignores width and height, so Fitted turns them into a scale. The
            // copied x and y still move it.
            target = Fitted(Import(href, scope.File, element), scope.File, element);
            copy.set_name("use");
        }
        copy.append_attribute("href") = ("#" + target).c_str();
    }

    const ImportedPicture& Import(const std::string& name, const Svg& user, pugi::xml_node use)
    {
        const auto [file, picture] = FindPicture(name, user, use);
        // The skin is part of the key, as the same picture in another skin keeps other parts.
        // Further uses with the same skin share one copy.
        const std::string skin = use.attribute("data-wear").value();
        const auto [found, isNew] = _imports.try_emplace({picture, skin});
        ImportedPicture& imported = found->second;
        if (!isNew && !imported.IsFinished)
            throw BakeError(user.PlaceOf(use), fmt::format("'{}' contains itself", name));
        if (!isNew)
            return imported;

        // Must be stored before the copying starts, or a picture that contains itself would
        // recurse without end. The reference stays valid while nested imports add entries, as a
        // map does not move them.
        imported = {file, picture, NewId()};
        pugi::xml_node group = _definitions.append_child("g");
        group.append_attribute("id") = imported.Id.c_str();
        // Keeps an import from showing more than its frame, which is also all that is drawn when
        // it is baked by itself.
        if (const std::optional<SvgBox> frame = file->FrameOf(picture))
            ClipToFrame(group, *frame);
        // A scope of its own, so that ids are looked up in the imported file and not in the one
        // that uses it.
        CopyScope scope{*file, imported.Id + "-"};
        CopyWithSurroundings(scope, picture, group,
                             {.Keep = [&skin](pugi::xml_node part) { return IsShownAtRest(part, skin); }});
        imported.IsFinished = true;
        return imported;
    }

    /// A name is looked for beside the file that uses it, then under assets/.
    std::pair<const Svg*, pugi::xml_node> FindPicture(const std::string& name, const Svg& user, pugi::xml_node use)
    {
        if (name.starts_with(NotoScheme)) {
            const Svg& prop = Open(NotoProp(name.substr(NotoScheme.size()), user.PlaceOf(use), _work));
            return {&prop, prop.Root()};
        }
        // For "props/hat" used in episodes/cat/ this tries episodes/cat/props/hat.svg, then the
        // picture "hat" in the sheet episodes/cat/props.svg, then the same two under assets/. A
        // sheet as a whole does not count as a picture.
        for (const std::string& path : {user.File().Sibling(name), name}) {
            if (const Svg* file = TryOpen(path); file && !file->IsSheet())
                return {file, file->Root()};
            const size_t slash = path.rfind('/');
            const Svg* sheet = slash == std::string::npos ? nullptr : TryOpen(path.substr(0, slash));
            if (sheet && sheet->IsPictureOfSheet(sheet->Find(path.substr(slash + 1))))
                return {sheet, sheet->Find(path.substr(slash + 1))};
        }
        throw BakeError(user.PlaceOf(use), fmt::format("there is no picture '{}'", name));
    }

    const Svg* TryOpen(const std::string& assetName)
    {
        const SourceFile* file = _work.Find(assetName + ".svg");
        return file ? &Open(*file) : nullptr;
    }

    // Parses a file once for each cut. Imports and scopes keep pointers to the Svg, which a map
    // leaves in place as more files are opened.
    const Svg& Open(const SourceFile& file) { return _files.try_emplace(&file, file).first->second; }

    void ClipToFrame(pugi::xml_node group, const SvgBox& frame)
    {
        const std::string id = NewId();
        Define(fmt::format(R"(<clipPath id="{}"><rect x="{}" y="{}" width="{}" height="{}"/></clipPath>)", id, frame.X,
                           frame.Y, frame.Width, frame.Height));
        group.append_attribute("clip-path") = fmt::format("url(#{})", id).c_str();
    }

    /// The id of the picture at the size asked for: about its pivot for a <use>, centred in the box of an <image>.
    std::string Fitted(const ImportedPicture& imported, const Svg& user, pugi::xml_node use)
    {
        const std::vector<double> width = user.Numbers(use, "width", {1});
        const std::vector<double> height = user.Numbers(use, "height", {1});
        const bool isImage = IsNamed(use, "image");
        if (isImage && (width.empty() || height.empty()))
            throw BakeError(user.PlaceOf(use), "an <image> needs a width and a height");
        // With no size given, the picture is used as it is, at its own scale.
        if (width.empty() && height.empty())
            return imported.Id;

        const std::optional<SvgBox> frame = imported.File->FrameOf(imported.Picture);
        // Without a frame the picture has to be cut and drawn on its own just to learn its size.
        const SvgBox box = frame ? *frame : imported.File->Cut(imported.Picture, _work).Bounds();
        if (box.IsEmpty())
            throw BakeError(user.PlaceOf(use), "that picture is empty, so it cannot be given a size");
        // The smaller scale wins, so proportions are kept. A box of 200 x 100 at the origin in an
        // <image> of 100 x 100 gets min(0.5, 1) = 0.5, and y = 50 - 50 * 0.5 = 25 centres it.
        double scale = width.empty() ? height[0] / box.Height : width[0] / box.Width;
        if (!height.empty())
            scale = std::min(scale, height[0] / box.Height);
        const double x = isImage ? width[0] / 2 - (box.X + box.Width / 2) * scale : 0;
        const double y = isImage ? height[0] / 2 - (box.Y + box.Height / 2) * scale : 0;

        std::string id = NewId();
        // The size goes on a <use> around the shared copy, since other uses may want another size.
        Define(fmt::format(R"svg(<use id="{}" href="#{}" transform="translate({} {}) scale({})"/>)svg", id, imported.Id,
                           x, y, scale));
        return id;
    }

    void Define(const std::string& markup) { _definitions.append_buffer(markup.data(), markup.size()); }
    std::string NewId() { return fmt::format("imported-{}", ++_idCount); }

    Work& _work;
    pugi::xml_document _cut;
    pugi::xml_node _definitions;
    std::map<const SourceFile*, Svg> _files;
    std::map<std::pair<pugi::xml_node, std::string>, ImportedPicture> _imports;
    int _idCount = 0;
};

} // namespace

// A new Cutter each time, so ids count from imported-1 again and do not depend on earlier cuts.
std::string CutMarkup(const Svg& svg, pugi::xml_node element, Work& work, const CutOptions& options)
{
    return Cutter(work).Cut(svg, element, options);
}

} // namespace bake
