#include "content/episode_test.h"
#include "engine/formats/json.h"
#include "playtest/play.h"
#include "playtest/sandbox.h"

#include <sstream>

namespace fruit_stories_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The words of the lines said in a play from that checkpoint, in order, and its analytics events.
struct Heard {
    std::vector<std::string> Words;
    std::vector<std::string> Events;
};

Heard PlayFrom(const std::string& scene, const std::string& checkpoint)
{
    const playtest::Sandbox sandbox;
    const playtest::PlayResult play = playtest::Play({.Scene = scene, .Checkpoint = checkpoint});
    EXPECT_EQ(play.Failure, "");
    Heard heard;
    std::istringstream log(play.Log);
    for (std::string line; std::getline(log, line);) {
        const Json entry = Json::Parse(line);
        if (entry.Find("words"))
            heard.Words.push_back(entry["words"].AsText());
        else if (entry["event"].AsText() != "app_first_launch")
            heard.Events.push_back(entry["event"].AsText());
    }
    return heard;
}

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
        EXPECT_THAT(PlayFrom(scene, "").Events, ElementsAre("game_started", "game_played"));
    }
}

TEST(FruitStories, ResumeWhereTheirKeysSay)
{
    // The last checkpoint of the blueberries names a page that never comes: the story fades out and ends.
    EXPECT_THAT(PlayFrom("Blueberry", "Part_6").Words, IsEmpty());
    // The key that the picking shares with the flowers resumes at the flowers.
    const Heard raspberries = PlayFrom("Raspberry", "t2_c1_a3_p2_Raspberry2");
    ASSERT_FALSE(raspberries.Words.empty());
    EXPECT_EQ(raspberries.Words.front(),
              "Raspberries grow on tall, prickly bushes. Little worms live in the soil below.");
    // Summer comes back to the canes, and the mother says again that the berries are ripe.
    EXPECT_THAT(PlayFrom("Raspberry", "t2_c1_a3_p2_Raspberry4").Words,
                ElementsAre("Now the raspberries are red and ripe!", "Raspberries are good for you, and so tasty!",
                            "I love raspberries! Bye bye!"));
}

} // namespace fruit_stories_test
