#pragma once

#include <functional>
#include <string>

namespace playtest {

/// Runs `job(0)` to `job(count - 1)`, each in a process of its own, so that a crash or an endless loop ends only that
/// one. Gives the number that crashed or returned false. Call it while there is no runtime and no other thread.
size_t RunInProcesses(size_t count, int atOnce, const std::function<bool(size_t index)>& job,
                      const std::function<void(size_t index, std::string_view reason)>& reportCrash);

} // namespace playtest
