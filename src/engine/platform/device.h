#pragma once

#include "engine/core/enum.h"

#include <string>

namespace engine {

ENUM(PlatformKind, Linux, Android, IOS, TvOS, MacOS, Windows, WebGL);
ENUM(DeviceKind, Unknown, Handheld, Console, Desktop);

/// Facts about the machine that the game runs on. Each has a usable answer even where the system gives none.
namespace Device {

inline constexpr PlatformKind Platform = PlatformKind::Linux;
inline constexpr DeviceKind Kind = DeviceKind::Desktop;

/// 32 hexadecimal digits that stay the same on this machine and tell nothing to other applications.
std::string Identifier();
std::string Model();
/// "Linux 6.1.0"
std::string OperatingSystem();
/// The user's language and region: "en-US".
std::string Locale();
int ProcessorCount();
int MemoryMegabytes();

} // namespace Device

} // namespace engine
