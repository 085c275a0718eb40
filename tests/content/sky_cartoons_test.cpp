#include "content/episode_test.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "playtest/play.h"
#include "playtest/sandbox.h"

namespace sky_cartoons_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The sky's stories are told without levels: a play sends only the game's own events, and saves its place at each
// numbered checkpoint, which stands just before the view fades out.
TEST(SkyCartoons, SendOnlyTheGameEventsAndKeepNumberedCheckpoints)
{
    const std::pair<std::string, std::vector<std::string>> stories[] = {
        {"Day", {"2", "3", "4"}},
        {"Moon", {"2", "3", "4", "5", "6", "7", "8"}},
        // The sun's have no "2".
        {"Sun", {"3", "4", "5"}},
        {"Evening", {"2", "3", "4"}},
    };
    for (const auto& [scene, checkpoints] : stories) {
        SCOPED_TRACE(scene);
        EXPECT_THAT(CheckpointsOfEpisode(scene), ElementsAreArray(checkpoints));
        EXPECT_THAT(HeardFrom(scene, "").Events, ElementsAre("game_started", "game_played"));
    }
}

TEST(SkyCartoons, ResumeInTheViewTheyLeft)
{
    // The day resumed at the meadow's checkpoint fades out of the meadow and goes on to the flowers.
    EXPECT_THAT(HeardFrom("Day", "3").Words,
                ElementsAre("In the day, the flowers open up to the sun.",
                            "The bees are awake too. Buzz, buzz! They fly from flower to flower.",
                            "The sun is high in the sky. The ducks swim and the sheep munch grass. What a sunny day!"));
    // From the moon's last checkpoint the rocket flies out of sight and lands at home.
    EXPECT_THAT(
        HeardFrom("Moon", "8").Words,
        ElementsAre("I flew to the moon and back!", "Welcome home, Tumo! Tonight, look up and wave to the moon."));
    // The evening resumed at the farm goes on to the night there.
    EXPECT_THAT(HeardFrom("Evening", "4").Words,
                ElementsAre("Now it is dark. The moon and the stars come out. The hens and the dog are fast asleep.",
                            "But the owl wakes up! Hoo, hoo! Good night, everyone."));
}

// Tumo's own animation swaps his black sunglasses for the yellow ones; only once the next animation has taken over do
// the slots keep the yellow pair on, and the black pair off.
TEST(SkyCartoons, SunglassesStayYellowOnceTheSwapIsOver)
{
    const playtest::Sandbox sandbox;
    bool wasSwapping = false;
    std::optional<float> swapOver;
    std::vector<std::string> before, after;
    const auto look = [](std::vector<std::string>& into, Skeleton& tumo) {
        into = {tumo.GetSlot("sunglasses_yellow").Attachment(),
                tumo.GetSlot("sunglasses").Alpha() > 0 ? "black on" : "black off"};
    };
    const auto runFrame = [&] {
        Runtime::Step();
        Node* node = FindNode("Tumo");
        if (!node)
            return;
        auto* tumo = node->Attached<SkeletonRenderer>();
        const Playback* playing = tumo->Current(0);
        const bool swapping = playing && playing->AnimationName() == "Sit_Glasses";
        if (!wasSwapping && !swapping && before.empty() && Time::Now() > 1)
            look(before, *tumo);
        if (wasSwapping && !swapping && !swapOver)
            swapOver = Time::Now();
        wasSwapping = swapping || wasSwapping;
        if (swapOver && after.empty() && Time::Now() > *swapOver + 1)
            look(after, *tumo);
    };
    EXPECT_EQ(playtest::Play({.Scene = "Sun", .JudgesViews = false, .RunFrame = runFrame}).Failure, "");
    EXPECT_THAT(before, ElementsAre("", "black on"));
    ASSERT_TRUE(swapOver.has_value());
    EXPECT_THAT(after, ElementsAre("yellow", "black off"));
}

} // namespace sky_cartoons_test
