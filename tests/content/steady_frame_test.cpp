#include "app/game_structure.h"
#include "playtest/measuring.h"
#include "playtest/play.h"
#include "playtest/sandbox.h"

#include <gtest/gtest.h>

namespace steady_frame_test {

using namespace playtest;

std::vector<std::string> ListedEpisodes()
{
    const Sandbox sandbox;
    std::vector<std::string> scenes;
    for (const app::GameTopic& topic : app::GameStructureContainer::FindGameStructure()->GameTopics) {
        for (const app::GameCartoon& episode : topic.Cartoons) {
            if (!episode.ComingSoon)
                scenes.push_back(episode.Scene);
        }
    }
    return scenes;
}

TEST(SteadyFrames, AllocateNothingInAnyEpisode)
{
    // Draw lists cost twenty times the logic, so only the opening has them.
    constexpr uint64_t DrawnFrames = 1200;
    constexpr int HalfASecond = 30;
    for (const std::string& scene : ListedEpisodes()) {
        const Sandbox sandbox;
        AllocatingRuns runs;
        const auto runFrame = [&] {
            runs.AddFrame(CostOf(Time::FrameCount() < DrawnFrames ? RunDrawnFrame : Runtime::Step));
        };
        EXPECT_EQ(Play({.Scene = scene, .JudgesViews = false, .RunFrame = runFrame}).Failure, "");
        EXPECT_LT(runs.Longest(), HalfASecond) << scene;
    }
}

} // namespace steady_frame_test
