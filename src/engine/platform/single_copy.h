#pragma once

#include <optional>
#include <string>

namespace engine {

/// Keeps a second copy of the game off a home folder that one already plays from, where each would write its own
/// memory of the child's progress over the other's. The copy that comes second says so and quits.
class SingleCopy {
public:
    SingleCopy(SingleCopy&& other) noexcept;
    SingleCopy& operator=(SingleCopy&&) = delete;
    ~SingleCopy();

    /// None while another copy plays from the home folder, even one whose lock file was removed or whose folder was
    /// moved since. Whatever stands at the lock's name that is no regular file of the game's own, or that it may not
    /// open, is set aside first. None too, within a second, where that cannot be done, as while another program keeps
    /// the folder locked, and where no lock file can be made though progress could be saved, as with no inodes left:
    /// the log says why. Where nothing can be written at all, as on a read-only disk, there is nothing to lose: this
    /// copy plays, and the log says so.
    static std::optional<SingleCopy> Claim();

    /// The words that the second copy says, in the log and in a window: two lines.
    static std::string AlreadyOpenMessage();

private:
    SingleCopy(int descriptor, int name) : _descriptor(descriptor), _name(name) {}

    /// The lock file, or -1 for none.
    int _descriptor;
    /// The socket that holds the home folder's name, or -1 for none.
    int _name;
};

} // namespace engine
