#pragma once

#include "engine/core/data.h"

namespace engine {

/// Writes out what an entry of `objects` or `children` says in short: its prefab under its overrides, one object for
/// each repetition, and children named by a path. Each result's key is the object's name.
std::vector<Data> ExpandObject(const Data& entry);

} // namespace engine
