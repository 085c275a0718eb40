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

    /// None while another copy plays from the home folder. Whatever stands at the lock's name that is no regular file
    /// of the game's own, or that it may not open, is set aside first. None too, within a second, where that cannot be
    /// done, as while another program keeps the folder locked: the log says why. Where the folder allows no lock file
    /// at all, as on a read-only disk, there is nothing to keep, and nothing to lose: this copy plays, and the log says
    /// so.
    static std::optional<SingleCopy> Claim();

    /// The words that the second copy says, in the log and in a window: two lines.
    static std::string AlreadyOpenMessage();

private:
    explicit SingleCopy(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

} // namespace engine
