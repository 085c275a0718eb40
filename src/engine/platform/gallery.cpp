/*
 * Builds paths below the gallery folder and writes PNG bytes there, never replacing a picture that
 * has other content.
 */
#include "engine/platform/gallery.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"

#include <fmt/core.h>
#include <unistd.h>

namespace engine {

std::string Gallery::AlbumFolder(std::string_view album)
{
    return Files::PathInside(Folders::Gallery(), album);
}

bool Gallery::RequestWriteAccess(std::string_view album)
{
    try {
        const std::string folder = AlbumFolder(album);
        Files::MakeFolder(folder);
        // Adding a file to a folder takes search permission as well as write permission.
        return access(folder.c_str(), W_OK | X_OK) == 0;
    } catch (const FileError&) {
        return false;
    }
}

std::string Gallery::SavePng(std::string_view album, std::string_view name, std::string_view png)
{
    constexpr std::string_view Extension = ".png";
    if (!Files::IsSafeName(name))
        throw FileError(fmt::format("\"{}\" cannot be the name of a picture", name));
    if (name.ends_with(Extension))
        name.remove_suffix(Extension.size());

    const std::string stem = fmt::format("{}/{}", AlbumFolder(album), name);
    std::string path = fmt::format("{}{}", stem, Extension);
    // When "view.png" holds another picture, "view (2).png" is tried, then "view (3).png". A file
    // with these very bytes ends the search, so saving twice makes no second copy.
    for (int number = 2; Files::Exists(path) && Files::Read(path) != png; ++number)
        path = fmt::format("{} ({}){}", stem, number, Extension);
    Files::Write(path, png);
    return path;
}

} // namespace engine
