#pragma once

#include "bake/framework/baker.h"
#include "bake/pictures/cutout.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bake {

inline constexpr std::string_view EpisodePicturesFolder = "GamePartsImages";

struct CutOptions {
    /// Asked of every element inside the one that is cut; one that is refused is left out with all that it holds.
    std::function<bool(pugi::xml_node)> Keep{};
};

/// One of our SVG files, parsed. The source file must outlive it.
class Svg {
public:
    explicit Svg(const SourceFile& file);

    const SourceFile& File() const { return *_file; }
    pugi::xml_node Root() const { return _document->document_element(); }
    Place PlaceOf(pugi::xml_node element) const;

    /// The first element with this id, or an empty node.
    pugi::xml_node Find(const std::string& id) const;

    /// The numbers of an attribute, of which there must be one of `counts`; none if the attribute is absent.
    std::vector<double> Numbers(pugi::xml_node element, const char* attribute,
                                std::initializer_list<size_t> counts) const;

    /// An element (or the root) where it is in the drawing, with what it inherits from the groups around it, the
    /// gradients and shapes that it refers to, and the pictures that it takes from elsewhere (`<use>` or `<image>`
    /// with an href such as "noto:tulip" or "scenery/tree"). A reference that leads nowhere is an error.
    Cutout Cut(pugi::xml_node element, Work& work, const CutOptions& options = {}) const;

    /// A sheet has `data-sheet` on its root, and each of the root's children with an id is a picture about its own
    /// origin: its `transform` only says where it lies on the page.
    bool IsSheet() const;

    /// The pictures of a sheet, or else the root.
    std::vector<pugi::xml_node> Pictures() const;
    bool IsPictureOfSheet(pugi::xml_node element) const;
    /// The picture on an episode's cell in the menu has `data-episode`, with the episode's name, on its root.
    bool IsEpisodePicture() const { return !IsSheet() && Root().attribute("data-episode"); }
    std::string AssetNameOf(pugi::xml_node picture) const;

    /// The frame that the author gave a picture: the root's viewBox, or `data-box` in a sheet.
    std::optional<SvgBox> FrameOf(pugi::xml_node picture) const;

    const std::vector<pugi::xml_node>& StyleSheets() const { return _styleSheets; }

private:
    void Index(pugi::xml_node element);

    const SourceFile* _file;
    std::unique_ptr<pugi::xml_document> _document;
    std::map<std::string, pugi::xml_node> _ids;
    std::vector<pugi::xml_node> _styleSheets;
};

} // namespace bake
