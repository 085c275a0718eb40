/*
 * Ties a uniquely named folder on disk to the lifetime of an object.
 */
#include "engine/platform/temporary_folder.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "tumo-XXXXXX")
{
    // Replaces the X's in _path itself with the unique name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot make the folder " + _path);
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps a failed removal from throwing here.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::operator/(std::string_view name) const
{
    return fmt::format("{}/{}", _path, name);
}

} // namespace engine
