#include "engine/platform/single_copy.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/product.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

namespace {

/// Whether the open file is the one that now stands at the name, and no other program has moved it away or put another
/// in its place.
bool IsAtName(int descriptor, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

std::optional<SingleCopy> SingleCopy::Claim()
{
    const std::string folder = Folders::Home();
    try {
        Files::MakeFolder(folder);
    } catch (const FileError&) {
        // Opening the file below fails the same way.
    }
    // The lock belongs to the open file, and goes with the process however it ends: a killed copy leaves none.
    const std::string path = folder + "/running.lock";
    // The file locked, or -1 for none; none at all while another copy plays, or while no lock can be claimed.
    std::optional<int> claimed = -1;
    // Copies that start together take turns, so that none sets aside a lock that another has just taken: a link, a
    // pipe, a folder or a hard link at the name is no lock of a copy's, and would leave none to take. A copy holds its
    // turn for a moment, unless the system keeps it waiting; where something is to be set aside, it is waited for a
    // little longer.
    const auto patience = Files::HoldsAnythingElse(path) ? std::chrono::seconds(1) : std::chrono::milliseconds(250);
    Files::WithFolderLocked(folder, patience, [&](bool isHeld) {
        const auto keepOut = [&](std::string_view why) {
            Log::Notice("{} {}; this copy closes, as a second copy would, so that no two can write over each other's "
                        "progress",
                        path, why);
            claimed.reset();
        };
        if (isHeld)
            Files::SetAsideUnlessOwnFile(path);
        constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        // Why no file could be made there, where none can.
        int whyNot = 0;
        const auto openLock = [&] {
            const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | Flags, 0644);
            whyNot = errno;
            return descriptor >= 0 ? descriptor : open(path.c_str(), O_RDONLY | Flags);
        };
        int descriptor = openLock();
        // A lock that the game may not open, as one of mode 000, is no lock of a copy's either.
        if (descriptor < 0 && whyNot == EACCES && isHeld && Files::HoldsAnything(path)) {
            Files::SetAside(path, "the game may not open it");
            descriptor = openLock();
        }
        if (descriptor >= 0 && !Files::IsOwnFile(descriptor)) {
            // Only while another program keeps the folder locked can it stay there.
            close(descriptor);
            keepOut("is no file of the game's own, and another program keeps its folder locked");
            return;
        }
        if (descriptor < 0 && Files::HoldsAnything(path)) {
            keepOut(fmt::format("cannot be opened ({})", std::strerror(whyNot)));
            return;
        }
        if (descriptor < 0) {
            // Where no file can be made, no progress can be saved either, and so none can be lost to a second copy.
            Log::Notice("Cannot make {}: {}; this copy plays without keeping others off its home folder", path,
                        std::strerror(whyNot));
            return;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            claimed.reset();
            return;
        }
        // Should another program have moved the file between its opening and its locking, a copy after this one would
        // lock another file.
        if (!IsAtName(descriptor, path)) {
            close(descriptor);
            keepOut("was moved as the game locked it");
            return;
        }
        claimed = descriptor;
    });
    return claimed ? std::optional(SingleCopy(*claimed)) : std::nullopt;
}

std::string SingleCopy::AlreadyOpenMessage()
{
    return fmt::format("{} is already open in another window.\nThis one closes, so that the two cannot write over each "
                       "other's progress.",
                       Product::Name);
}

} // namespace engine
