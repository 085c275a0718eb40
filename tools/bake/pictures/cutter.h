#pragma once

#include "bake/pictures/svg.h"

namespace bake {

/// The work of Svg::Cut: copies an element and, by following references, just what it needs.
std::string CutMarkup(const Svg& svg, pugi::xml_node element, Work& work, const CutOptions& options);

} // namespace bake
