/*
 * Plays the games of the Dog episode by tapping nodes and waiting for spoken lines, and checks the
 * episode's level and checkpoint names. The game tests call RunToGame first, since their lookups
 * by node name need the scene it starts. They judge progress from the outside, by the clip on the
 * voice source, the current animations, the colliders and the nodes. Hear keeps taps and speech in
 * step, so moving one changes what the next tap tests.
 */
#include "content/episode_test.h"
#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace dog_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(DogStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Dog"),
                ElementsAre("t1_c1_a2_p1_dog_preview", "t1_c1_a2_p2_dog_intro (timed)", "t1_c1_a2_p2_dog_intro_epilog",
                            "t1_c1_a2_p3_dog_size_preview", "t1_c1_a2_p3_dog_size (timed)",
                            "t1_c1_a2_p4_dog_stick (timed)", "t1_c1_a2_p5_dog_lake (timed)"));
}

// Four names against the seven levels above: the two previews and the epilog are levels but no
// checkpoints.
TEST(DogStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Dog"), ElementsAre("t1_c1_a2_p2_dog_intro", "t1_c1_a2_p3_dog_size",
                                                         "t1_c1_a2_p4_dog_stick", "t1_c1_a2_p5_dog_lake"));
}

class DogGames : public EpisodeTest {
protected:
    static bool IsCovered(const std::string& place)
    {
        return FindNode("FindStick/" + place)->Attached<Collider2D>()->IsEnabled();
    }

    static bool Plays(std::string_view who, std::string_view animation)
    {
        return FindNode(who)->Attached<SkeletonRenderer>()->CurrentAnimation() == animation;
    }

    static AudioSource* Voice() { return FindNode("Frame/Audio/Voices")->Attached<AudioSource>(); }
    static bool IsSaying(const std::string& line)
    {
        // Also false once another clip has taken over, so a wait for !IsSaying ends on an
        // interruption as well as on silence.
        return Voice()->IsPlaying() && Voice()->Clip() == Assets::Load<AudioClip>("episodes/dog/voice/" + line);
    }

    static void Hear(const std::string& line)
    {
        // A failed ASSERT leaves only Hear, not the test that called it, which goes on with its
        // next tap.
        ASSERT_TRUE(RunUntil([&] { return IsSaying(line); })) << line;
        ASSERT_TRUE(RunUntil([&] { return !IsSaying(line); })) << line;
        RunFor(0.1f);
    }

    void TapAbove(std::string_view feet, float height) { TapAt(PlaceOf(feet) + Vec2(0, height)); }
};

TEST_F(DogGames, OnlyTheDogThatWasAskedForCountsAndOnlyAfterTheQuestion)
{
    RunToGame("Dog", "t1_c1_a2_p3_dog_size", "SelectDogBySize");
    TapAbove("DogBig", 1);
    Hear("MOM_10");
    // The tap made before MOM_10 has left no trace; the same tap further down plays DOG_L_tap.
    EXPECT_TRUE(Plays("DogBig", "DOG_L_Idle"));

    TapAbove("DogSmall", 1);
    EXPECT_TRUE(Plays("Friends/Dog", "No"));
    EXPECT_TRUE(Plays("DogSmall", "DOG_small_idle"));

    TapAbove("DogBig", 1);
    EXPECT_TRUE(Plays("DogBig", "DOG_L_tap"));
    Hear("MOM_12");
}

TEST_F(DogGames, TheFirstSearchGoesInOrderAndLaterOnesAreFree)
{
    RunToGame("Dog", "t1_c1_a2_p4_dog_stick", "FindStick");
    Hear("MOM_28_1");
    Tap("FindStick/Leaves");
    EXPECT_TRUE(IsCovered("Leaves"));

    // So quickly that the question about the leaves is still to come when the stick is found.
    for (const std::string place : {"Bush", "Stone", "Hay", "Leaves"}) {
        // The leaves come last in this order, which is why the tap on them above left them
        // covered.
        Tap("FindStick/" + place);
        EXPECT_FALSE(IsCovered(place));
    }
    EXPECT_FALSE(RunUntil([] { return IsSaying("MOM_28_4"); }, 1));

    Hear("MOM_29");
    RunFor(5);
    EXPECT_FALSE(FindNode("FindStick/Leaves/Stick", Inactive::Include)->IsActive());
    // An ASSERT, as the next tap proves nothing unless the leaves are covered again. This time
    // they open without the bush, the stone and the hay before them.
    ASSERT_TRUE(IsCovered("Leaves"));
    Tap("FindStick/Leaves");
    EXPECT_FALSE(IsCovered("Leaves"));
    EXPECT_TRUE(Plays("Friends/Dog", "No"));
}

TEST_F(DogGames, AWrongReflectionIsRefusedByAllAndSplashesAreReused)
{
    RunToGame("Dog", "t1_c1_a2_p5_dog_lake", "SelectReflection");
    Hear("MOM_33");
    TapAbove("Friends/Cat", -1);
    for (const char* who : {"Friends/Dog", "Friends/Cat", "Reflections/DogInWater"})
        EXPECT_TRUE(Plays(who, "No")) << who;

    RunFor(2);
    for (int tap = 0; tap < 12; ++tap) {
        TapAbove("Friends/Dog", -3.8f);
        RunFor(0.3f);
    }
    // Twelve taps 0.3 s apart, and still five children: later splashes take over earlier nodes.
    EXPECT_EQ(FindNode("SelectReflection/Splashes")->Children().size(), 5u);
}

TEST_F(DogGames, NoHintCutsIntoTheClosingLine)
{
    RunToGame("Dog", "t1_c1_a2_p5_dog_lake", "SelectReflection");
    // Each line goes with the friend to tap after it.
    for (const auto& [line, who] : {std::pair{"MOM_33", "Dog"}, {"MOM_34", "Cat"}, {"MOM_35", "Tumo"}}) {
        Hear(line);
        TapAbove(std::string("Friends/") + who, -1);
    }
    Hear("MOM_36");
    EXPECT_FALSE(IsSaying("MOM_35"));
    RunFor(2.1f);
    EXPECT_FALSE(IsGameRunning("SelectReflection"));
}

} // namespace dog_test
