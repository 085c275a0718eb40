#pragma once

#include "engine/platform/files.h"

#include <string>
#include <string_view>

namespace bake {

/// Throws if there is no such file.
std::string ReadFile(const std::string& path);

/// Makes the folders too. Other processes see the old file or the whole new one, never a part. Unlike the game's
/// Files::Write it does not wait for the disk: a bake writes thousands of files, and can make each of them again.
void WriteFile(const std::string& path, std::string_view bytes);

/// Leaves a file that already holds these bytes untouched.
void WriteFileIfChanged(const std::string& path, std::string_view bytes);

/// The folder that all checkouts share: $XDG_CACHE_HOME/tumo.
std::string UserCacheFolder();

/// 32 hexadecimal digits that stand for the bytes.
std::string HashOf(std::string_view bytes);

} // namespace bake
