#pragma once

#include "engine/core/routine.h"

#include <functional>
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

/// Checks a written download in place of the plain check of its entries, on the worker, and throws a `ContentError` to
/// refuse it.
using Check = std::function<void(const std::string& file)>;

/// Checks and stores a download in the background, and gives its file. It fails, leaving the cache as it was, when the
/// bytes are no sound bundle, `check` refuses them, or they cannot be written.
Future<std::string> Store(const std::string& name, int version, std::string bytes, Check check = {});

/// Where a download of this version is to be written, for `StoreDownload`. Makes the folder.
std::string DownloadFile(const std::string& name, int version);
/// `Store` for what was written into `DownloadFile`, which goes in either case.
Future<std::string> StoreDownload(const std::string& name, int version, Check check = {});

void Remove(const std::string& name, int version);
void Clear();

} // namespace engine::BundleCache
