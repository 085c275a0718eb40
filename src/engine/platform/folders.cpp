#include "engine/platform/folders.h"

#include "engine/core/runtime.h"
#include "engine/formats/pattern.h"
#include "engine/platform/files.h"
#include "engine/platform/product.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

/// A relative home would put the saves wherever the game was started from: it counts as none.
std::string UserHome()
{
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : ".";
}

/// The desktop's standard has a relative path in these variables count as unset.
std::string BaseFolder(const char* variable, const char* belowHome)
{
    const char* folder = std::getenv(variable);
    return folder && folder[0] == '/' ? folder : UserHome() + belowHome;
}

/// Far more than the few lines that desktops write there.
constexpr std::size_t LargestFolderNotes = 1 << 16;

/// Desktops name this folder in the user's language and note the name in a file.
std::string UserPictures()
{
    std::string notes;
    try {
        notes =
            Files::Read(BaseFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs", LargestFolderNotes).value_or("");
    } catch (const FileError&) {
        // The standard folder will do.
    }
    const auto entry = Pattern(R"re((?m)^XDG_PICTURES_DIR="(\$HOME)?(/[^"\n]*?)/?")re").FirstIn(notes);
    if (!entry)
        return UserHome() + "/Pictures";
    return entry->Groups[0].empty() ? entry->Groups[1] : UserHome() + entry->Groups[1];
}

} // namespace

std::string Folders::Home()
{
    const std::string& given = Runtime::Options().HomeFolder;
    return given.empty() ? BaseFolder("XDG_DATA_HOME", "/.local/share") + "/tumo" : given;
}

void Folders::PlaceTheDriversCache()
{
    static const bool isPlaced = [] {
        // The standard's own default, which the driver would not follow.
        const char* home = std::getenv("HOME");
        if (home && home[0] == '/' && !std::getenv("XDG_CACHE_HOME") && !std::getenv("MESA_SHADER_CACHE_DIR"))
            setenv("XDG_CACHE_HOME", (std::string(home) + "/.cache").c_str(), 0);
        return true;
    }();
    (void)isPlaced;
}

std::string Folders::Data()
{
    return Home() + "/data";
}

std::string Folders::BundleCache()
{
    return Home() + "/bundle-cache";
}

std::string Folders::Gallery()
{
    const std::string& given = Runtime::Options().HomeFolder;
    return given.empty() ? UserPictures() + "/" + Product::Name : given + "/gallery";
}

} // namespace engine
