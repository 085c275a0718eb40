/*
 * Starts the runtime in a temporary home folder, then sets the simulated clock and mounts the
 * bundles.
 */
#include "playtest/sandbox.h"

#include "engine/assets/bundles.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"

namespace playtest {

using namespace engine;

/// The morning of 1 June 2024.
constexpr int64_t StartOfEveryPlay = 1'717'236'000'000;

// The home folder is declared before the runtime, so it exists when the runtime asks for its path
// and is removed after the runtime has gone.
Sandbox::Sandbox(uint64_t seed) : _runtime({.HomeFolder = _home.Path(), .Seed = seed})
{
    WallClock::Simulate(DateTime::FromUnixMilliseconds(StartOfEveryPlay));
    Bundles::MountFolder(Bundles::ProgramFolder() + "/bundles");
    if (const std::string examples = Bundles::ProgramFolder() + "/test-bundles"; !Files::List(examples).empty())
        Bundles::MountFolder(examples);
}

} // namespace playtest
