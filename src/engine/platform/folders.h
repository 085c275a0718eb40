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

/// Tells the graphics driver, before it loads, to keep its cache of compiled shaders below $HOME, as the desktop's
/// standard has it, where it would take the account's home instead; a cache that the environment names stays where it
/// is. Once a process: the driver reads it once.
void PlaceTheDriversCache();

} // namespace engine::Folders
