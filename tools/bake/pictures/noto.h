#pragma once

#include "bake/framework/baker.h"

namespace bake {

/// What a prop's name begins with wherever an author writes one.
inline constexpr std::string_view NotoScheme = "noto:";

/// A prop of the Noto picture set as if it were our file "noto/<name>.svg": 1.5 units square and centred on the
/// origin. An unknown name is an error that offers similar ones.
const SourceFile& NotoProp(const std::string& name, const Place& namedAt, Work& work);

} // namespace bake
