#pragma once

#include <string>
#include <string_view>

/// The user's picture gallery: on a desktop, a folder among their pictures with a folder for each album.
namespace engine::Gallery {

std::string AlbumFolder(std::string_view album);

/// Whether pictures can be saved into the album. A desktop has nobody to ask: its folder is writable or it is not.
bool RequestWriteAccess(std::string_view album);

/// Saves a PNG file as "<name>.png" and returns its path. Another picture of that name is never overwritten: the new
/// one gets a number. Throws FileError, also for a name that would lead out of the album.
std::string SavePng(std::string_view album, std::string_view name, std::string_view png);

} // namespace engine::Gallery
