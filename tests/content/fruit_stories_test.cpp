#include "content/episode_test.h"

namespace fruit_stories_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

TEST(FruitStories, SendOnlyTheGameEventsAndKeepTheirCheckpointsInOrder)
{
    const std::pair<std::string, std::vector<std::string>> stories[] = {
        {"Avocado", {"t2_c1_a3_p2_Avocado", "t2_c1_a3_p2_Avocado2", "t2_c1_a3_p2_Avocado3", "t2_c1_a3_p2_Avocado4"}},
        {"Blueberry",
         {"t2_c1_a3_p2_Blueberry", "Part_2", "t2_c1_a3_p2_Blueberry2", "Part_3", "t2_c1_a3_p2_Blueberry3", "Part_4",
          "t2_c1_a3_p2_Blueberry4", "Part_5", "t2_c1_a3_p2_Blueberry5", "Part_6"}},
        // The flowers and the picking begin with the same key.
        {"Raspberry",
         {"t2_c1_a3_p2_Raspberry", "Part_2", "t2_c1_a3_p2_Raspberry2", "Part_3", "t2_c1_a3_p2_Raspberry2", "Part_4",
          "t2_c1_a3_p2_Raspberry3", "t2_c1_a3_p2_Raspberry4", "t2_c1_a3_p2_Raspberry5"}},
    };
    for (const auto& [scene, checkpoints] : stories) {
        SCOPED_TRACE(scene);
        EXPECT_THAT(CheckpointsOfEpisode(scene), ElementsAreArray(checkpoints));
        EXPECT_THAT(HeardFrom(scene, "").Events, ElementsAre("game_started", "game_played"));
    }
}

TEST(FruitStories, ResumeWhereTheirKeysSay)
{
    // The last checkpoint of the blueberries names a page that never comes: the story fades out and ends.
    EXPECT_THAT(HeardFrom("Blueberry", "Part_6").Words, IsEmpty());
    // The key that the picking shares with the flowers resumes at the flowers.
    const HeardInAPlay raspberries = HeardFrom("Raspberry", "t2_c1_a3_p2_Raspberry2");
    ASSERT_FALSE(raspberries.Words.empty());
    EXPECT_EQ(raspberries.Words.front(),
              "Raspberries grow on tall, prickly bushes. Little worms live in the soil below.");
    // Summer comes back to the canes, and the mother says again that the berries are ripe.
    EXPECT_THAT(HeardFrom("Raspberry", "t2_c1_a3_p2_Raspberry4").Words,
                ElementsAre("Now the raspberries are red and ripe!", "Raspberries are good for you, and so tasty!",
                            "I love raspberries! Bye bye!"));
}

} // namespace fruit_stories_test
