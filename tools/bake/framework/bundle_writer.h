#pragma once

#include "bake/framework/cache.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

/// Each bundle's entries, by the bundle's name and then by their own.
using BundleContents = std::map<std::string, std::map<std::string, CachedOutput>>;

/// Brings bundles/ and test-bundles/ under the build folder up to date: writes those that differ, removes those
/// that are no more, and touches no other.
std::vector<BakedBundle> WriteBundles(const std::string& outFolder, const BundleContents& contents);

} // namespace bake
