#pragma once

#include <string>

/// Where the game keeps its files. Nothing is made here; Files::Write makes the folders that it needs.
/// When the runtime was given a home folder, everything the game writes, the gallery too, lies inside that.
namespace engine::Folders {

/// "$XDG_DATA_HOME/tumo": the preferences, the crash log and the two folders below.
std::string Home();

/// The persistent data folder, for saves.
std::string Data();

/// Downloaded bundles.
std::string BundleCache();

/// The game's folder among the user's pictures.
std::string Gallery();

} // namespace engine::Folders
