#pragma once

#include "bake/framework/sources.h"
#include "engine/render/image.h"

#include <string>
#include <vector>

namespace bake {

/// A contact sheet for artists: each picture in its frame, with its pivot, name and size in units.
/// A subject is the path of an SVG file, which gives all of its pictures, or "noto:<name>".
engine::Image PreviewPictures(const std::vector<std::string>& subjects, const Sources& sources);

} // namespace bake
