#include "engine/platform/single_copy.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/product.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

SingleCopy::SingleCopy(SingleCopy&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

SingleCopy::~SingleCopy()
{
    // Closing lets the lock go; the file stays, for the next launch to lock.
    if (_descriptor >= 0)
        close(_descriptor);
}

std::optional<SingleCopy> SingleCopy::Claim()
{
    const std::string folder = Folders::Home();
    try {
        Files::MakeFolder(folder);
    } catch (const FileError&) {
        // Opening the file below fails the same way.
    }
    // The lock belongs to the open file, and goes with the process however it ends: a killed copy leaves none.
    // A link, a pipe or a folder at its name is no lock of a copy's, and would leave none to take: it is set aside.
    const std::string path = folder + "/running.lock";
    Files::SetAsideUnlessRegular(path);
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | Flags, 0644);
    const int whyNot = errno;
    if (descriptor < 0)
        descriptor = open(path.c_str(), O_RDONLY | Flags);
    if (descriptor < 0) {
        // Where no file can be made, no progress can be saved either, and so none can be lost to a second copy.
        Log::Notice("Cannot make {}: {}; this copy plays without keeping others off its home folder", path,
                    std::strerror(whyNot));
        return SingleCopy(-1);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        return std::nullopt;
    }
    return SingleCopy(descriptor);
}

std::string SingleCopy::AlreadyOpenMessage()
{
    return fmt::format("{} is already open in another window.\nThis one closes, so that the two cannot write over each "
                       "other's progress.",
                       Product::Name);
}

} // namespace engine
