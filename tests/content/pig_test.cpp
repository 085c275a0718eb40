/*
 * Plays the Pig episode and looks directly at its voices, animations, positions and laid parts
 * after each action. Two tests compare the levels and checkpoints with ordered lists; the others
 * begin at a checkpoint, through RunToGame or by setting the profile's key, then tap or trace and
 * let time run before they look. PigGames holds the lookups they share, and PigSnout adds a finger
 * that follows the ring.
 */
#include "app/profile/profile_manager.h"
#include "content/episode_test.h"
#include "content/farm/pig/nose_game.h"
#include "menu/pause_menu_controller.h"

namespace pig_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(PigStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Pig"), ElementsAre("t1_c2_a3_p2_pig_intro", "t1_c2_a3_p3_pig_snout (timed)",
                                                  "t1_c2_a3_p4_pig_tail (timed)", "t1_c2_a3_p5_pig_piglet_preview",
                                                  "t1_c2_a3_p5_pig_piglet (timed)", "t1_c2_a3_pig_final_intro"));
}

TEST(PigStory, KeepsTheCheckpointsThatProfilesStore)
{
    // This is not the list of reported levels: the intro and the piglet preview have no
    // checkpoint, and pig_animals appears only here.
    EXPECT_THAT(CheckpointsOfEpisode("Pig"),
                ElementsAre("t1_c2_a3_p3_pig_snout", "t1_c2_a3_p4_pig_tail", "t1_c2_a3_p5_pig_piglet", "pig_animals"));
}

class PigGames : public EpisodeTest {
protected:
    static AudioSource* Voice() { return FindComponent<scenario::CartoonAudioController>()->VoicesSource(); }
    static bool IsSaying(std::string_view line) { return Voice()->IsPlaying() && HasLine(*Voice(), line); }
    static bool HasLine(const AudioSource& source, std::string_view line)
    {
        // Any part of the clip's path may match, so "_26" finds the goodbye of whichever animal
        // speaks. A source without a clip has no line.
        return source.Clip() && source.Clip()->Path().find(line) != std::string::npos;
    }
    static SkeletonRenderer* SkeletonOf(std::string_view path) { return FindNode(path)->Attached<SkeletonRenderer>(); }
    static bool IsAt(std::string_view path, std::string_view place)
    {
        // The small tolerance absorbs rounding, yet something still on its way does not count as
        // arrived.
        return glm::distance(PlaceOf(path), PlaceOf(place)) < 0.01f;
    }
    static std::string AnimationOf(std::string_view path) { return SkeletonOf(path)->CurrentAnimation(); }
};

TEST_F(PigGames, TheThreeGoodbyesSoundTogether)
{
    MountBundles();
    // The key has to be set before the scene loads, so that the story starts there.
    app::ProfileManager::CurrentProfile()->SetCheckpointKey("Pig", "pig_animals");
    Scenes::LoadNow("Pig");
    ASSERT_TRUE(RunUntil([] { return IsSaying("COW_26"); }));
    RunFor(0.5f);
    const auto isGoodbye = [](const AudioSource* source) { return source->IsPlaying() && HasLine(*source, "_26"); };
    // Counted over the sources of the whole scene, because the cartoon's voice source alone could
    // give no more than one.
    EXPECT_EQ(std::ranges::count_if(FindComponents<AudioSource>(), isGoodbye), 3);
}

class PigSnout : public PigGames {
protected:
    static constexpr float Radius = 1.5f;

    PigSnout() { RunToGame("Pig", "t1_c2_a3_p3_pig_snout", "Snout"); }

    /// Degrees clockwise from the top.
    static Vec2 OnRing(float angle, float radius = Radius)
    {
        return Camera::Main()->WorldToScreen(PlaceOf("Snout/Ring") + Rotated({0, radius}, -angle));
    }
    /// Leaves the finger down.
    void Trace(int from, int to)
    {
        Finger.Press(OnRing(static_cast<float>(from)));
        // The angles must lie a multiple of 5 apart, or the loop never ends. The last point is 5
        // degrees short of the end: 90 to 180 stops at 175, which is enough for three parts of 30
        // degrees.
        for (int angle = from; angle != to; angle += to > from ? 5 : -5) {
            Finger.MoveTo(OnRing(static_cast<float>(angle)));
            Finger.WaitFrames();
        }
    }
    void Lift()
    {
        Finger.Lift();
        Finger.WaitFrames(2);
    }
    static size_t LaidParts() { return FindNode("Snout")->Attached<content::pig::NoseGame>()->LaidParts(); }

    playtest::Hands Finger;
};

TEST_F(PigSnout, TheRingGrowsOnlyOnwardFromItsEnd)
{
    Finger.Tap(OnRing(90, 0.3f));
    EXPECT_EQ(LaidParts(), 0u) << "off the band";

    Trace(90, 180);
    Lift();
    ASSERT_EQ(LaidParts(), 3u);

    Trace(160, 70);
    Lift();
    EXPECT_EQ(LaidParts(), 3u) << "back over what is drawn";
    Trace(340, 360);
    Lift();
    EXPECT_EQ(LaidParts(), 3u) << "far from the end";
    // Starts within the drawn part and runs past its end at 180 to 195, which lays the fourth part
    // while the finger is still down.
    Trace(160, 200);
    EXPECT_EQ(LaidParts(), 4u);
}

TEST_F(PigSnout, EveryThirdBrokenTraceIsAnswered)
{
    for (int broken = 1; broken <= 3; ++broken) {
        // Touches only 0 and 5 degrees, too little to lay a part, so each round counts as broken.
        Trace(0, 10);
        Lift();
        EXPECT_EQ(IsSaying("MOTHER_IA"), broken == 3);
    }
}

TEST_F(PigSnout, TheHintGoesOnTheWayThatTheChildBegan)
{
    // Drawn against the clock, from 80 over the top to -5, so the way onward leads down the left
    // side. That is why the finger is expected more than 1 unit left of the centre, on a ring of
    // radius 1.5.
    Trace(80, -10);
    Lift();
    RunFor(6);
    EXPECT_LT(PlaceOf("Frame/Finger").x, PlaceOf("Snout/Ring").x - 1);
}

TEST_F(PigSnout, APauseDuringTheThanksDoesNotReopenTheGame)
{
    Trace(0, 360);
    EXPECT_EQ(AnimationOf("Snout/Head"), "Win");
    EXPECT_TRUE(IsSaying("PIG_08"));

    auto* pause = FindComponent<menu::PauseMenuController>(Inactive::Include);
    pause->ShowPauseMenu();
    pause->HidePauseMenu();
    // Closing the menu must not set the finished game running again, and the story must still move
    // on to the tails.
    EXPECT_FALSE(IsGameRunning("Snout"));
    EXPECT_TRUE(RunUntil([] { return IsGameRunning("Tails"); }));
}

TEST_F(PigGames, AWrongTailHangsForAWhileAndTheRightOneBringsTheNextAnimal)
{
    RunToGame("Pig", "t1_c2_a3_p4_pig_tail", "Tails");
    const Node* mount = FindNode("Pig/Mount", Inactive::Include);
    const Slot tail = SkeletonOf("Pig")->GetSlot("tail");
    EXPECT_EQ(tail.Attachment(), "");

    // Three wrong tails in a row, the same one twice: the reactions go No, Idle_Sad, No.
    const std::pair<const char*, const char*> tries[]{
        {"Tails/CatTail", "No"}, {"Tails/CatTail", "Idle_Sad"}, {"Tails/CowTail", "No"}};
    for (const auto& [card, reaction] : tries) {
        Tap(card);
        EXPECT_EQ(AnimationOf("Pig"), reaction);
        RunFor(1.5f);
        // Still one after each try, so a new wrong tail takes the place of the last instead of
        // joining it. It hangs for at least 1.5 s and is gone 2.5 s after the tap.
        EXPECT_EQ(mount->ChildCount(), 1);
    }
    RunFor(1);
    EXPECT_EQ(mount->ChildCount(), 0);

    Tap("Tails/PigTail");
    Tap("Tails/CatTail");
    // The right tail fills the slot of the pig's own skeleton, while wrong ones hang as children
    // of the mount.
    EXPECT_EQ(tail.Attachment(), "curl");
    EXPECT_EQ(mount->ChildCount(), 0) << "taps are shut out while she cheers";
    RunFor(2.1f);
    EXPECT_TRUE(IsAt("Tails/Cat", "Tails/Spot"));
    EXPECT_TRUE(IsSaying("CAT_09"));
}

TEST_F(PigGames, TheNextAnimalDoesNotAskUnderThePauseMenu)
{
    RunToGame("Pig", "t1_c2_a3_p4_pig_tail", "Tails");
    Tap("Tails/PigTail");
    auto* pause = FindComponent<menu::PauseMenuController>(Inactive::Include);
    pause->ShowPauseMenu();
    // Much longer than the cheer lasts. A question asked under the menu would be over by now, and
    // the wait below would not find it.
    playtest::Hands().Wait(10);
    pause->HidePauseMenu();
    EXPECT_TRUE(RunUntil([] { return IsSaying("CAT_09"); }));
}

TEST_F(PigGames, EveryFourthWrongTailInSilenceIsAnswered)
{
    RunToGame("Pig", "t1_c2_a3_p4_pig_tail", "Tails");
    // This wrong tail falls into the opening question and does not count. Waiting for silence
    // afterwards makes the four in the loop the counted ones.
    Tap("Tails/DogTail");
    ASSERT_TRUE(RunUntil([] { return !Voice()->IsPlaying(); }));
    for (int wrong = 1; wrong <= 4; ++wrong) {
        Tap("Tails/DogTail");
        EXPECT_EQ(IsSaying("MOTHER_IA"), wrong == 4);
        // Gives the reaction time to end, so that the next tap falls into silence again.
        RunFor(2);
    }
}

TEST_F(PigGames, OnlyItsOwnMotherCallsAPigletOver)
{
    RunToGame("Pig", "t1_c2_a3_p5_pig_piglet", "Pen");
    const char* piglet = "Pen/Piglets/Piglet1";
    // The right mother, but tapped before the question, so the piglet must stay. The later tap on
    // the piglet itself only makes it jump on the spot.
    Tap("Pig");
    ASSERT_TRUE(RunUntil([] { return IsSaying("Mother_15"); }));
    Tap("Pen/Black");
    Tap(piglet);
    EXPECT_EQ(AnimationOf(piglet), "Jump");
    RunFor(2);
    EXPECT_TRUE(IsAt(piglet, "Pen/Start")) << "neither the early tap nor the wrong one counts";

    Tap("Pig");
    ASSERT_TRUE(RunUntil([] { return IsSaying("Mother_16"); }));
    EXPECT_TRUE(IsAt(piglet, "Pig"));
    ASSERT_TRUE(RunUntil([] { return IsSaying("Mother_15"); }));
    // Black is the mother of the second piglet, so a hint for this turn would point at her.
    EXPECT_FALSE(IsAt("Frame/Finger", "Pen/Black")) << "no hint before the question";
    EXPECT_TRUE(IsAt("Pen/Piglets/Piglet2", "Pen/Start"));
}

} // namespace pig_test
