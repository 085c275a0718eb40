#include "engine/core/runtime.h"
#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace save_benchmark {

using namespace engine;

/// A profile as the game writes it once a child has played every scene, with each key of a scene `copies` times.
std::string ProfileOfEveryScene(int copies)
{
    constexpr int Scenes = 90;
    Json profile = Json::Object({{"IsLoggedIn", true}, {"Name", "Mia"}, {"Age", 3}});
    for (int copy = 0; copy < copies; ++copy) {
        for (int scene = 0; scene < Scenes; ++scene) {
            const std::string name = fmt::format("FarmEpisodeScene{}_{}", scene, copy);
            profile.Set(name, true);
            profile.Set("_stars_" + name, 3);
            profile.Set("_checkpoint_" + name, "");
            profile.Set("_checkpoint_rating_" + name, 0.5f);
        }
    }
    return profile.Write();
}

/// Opens the save and saves it again, as a store does at a launch and at its first change.
void OpenAndSave(benchmark::State& state, int copies)
{
    const TemporaryFolder home;
    const Runtime runtime({.HomeFolder = home.Path()});
    const std::string path = home / "Profile";
    Files::Write(path, ProfileOfEveryScene(copies));
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<Json> save = Files::ReadSavedObject(path);
        save->Set("IsLoggedIn", false);
        Files::WriteSave(path, save->Write());
    }
    state.counters["bytes"] = static_cast<double>(Files::Read(path)->size());
}

/// A file far larger than any save is set aside unread.
void SetAsideFarTooLarge(benchmark::State& state)
{
    const TemporaryFolder home;
    const Runtime runtime({.HomeFolder = home.Path()});
    const std::string path = home / "Profile";
    Files::Write(path, ProfileOfEveryScene(1000));
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Files::ReadSavedObject(path));
        state.PauseTiming();
        Files::Rename(path + ".damaged", path);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(OpenAndSave, Ordinary, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndSave, HundredTimesLarger, 100)->Unit(benchmark::kMillisecond);
BENCHMARK(SetAsideFarTooLarge)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace save_benchmark
