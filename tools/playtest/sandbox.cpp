#include "playtest/sandbox.h"

#include "engine/assets/bundles.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"

#include <filesystem>

namespace playtest {

using namespace engine;

/// The morning of 1 June 2024.
constexpr int64_t StartOfEveryPlay = 1'717'236'000'000;

Sandbox::Sandbox(uint64_t seed) : _home(std::filesystem::temp_directory_path() / "tumo-playtest-XXXXXX")
{
    if (!mkdtemp(_home.data()))
        throw std::runtime_error("cannot make a temporary folder");
    _runtime.emplace(RuntimeOptions{.HomeFolder = _home, .Seed = seed});
    WallClock::Simulate(DateTime::FromUnixMilliseconds(StartOfEveryPlay));
    Bundles::MountFolder(Bundles::ProgramFolder() + "/bundles");
    if (const std::string examples = Bundles::ProgramFolder() + "/test-bundles"; !Files::List(examples).empty())
        Bundles::MountFolder(examples);
}

Sandbox::~Sandbox()
{
    _runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_home, ignored);
}

} // namespace playtest
