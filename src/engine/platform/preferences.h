#pragma once

#include <string>
#include <string_view>

/// A small persistent store of integers, reals and texts by key, kept outside the data folder.
/// A key that is absent, or holds another kind of value, reads as the fallback.
/// Changes reach the disk at the end of the frame, and when the runtime ends.
namespace engine::Preferences {

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void Remove(std::string_view key);
void RemoveAll();

/// Writes pending changes now. A failure is logged and leaves the old file whole.
void Save();

} // namespace engine::Preferences
