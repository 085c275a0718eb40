/*
 * Sets up the engine for one test, moves it on frame by frame and collects the errors it logs. The
 * log subscription is made before the first runtime and outlives the last, so errors from
 * starting, relaunching and quitting reach the same list, which the destructor expects to be
 * empty.
 */
#include "support/engine_test.h"

#include "engine/assets/bundles.h"

namespace tests {

using namespace engine;

EngineTest::EngineTest()
    : _log([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error)
              _errors.emplace_back(message);
      })
{
    Log::SetPrinting(false);
    Relaunch();
}

EngineTest::~EngineTest()
{
    // Quitting comes first so that errors logged during shutdown count too.
    _runtime.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged";
}

void EngineTest::Step(int frames)
{
    for (; frames > 0; --frames)
        Runtime::Step();
}

void EngineTest::RunFor(float seconds)
{
    Step(RoundToInt(seconds / Time::FrameLength));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds)
{
    // The condition is asked before each frame, so one that already holds costs none; the return
    // asks once more, after the last frame.
    for (int left = RoundToInt(maxSeconds / Time::FrameLength); left > 0 && !condition(); --left)
        Step();
    return condition();
}

void EngineTest::LoadScene(std::string_view objects)
{
    Data scene = Data::ParseYaml("scene: Test", "tests/test.yaml");
    scene.Set("objects", Data::ParseYaml(objects, "tests/test.yaml"));
    Scenes::LoadNow(scene);
}

Node* EngineTest::Build(std::string_view object)
{
    return Instantiate(Data::ParseYaml(object, "tests/test.yaml"));
}

void EngineTest::MountBundles()
{
    Bundles::MountFolder(Bundles::ProgramFolder() + "/bundles");
    Bundles::MountFolder(Bundles::ProgramFolder() + "/test-bundles");
}

void EngineTest::Relaunch()
{
    // emplace destroys the old runtime before it builds the next, so the two never use the home
    // folder at once.
    _runtime.emplace(RuntimeOptions{.HomeFolder = Home()});
}

std::string EngineTest::PrintedWhile(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    Log::SetPrinting(true);
    action();
    Log::SetPrinting(false);
    return testing::internal::GetCapturedStderr();
}

std::vector<std::string> EngineTest::TakeErrors()
{
    return std::exchange(_errors, {});
}

} // namespace tests
