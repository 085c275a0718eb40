/*
 * Plays one scene three times from one seed and prints what it cost as a single JSON report: logic
 * alone, then frames with draw lists, then frames through an offscreen device. Each measurement
 * makes its own Sandbox and hands callbacks to PlayOrThrow; the callbacks run during the play and
 * fill local samples, which are summed up once it has ended. Drawing is also told in multiples of
 * a full-screen quad, measured just before.
 */
#include "engine/platform/memory.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/command.h"
#include "playtest/measuring.h"
#include "playtest/play.h"
#include "playtest/sandbox.h"

#include <CLI/CLI.hpp>

namespace playtest {
namespace {

struct BenchOptions {
    std::string Scene;
    // Goes both to the Sandbox and to the play, so that the three measurements repeat the same
    // run.
    uint64_t Seed = 1;
    /// Software rendering takes minutes for all the frames of an episode.
    int DrawEvery = 10;
};

PlayResult PlayOrThrow(const BenchOptions& options, Action loadScene, Action runFrame)
{
    PlayResult result = Play({.Scene = options.Scene,
                              .Seed = options.Seed,
                              .JudgesViews = false,
                              .LoadScene = std::move(loadScene),
                              .RunFrame = std::move(runFrame)});
    // The report is printed only after all three measurements, so a play that fails in any of them
    // ends the bench without half a report.
    if (!result.Failure.empty())
        throw std::runtime_error(result.Failure);
    return result;
}

Json MeasureLogic(const BenchOptions& options)
{
    const Sandbox sandbox(options.Seed);
    // Filled by the callbacks below while the play runs, so it holds nothing of use until
    // PlayOrThrow has returned.
    Cost load;
    Samples frames;
    const PlayResult result = PlayOrThrow(
        options, [&] { load = CostOf([&] { Scenes::LoadNow(options.Scene); }); },
        [&] { frames.Add(CostOf(Runtime::Step).MainThreadMilliseconds); });
    return Json::Object({{"game_seconds", Rounded(result.GameSeconds)},
                         {"load_ms", Rounded(load.MainThreadMilliseconds)},
                         {"frame_ms", frames.Summary()},
                         {"peak_memory_mb", Memory::PeakMegabytes()}});
}

/// All the work of a frame but the graphics driver's.
Json MeasureDrawLists(const BenchOptions& options)
{
    const Sandbox sandbox(options.Seed);
    Samples frames;
    Samples drawCalls;
    Samples allocating;
    AllocatingRuns runs;
    // No loading callback is given, so this measurement tells nothing about load time.
    PlayOrThrow(options, nullptr, [&] {
        const Cost cost = CostOf(RunDrawnFrame);
        frames.Add(cost.MainThreadMilliseconds);
        // 100 or 0 for each frame makes the mean a percentage: 3 allocating frames among 200 give
        // 1.5.
        allocating.Add(cost.Allocations > 0 ? 100 : 0);
        // The percentage forgets the order of the frames; this keeps it, and so tells scattered
        // allocations from a long stretch of them. It needs the frames that allocate nothing too.
        runs.AddFrame(cost);
        drawCalls.Add(static_cast<double>(Graphics::Statistics().DrawCalls));
    });
    return Json::Object({{"frame_ms", frames.Summary()},
                         {"draw_calls", drawCalls.Summary()},
                         {"percent_of_frames_that_allocate", Rounded(allocating.Mean())},
                         {"longest_run_of_them", runs.Longest()}});
}

/// The yardstick for whole frames, whose cost otherwise says more about the machine than about the game.
Cost MeasureFullScreenQuad()
{
    constexpr int Frames = 200;
    constexpr Pixel HalfClear{200, 120, 40, 128};
    const Sandbox sandbox;
    Graphics::SetDevice(CreateOffscreenDevice());
    const Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    auto* quad = Node::Create("Quad")->AddComponent<SpriteRenderer>();
    quad->SetSprite(Make<Sprite>(*Make<Texture>(Image(BenchWindow.x, BenchWindow.y, HalfClear))));
    // As large as the camera's view, so the quad covers the whole window.
    quad->SetSize(camera->ViewSize());

    Samples wall;
    Samples process;
    for (int frame = 0; frame < Frames; ++frame) {
        // A picture that stays the same is not drawn again: the quad changes its shade in every frame.
        quad->SetColor(frame % 2 == 0 ? Color::White : Color{0.9f, 0.9f, 0.9f, 1});
        const Cost cost = CostOf(DrawBenchWindow);
        wall.Add(cost.WallMilliseconds);
        process.Add(cost.ProcessMilliseconds);
    }
    // The median, so that a few slow frames do not shift the yardstick. The other fields of the
    // cost stay at their defaults; MeasureDrawing reads just these two.
    return {.WallMilliseconds = wall.Percentile(50), .ProcessMilliseconds = process.Percentile(50)};
}

Json MeasureDrawing(const BenchOptions& options)
{
    const Cost quad = MeasureFullScreenQuad();
    const Sandbox sandbox(options.Seed);
    Graphics::SetDevice(CreateOffscreenDevice());
    Cost load;
    Samples wall;
    Samples wallQuads;
    Samples quads;
    // Loading includes the first picture here, so "load_wall_ms" covers more than the "load_ms" of
    // MeasureLogic, besides being wall time.
    const auto loadToFirstPicture = [&] {
        Scenes::LoadNow(options.Scene);
        DrawBenchWindow();
    };
    const auto runFrame = [&] {
        // With DrawEvery at 10, frames 0, 10, 20 and so on are drawn and sampled; the others only
        // step the game and leave no sample. The option's range starts at 1, which keeps the
        // divisor from being zero.
        if (Time::FrameCount() % options.DrawEvery != 0)
            return Runtime::Step();
        const Cost cost = CostOf(RunDrawnFrame);
        wall.Add(cost.WallMilliseconds);
        wallQuads.Add(cost.WallMilliseconds / quad.WallMilliseconds);
        // A frame of 12 ms beside a quad of 4 ms counts as 3 quads.
        quads.Add(cost.ProcessMilliseconds / quad.ProcessMilliseconds);
    };
    PlayOrThrow(
        options, [&] { load = CostOf(loadToFirstPicture); }, runFrame);
    return Json::Object({{"load_wall_ms", Rounded(load.WallMilliseconds)},
                         {"frame_wall_ms", wall.Summary()},
                         {"quad_wall_ms", Rounded(quad.WallMilliseconds)},
                         {"quad_ms", Rounded(quad.ProcessMilliseconds)},
                         {"frame_in_quads", quads.Summary()},
                         {"frame_in_quads_by_wall", wallQuads.Summary()},
                         {"peak_memory_mb", Memory::PeakMegabytes()}});
}

int RunBench(const BenchOptions& options)
{
    Memory::ReturnLargeBlocksToTheSystem();
    // In this order, since the peak of memory only grows and the graphics driver never leaves.
    Json report = Json::Object({{"scene", options.Scene}});
    report.Set("without_drawing", MeasureLogic(options));
    report.Set("with_draw_lists", MeasureDrawLists(options));
    report.Set("with_drawing", MeasureDrawing(options));
    fmt::print("{}\n", report.Write({.Indent = 2}));
    return EXIT_SUCCESS;
}

CommandBody DeclareBenchCommand(CLI::App& command)
{
    // Shared, because the parser writes into these fields after this function has returned, and
    // the returned body reads them later still.
    const auto options = std::make_shared<BenchOptions>();
    command.add_option("scene", options->Scene, "The scene that the patient player is to play")->required();
    command.add_option("--seed", options->Seed, "The same seed gives the same play")->capture_default_str();
    command.add_option("--draw-every", options->DrawEvery, "One frame in so many goes through the graphics driver")
        ->check(CLI::Range(1, 60))
        ->capture_default_str();
    return [options] { return RunBench(*options); };
}

REGISTER_COMMAND("bench", "Prints a scene's frame times, draw calls, load time and memory as JSON.",
                 DeclareBenchCommand);

} // namespace
} // namespace playtest
