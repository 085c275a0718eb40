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

class SteadyFrames : public testing::TestWithParam<std::string> {};

TEST_P(SteadyFrames, AllocateNothing)
{
    // Draw lists cost twenty times the logic, so only the opening has them.
    constexpr uint64_t DrawnFrames = 1200;
    constexpr int HalfASecond = 30;
    const Sandbox sandbox;
    AllocatingRuns runs;
    const auto runFrame = [&] {
        runs.AddFrame(CostOf(Time::FrameCount() < DrawnFrames ? RunDrawnFrame : Runtime::Step));
    };
    EXPECT_EQ(Play({.Scene = GetParam(), .JudgesViews = false, .RunFrame = runFrame}).Failure, "");
    EXPECT_LT(runs.Longest(), HalfASecond);
}

// One test for each episode, so that they run side by side and each is retested with its episode.
INSTANTIATE_TEST_SUITE_P(Episodes, SteadyFrames, testing::ValuesIn(ListedEpisodes()),
                         [](const testing::TestParamInfo<std::string>& episode) { return episode.param; });

} // namespace steady_frame_test
