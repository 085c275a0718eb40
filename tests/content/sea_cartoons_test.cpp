#include "content/episode_test.h"

namespace sea_cartoons_test {

using namespace tests;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The stories of the sea's animals send no level events, and keep their places by bare keys: none for the first
// part, so a child who comes back always hears a later part from its own beginning; the sea star keeps none at all.
TEST(SeaCartoons, TellWithoutLevelsAndResumeByTheirKeys)
{
    const std::pair<std::string, std::vector<std::string>> stories[] = {
        {"Crab", {"2", "3", "4", "5"}},
        {"SeaStar", {}},
        {"SeaHorse", {"2", "3", "4", "5", "6"}},
        {"Octopus", {"PART_2", "PART_3", "PART_4", "PART_5", "PART_6"}},
        {"Prawn", {"PART_2", "PART_3", "PART_4", "PART_5"}},
        {"Turtle", {"key1", "key2", "key3", "key4", "key5"}},
    };
    for (const auto& [scene, checkpoints] : stories) {
        SCOPED_TRACE(scene);
        EXPECT_THAT(CheckpointsOfEpisode(scene), ElementsAreArray(checkpoints));
        EXPECT_THAT(LevelsOfAPlay(scene), IsEmpty());
        if (!checkpoints.empty()) {
            EXPECT_THAT(LevelsOfAPlay(scene, checkpoints.back()), IsEmpty());
        }
    }
}

} // namespace sea_cartoons_test
