/*
 * Goes round a list of scenes through the scene loader and reports frame times and memory as JSON.
 * In the first round every frame is drawn and timed by WatchCurtain; later rounds go through
 * ChangeQuickly, which draws few frames and times none. Memory is noted at the end of each full
 * round, so that growth from round to round shows.
 */
#include "app/profile/profile_manager.h"
#include "app/scene_loading/scene_loader.h"
#include "app/start_up/services.h"
#include "engine/platform/memory.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "foundation/routines.h"
#include "playtest/command.h"
#include "playtest/measuring.h"
#include "playtest/sandbox.h"

#include <CLI/CLI.hpp>

namespace playtest {

using namespace engine;

namespace {

struct ChangesOptions {
    std::vector<std::string> Scenes;
    int Count = 50;
};

constexpr int SettlingFrames = 10;
/// From the request until well after the curtain has opened.
constexpr int FramesOfAChange = 330;
/// Drawing all the frames of fifty changes takes minutes.
constexpr int LaterRoundsDrawEvery = 15;

/// Draws every frame, and tells how evenly they came.
Json WatchCurtain(const std::string& scene)
{
    Samples mainThread;
    Samples wall;
    double loading = 0;
    // Only asks for the change; the loading goes on during the frames below.
    app::SceneLoader::LoadScene(scene);
    for (int frame = 0; frame < FramesOfAChange; ++frame) {
        // Asked before the frame runs, since the frame may be the one that ends the loading.
        const bool wasLoading = app::SceneLoader::IsLoading();
        const Cost cost = CostOf(RunDrawnFrame);
        mainThread.Add(cost.MainThreadMilliseconds);
        wall.Add(cost.WallMilliseconds);
        // Counts frames that began while loading and ended with the new scene current. Each counts
        // for at least its length in game time: at 60 frames a second, one that took 5 ms adds
        // about 16.7.
        if (wasLoading && Scenes::CurrentName() == scene)
            loading += std::max<double>(cost.WallMilliseconds, 1000 * Time::FrameLength);
    }
    return Json::Object({{"scene", scene},
                         {"load_ms", Rounded(loading)},
                         {"main_thread_ms", mainThread.Summary()},
                         {"wall_ms", wall.Summary()}});
}

void ChangeQuickly(const std::string& scene)
{
    app::SceneLoader::LoadScene(scene);
    for (int frame = 0; frame < FramesOfAChange; ++frame) {
        Runtime::Step();
        // Every frame is stepped, but of the 330 only 22 are drawn: 0, 15 and so on up to 315.
        if (frame % LaterRoundsDrawEvery == 0)
            DrawBenchWindow();
    }
}

int RunChanges(const ChangesOptions& options)
{
    Memory::ReturnLargeBlocksToTheSystem();
    const Sandbox sandbox;
    Graphics::SetDevice(CreateOffscreenDevice());
    foundation::CoroutineRunner::Invoke(app::StartServices());
    app::ProfileManager::CurrentProfile()->SetLoggedIn(true);
    // Starts in the last scene of the list, from where the round leads on to the first.
    Scenes::LoadNow(options.Scenes.back());
    for (int frame = 0; frame < SettlingFrames; ++frame)
        RunDrawnFrame();

    Json curtains = Json::Array();
    Json resident = Json::Array();
    Json heap = Json::Array();
    const int round = static_cast<int>(options.Scenes.size());
    for (int change = 0; change < options.Count; ++change) {
        const std::string& scene = options.Scenes[change % round];
        if (change < round)
            curtains.Append(WatchCurtain(scene));
        else
            ChangeQuickly(scene);
        // Also catches a change that needs more frames than FramesOfAChange.
        if (Scenes::CurrentName() != scene)
            throw std::runtime_error(fmt::format("{} did not load", scene));
        // The same scene, the last of the list, is current at each of these moments, so the
        // numbers can be compared. With 3 scenes and 50 changes there are 16 entries; the last two
        // changes fill no round and add none.
        if (change % round == round - 1) {
            resident.Append(Memory::ResidentMegabytes());
            heap.Append(Memory::AllocatedKilobytes());
        }
    }
    const Json report = Json::Object({{"first_round", curtains},
                                      {"resident_mb_after_each_round", resident},
                                      {"allocated_kb_after_each_round", heap},
                                      {"peak_memory_mb", Memory::PeakMegabytes()}});
    fmt::print("{}\n", report.Write({.Indent = 2}));
    return EXIT_SUCCESS;
}

CommandBody DeclareChangesCommand(CLI::App& command)
{
    const auto options = std::make_shared<ChangesOptions>();
    // At least two, so that the round is never empty and its length can serve as a divisor.
    command.add_option("scenes", options->Scenes, "The scenes to go round")->required()->expected(2, -1);
    command.add_option("--count", options->Count, "How many changes in all")->capture_default_str();
    return [options] { return RunChanges(*options); };
}

REGISTER_COMMAND("changes", "Goes from scene to scene behind the curtain, and prints frame times and memory as JSON.",
                 DeclareChangesCommand);

} // namespace
} // namespace playtest
