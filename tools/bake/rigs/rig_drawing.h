#pragma once

#include "bake/pictures/svg.h"
#include "bake/rigs/rig_source.h"

namespace bake {

/// A part as the drawing declares it. Other parts are still known by name.
struct DrawnPart {
    std::string Name;
    Place At;
    /// Empty for a part at the top of the drawing that names none.
    std::string Parent{};
    std::string Container{};
    std::string ContainerOption{};
    std::optional<glm::vec2> Pivot{};
    bool IsUpright = false;
    std::string Show{};
    std::vector<std::string> Options{};
    std::vector<std::string> Joints{};
    /// The part whose options it has too.
    std::string OptionsOf{};
};

/// Shapes that follow each other in the drawing and always move and show together.
struct DrawnPiece {
    Place At;
    std::string Part;
    std::string Bone;
    std::string Option{};
    std::vector<std::vector<std::string>> Needs{};
    std::vector<std::string> Unless{};
    /// Its picture in each palette; none for the piece that only marks where its part begins.
    std::vector<int> Pictures{};
};

/// A character's SVG, cut into parts and pictures. Nothing is rasterised here.
class RigDrawing {
public:
    static constexpr const char* RootName = "root";

    RigDrawing(const RigSource& source, Work& work);

    /// In the order of the drawing, after the root.
    std::vector<DrawnPart> Parts;
    std::vector<DrawnPiece> Pieces;
    /// No two look the same.
    std::vector<Cutout> Pictures;
    /// The skins that have colours of their own, and the palette of each.
    std::map<std::string, int> Palettes;

    /// What a picture's texture covers: all that it paints, and a clear rim.
    SvgBox BoxOf(int picture) const;

private:
    void AddPalette(const Svg& svg, Work& work);
    void ShareOptions(DrawnPart& part);

    std::map<std::string, int> _pictureOfMarkup;
};

} // namespace bake
