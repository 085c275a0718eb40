#include "engine/formats/json.h"
#include "engine/platform/memory.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/command.h"
#include "playtest/play.h"
#include "playtest/sandbox.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <numeric>

namespace playtest {
namespace {

constexpr Int2 BenchWindow{1280, 720};

struct BenchOptions {
    std::string Scene;
    uint64_t Seed = 1;
    /// Software rendering takes minutes for all the frames of an episode.
    int DrawEvery = 10;
};

double Rounded(double value)
{
    constexpr double Thousandths = 1000;
    return std::round(value * Thousandths) / Thousandths;
}

template <class Work>
double MillisecondsOf(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Samples {
public:
    void Add(double value) { _values.push_back(value); }

    double Percentile(double percent)
    {
        std::ranges::sort(_values);
        return _values.at(static_cast<size_t>(static_cast<double>(_values.size() - 1) * percent / 100));
    }

    Json Summary()
    {
        const double mean = std::reduce(_values.begin(), _values.end()) / static_cast<double>(_values.size());
        return Json::Object({{"mean", Rounded(mean)},
                             {"median", Rounded(Percentile(50))},
                             {"p99", Rounded(Percentile(99))},
                             {"max", Rounded(Percentile(100))}});
    }

private:
    std::vector<double> _values;
};

void DrawWindow()
{
    Graphics::Draw(BenchWindow);
}

PlayResult PlayOrThrow(const BenchOptions& options, Action loadScene, Action runFrame)
{
    PlayResult result = Play({.Scene = options.Scene,
                              .Seed = options.Seed,
                              .LoadScene = std::move(loadScene),
                              .RunFrame = std::move(runFrame)});
    if (!result.Failure.empty())
        throw std::runtime_error(result.Failure);
    return result;
}

Json MeasureLogic(const BenchOptions& options)
{
    const Sandbox sandbox(options.Seed);
    double load = 0;
    Samples frames;
    const PlayResult result = PlayOrThrow(
        options, [&] { load = MillisecondsOf([&] { Scenes::LoadNow(options.Scene); }); },
        [&] { frames.Add(MillisecondsOf(Runtime::Step)); });
    return Json::Object({{"game_seconds", Rounded(result.GameSeconds)},
                         {"load_ms", Rounded(load)},
                         {"frame_ms", frames.Summary()},
                         {"peak_memory_mb", Memory::PeakMegabytes()}});
}

/// All the work of a frame but the graphics driver's.
Json MeasureDrawLists(const BenchOptions& options)
{
    const Sandbox sandbox(options.Seed);
    Samples frames;
    Samples drawCalls;
    PlayOrThrow(options, nullptr, [&] {
        frames.Add(MillisecondsOf(Runtime::Step) + MillisecondsOf(DrawWindow));
        drawCalls.Add(static_cast<double>(Graphics::Statistics().DrawCalls));
    });
    return Json::Object({{"frame_ms", frames.Summary()}, {"draw_calls", drawCalls.Summary()}});
}

/// The yardstick for whole frames, whose cost otherwise says more about the machine than about the game.
double MeasureFullScreenQuad()
{
    constexpr int Frames = 200;
    constexpr Pixel HalfClear{200, 120, 40, 128};
    const Sandbox sandbox;
    Graphics::SetDevice(CreateOffscreenDevice());
    const Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    auto* quad = Node::Create("Quad")->AddComponent<SpriteRenderer>();
    quad->SetSprite(Make<Sprite>(*Make<Texture>(Image(BenchWindow.x, BenchWindow.y, HalfClear))));
    quad->SetSize(camera->GetViewSize());

    Samples frames;
    for (int frame = 0; frame < Frames; ++frame)
        frames.Add(MillisecondsOf(DrawWindow));
    return frames.Percentile(50);
}

Json MeasureDrawing(const BenchOptions& options)
{
    const double quad = MeasureFullScreenQuad();
    const Sandbox sandbox(options.Seed);
    Graphics::SetDevice(CreateOffscreenDevice());
    double load = 0;
    Samples frames;
    Samples quads;
    const auto loadToFirstPicture = [&] {
        Scenes::LoadNow(options.Scene);
        DrawWindow();
    };
    const auto runFrame = [&] {
        const double logic = MillisecondsOf(Runtime::Step);
        if (Time::FrameCount() % options.DrawEvery != 0)
            return;
        const double whole = logic + MillisecondsOf(DrawWindow);
        frames.Add(whole);
        quads.Add(whole / quad);
    };
    PlayOrThrow(
        options, [&] { load = MillisecondsOf(loadToFirstPicture); }, runFrame);
    return Json::Object({{"load_ms", Rounded(load)},
                         {"frame_ms", frames.Summary()},
                         {"full_screen_quad_ms", Rounded(quad)},
                         {"frame_in_quads", quads.Summary()},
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
