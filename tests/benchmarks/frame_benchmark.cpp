/*
 * Times a frame of a crowded scene, once for the logic alone and once with drawing. Each benchmark
 * starts a runtime, builds the crowd in it and hands Measure the function that makes one frame.
 * Besides the time, Measure reports allocations, draw calls and triangles.
 */
#include "engine/assets/bundles.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"
#include "playtest/allocation_count.h"

#include <benchmark/benchmark.h>

namespace frame_benchmark {

using namespace engine;

constexpr Int2 WindowSize{1280, 720};
constexpr int Sprites = 1000;
constexpr int DifferentPictures = 100;
constexpr int Skeletons = 20;
constexpr int Tweens = 200;

Vec2 SomewhereInView()
{
    return {Random::Range(-10.0f, 10.0f), Random::Range(-4.5f, 4.5f)};
}

template <class T, class... Args>
T* Scatter(Args... args)
{
    // Gives each thing a node of its own at a random place, with a random sorting order so that
    // neighbours in the drawing order seldom share a picture.
    Node* node = Node::Create("Thing");
    node->SetPosition(SomewhereInView());
    T* renderer = node->AddComponent<T>(args...);
    renderer->SetSortingOrder(Random::Range(-50, 50));
    return renderer;
}

/// Everything is in view, and pictures and skeletons are shuffled in the order of drawing.
void BuildCrowd()
{
    std::vector<Sprite*> pictures;
    for (int index = 0; index < DifferentPictures; ++index)
        pictures.push_back(Make<Sprite>(*Make<Texture>(Image(64, 64, {200, 120, 40, 255}))));

    for (int index = 0; index < Sprites; ++index) {
        auto* sprite = Scatter<SpriteRenderer>();
        // Each picture is shared by ten sprites: 0, 100, 200 and so on show the first.
        sprite->SetSprite(pictures[index % DifferentPictures]);
        // The first 200 sprites move; the other 800 stand still.
        if (index < Tweens)
            TweenMove(sprite, SomewhereInView(), Random::Range(1.0f, 3.0f)).SetLoops(-1, Loop::Yoyo);
    }

    // The cat is loaded from these bundles, so they are mounted first.
    Bundles::MountFolder(Bundles::ProgramFolder() + "/bundles");
    for (int index = 0; index < Skeletons; ++index)
        Scatter<SkeletonRenderer>(Assets::Load<Rig>("characters/cat"))->PlayLooped("Walk");
}

void Measure(benchmark::State& state, void (*frame)())
{
    // These frames run before the timed loop, so that what is set up or grown on first use counts
    // neither as time nor as allocations.
    constexpr int WarmUpFrames = 300;
    for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp)
        frame();

    size_t steadyAllocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const size_t before = playtest::AllocationsOfThisThread();
        frame();
        steadyAllocations += playtest::AllocationsOfThisThread() - before;
    }
    // A sum over all timed frames, not a mean: a single allocation in any of them shows.
    state.counters["allocations"] = static_cast<double>(steadyAllocations);
    // Read once after the loop, unlike the allocations, which are added up frame by frame.
    state.counters["draw_calls"] = static_cast<double>(Graphics::Statistics().DrawCalls);
    state.counters["triangles"] = static_cast<double>(Graphics::Statistics().Triangles);
}

void CrowdLogic(benchmark::State& state)
{
    // Must come before the crowd, which is built in it. The library may call this function several
    // times with different numbers of iterations, and each call builds afresh.
    const Runtime runtime;
    BuildCrowd();
    Measure(state, Runtime::Step);
}

/// The budget: 1 ms, 30 draw calls and no allocation.
void CrowdLogicAndDrawList(benchmark::State& state)
{
    const Runtime runtime;
    BuildCrowd();
    // Measure takes a plain function pointer, so this lambda can capture nothing; WindowSize is a
    // constant and needs no capture.
    Measure(state, [] {
        Runtime::Step();
        Graphics::Draw(WindowSize);
    });
}

BENCHMARK(CrowdLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdLogicAndDrawList)->Unit(benchmark::kMicrosecond);

} // namespace frame_benchmark
