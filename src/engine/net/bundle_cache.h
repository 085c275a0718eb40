#pragma once

#include "engine/core/routine.h"

#include <optional>
#include <string>
#include <vector>

/// Downloaded bundles, kept by name and version. Only whole, sound bundles ever get in.
/// A name that would lead out of the cache is refused with a `FileError`.
namespace engine::BundleCache {

/// The file of this version, if it is cached.
std::optional<std::string> Find(const std::string& name, int version);
/// In rising order.
std::vector<int> Versions(const std::string& name);

/// Checks and stores a download in the background, and gives its file. It fails, leaving the cache as it was, when the
/// bytes are no sound bundle or cannot be written.
Future<std::string> Store(const std::string& name, int version, std::string bytes);

void Remove(const std::string& name, int version);
void Clear();

} // namespace engine::BundleCache
