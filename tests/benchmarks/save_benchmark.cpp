#include "engine/core/runtime.h"
#include "engine/platform/files.h"
#include "engine/platform/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstring>
#include <functional>
#include <stdexcept>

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

/// `count` keys of 16 letters that the standard library's string hash, a fixed and public function, gives one value:
/// where keys are found by it, each new one is compared with all before it.
std::string ProfileOfCollidingKeys(int count)
{
    constexpr std::uint64_t Multiplier = 0xc6a4a793'5bd1e995;
    constexpr std::uint64_t Seed = 0xc70f6907;
    constexpr std::size_t Length = 16;
    // Its last step is undone by multiplying with the multiplier's inverse; a shift by 47 undoes itself.
    std::uint64_t inverse = 1;
    for (int step = 0; step < 6; ++step)
        inverse *= 2 - Multiplier * inverse;
    const auto mix = [](std::uint64_t value) { return value ^ (value >> 47); };
    const auto block = [&](std::uint64_t value) { return mix(value * Multiplier) * Multiplier; };
    const auto unblock = [&](std::uint64_t value) { return mix(value * inverse) * inverse; };
    // Letters that a JSON string holds as they are.
    const auto isPlain = [](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte, value >>= 8) {
            const auto letter = static_cast<char>(value & 0xff);
            if (letter < ' ' || letter > '~' || letter == '"' || letter == '\\')
                return false;
        }
        return true;
    };

    constexpr std::uint64_t Target = 0x1234'5678'9abc'def0;
    const std::uint64_t start = Seed ^ (Length * Multiplier);
    Json profile = Json::Object();
    std::optional<std::size_t> hash;
    for (std::uint64_t counter = 0; std::cmp_less(profile.Members().size(), count); ++counter) {
        // The first half from the counter, in letters; the second half brings the hash to the target.
        std::uint64_t first = 0;
        for (std::uint64_t rest = counter, byte = 0; byte < 8; ++byte, rest /= 26)
            first |= (std::uint64_t{'A'} + rest % 26) << (8 * byte);
        const std::uint64_t second = unblock(Target ^ ((start ^ block(first)) * Multiplier));
        if (!isPlain(second))
            continue;
        std::string key(Length, ' ');
        std::memcpy(key.data(), &first, 8);
        std::memcpy(key.data() + 8, &second, 8);
        if (hash.value_or(std::hash<std::string>{}(key)) != std::hash<std::string>{}(key))
            throw std::logic_error("the keys do not collide");
        hash = std::hash<std::string>{}(key);
        profile.Set(key, true);
    }
    return profile.Write();
}

/// Opens the save and saves it again, as a store does at a launch and at its first change.
void OpenAndSaveText(benchmark::State& state, const std::string& text)
{
    const TemporaryFolder home;
    const Runtime runtime({.HomeFolder = home.Path()});
    const std::string path = home / "Profile";
    Files::Write(path, text);
    for ([[maybe_unused]] auto iteration : state) {
        std::optional<Json> save = Files::ReadSavedObject(path);
        save->Set("IsLoggedIn", false);
        Files::WriteSave(path, save->Write());
    }
    state.counters["bytes"] = static_cast<double>(Files::Read(path)->size());
}

void OpenAndSave(benchmark::State& state, int copies)
{
    OpenAndSaveText(state, ProfileOfEveryScene(copies));
}

/// As many keys as in a save that the hash sorts well.
void OpenAndSaveColliding(benchmark::State& state, int count)
{
    OpenAndSaveText(state, ProfileOfCollidingKeys(count));
}

void OpenAndSaveOrdinary(benchmark::State& state, int count)
{
    Json profile = Json::Object();
    for (int key = 0; key < count; ++key)
        profile.Set(fmt::format("{:016}", key), true);
    OpenAndSaveText(state, profile.Write());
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
BENCHMARK_CAPTURE(OpenAndSaveOrdinary, HundredThousandKeys, 100'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(OpenAndSaveColliding, HundredThousandKeysOfOneHash, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SetAsideFarTooLarge)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace save_benchmark
