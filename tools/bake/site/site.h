#pragma once

#include <string_view>

namespace bake {

/// Under the build folder: all that a content server holds, ready to be put on any static web server.
/// Other bakers add their files to it with `Work::EmitFile`.
inline constexpr std::string_view SiteFolder = "site";

} // namespace bake
