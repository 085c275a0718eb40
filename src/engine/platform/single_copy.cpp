#include "engine/platform/single_copy.h"

#include "engine/core/log.h"
#include "engine/formats/crypto.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/product.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {

SingleCopy::SingleCopy(SingleCopy&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)), _name(std::exchange(other._name, -1))
{
}

SingleCopy::~SingleCopy()
{
    // Closing lets the lock and the name go; the file stays, for the next launch to lock.
    for (const int descriptor : {_descriptor, _name}) {
        if (descriptor >= 0)
            close(descriptor);
    }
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

/// Whether the game may make files in the folder, as far as the system says without making one.
bool MayWriteIn(const std::string& folder)
{
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

/// The abstract socket name that stands for a home folder's path: the system's own, owned by no file, gone with the
/// process however it ends, and held however the folder is moved or emptied. The game reads and writes its saves by
/// their paths, so a copy that plays keeps the path.
class FolderName {
public:
    explicit FolderName(const std::string& folder)
    {
        std::string path = std::filesystem::path(folder).lexically_normal().string();
        while (path.size() > 1 && path.ends_with('/'))
            path.pop_back();
        const std::string name = fmt::format("{}/{}", Product::Id, ToHex(Digest(HashAlgorithm::Sha256, path)));
        // The first byte stays 0: the name lies in no folder.
        const size_t size = std::min(name.size(), sizeof(_address.sun_path) - 1);
        std::memcpy(_address.sun_path + 1, name.data(), size);
        _length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    }

    bool Bind(int descriptor) const { return bind(descriptor, Address(), _length) == 0; }
    bool Connect(int descriptor) const { return connect(descriptor, Address(), _length) == 0; }

private:
    const sockaddr* Address() const { return reinterpret_cast<const sockaddr*>(&_address); }

    sockaddr_un _address{.sun_family = AF_UNIX, .sun_path = {}};
    socklen_t _length = 0;
};

enum class Holder { Copy, Stranger, None };

/// Who holds the name: a copy of the game's listens there, run by this user. A program of another user's that took
/// the name keeps no game out.
Holder HolderOf(const FolderName& name)
{
    const int asking = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (asking < 0)
        return Holder::Copy;
    const Holder holder = [&] {
        if (!name.Connect(asking)) {
            // A copy that has been asked so often that it hears no more still plays; a holder that has just ended
            // leaves the name free.
            return errno == EAGAIN ? Holder::Copy : errno == ECONNREFUSED ? Holder::None : Holder::Stranger;
        }
        ucred credentials{};
        socklen_t size = sizeof(credentials);
        const bool isKnown = getsockopt(asking, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0;
        return !isKnown || credentials.uid == geteuid() ? Holder::Copy : Holder::Stranger;
    }();
    close(asking);
    return holder;
}

/// The socket that holds the folder's name; none while another copy holds it; -1 where the name cannot be had, which
/// leaves the lock file alone to keep others off.
std::optional<int> ClaimName(const std::string& folder)
{
    const FolderName name(folder);
    const auto cannot = [&](std::string_view why) {
        Log::Notice("Cannot claim the name of {}: {}; only its lock file keeps other copies off", folder, why);
        return -1;
    };
    // A holder that ends as this copy asks leaves the name free for the next try.
    constexpr int Tries = 3;
    for (int left = Tries; left > 0; --left) {
        const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (descriptor < 0)
            return cannot(std::strerror(errno));
        if (name.Bind(descriptor) && listen(descriptor, SOMAXCONN) == 0)
            return descriptor;
        const int whyNot = errno;
        close(descriptor);
        if (whyNot != EADDRINUSE)
            return cannot(std::strerror(whyNot));
        switch (HolderOf(name)) {
        case Holder::Copy: return std::nullopt;
        case Holder::Stranger: return cannot("another user's program holds it");
        case Holder::None: break;
        }
    }
    return cannot("another program holds it");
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
        if (descriptor < 0 && (MayWriteIn(folder) || MayWriteIn(Folders::Data()))) {
            keepOut(
                fmt::format("cannot be made ({}), though progress could be saved beside it", std::strerror(whyNot)));
            return;
        }
        if (descriptor < 0) {
            // Where no file can be made, no progress can be saved either; the name alone keeps others off.
            Log::Notice("Cannot make {}: {}; nothing can be saved there either, and this copy plays", path,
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
    if (!claimed)
        return std::nullopt;
    // The file may be removed, or the folder moved, while this copy plays; the name cannot be taken from it.
    const std::optional<int> name = ClaimName(folder);
    if (!name) {
        if (*claimed >= 0)
            close(*claimed);
        return std::nullopt;
    }
    return SingleCopy(*claimed, *name);
}

std::string SingleCopy::AlreadyOpenMessage()
{
    return fmt::format("{} is already open in another window.\nThis one closes, so that the two cannot write over each "
                       "other's progress.",
                       Product::Name);
}

} // namespace engine
