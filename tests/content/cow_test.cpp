/*
 * Plays the cow episode and checks what a child sees and hears: the order of its levels, its
 * checkpoints, and the labyrinth, bell and yard games. The CowGames fixture holds the gestures and
 * the voice check that the game tests share. Each game test starts with RunToGame and then
 * alternates touches with running time, because speech and movement only come about as frames
 * pass. The yard tests follow a turn by the clip that the one voice source is playing.
 */
#include "content/episode_test.h"
#include "engine/audio/audio_source.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "menu/pause_menu_controller.h"
#include "playtest/player/eyes.h"

namespace cow_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;

TEST(CowStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Cow"),
                ElementsAre("t1_c2_a1_p2_cow_intro", "t1_c2_a1_p3_cow_labyrinth_preview",
                            "t1_c2_a1_p3_cow_labyrinth (timed)", "t1_c2_a1_p4_cow_home", "t1_c2_a1_p5_cow_bell (timed)",
                            "t1_c2_a1_p6_cow_sound_preivew", "t1_c2_a1_p6_cow_sound (timed)"));
}

// These are level names without the "(timed)" mark. The intro and the two previews are reported as
// levels but are no checkpoints, so this list is shorter than the one above.
TEST(CowStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Cow"), ElementsAre("t1_c2_a1_p3_cow_labyrinth", "t1_c2_a1_p4_cow_home",
                                                         "t1_c2_a1_p5_cow_bell", "t1_c2_a1_p6_cow_sound"));
}

class CowGames : public EpisodeTest {
protected:
    static bool IsSaying(const std::string& line)
    {
        // Looked up afresh on each call, so it can serve as a RunUntil condition. The source must
        // be playing as well, since a finished clip may still be set on it.
        const auto* voice = FindNode("Frame/Audio/Voices")->Attached<AudioSource>();
        return voice->IsPlaying() && voice->Clip() == Assets::Load<AudioClip>("episodes/cow/voice/" + line);
    }

    /// Keeps the finger at this angle from where the cow faces, for as long as the game lasts.
    void LeadTheCow(float degrees, float seconds)
    {
        const Node* cow = FindNode("Labyrinth/Cow");
        // The touch has to begin on the cow herself; only then does the finger move to its angle.
        Finger.Press(playtest::Eyes::ToScreen(cow->Position()));
        Finger.WaitFrames(1);
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0 && IsGameRunning("Labyrinth"); --frames) {
            // Worked out again each frame from where the cow is and faces now, so the finger keeps
            // its lead as she walks and turns. At 0 degrees it is straight ahead of her, at 180
            // behind.
            Finger.MoveTo(playtest::Eyes::ToScreen(Vec2(cow->Position()) + Rotated(cow->Right(), degrees)));
            Finger.WaitFrames(1);
        }
        Finger.Lift();
        Finger.WaitFrames(2);
    }

    void TapAnimal(const std::string& animal) { TapAt(PlaceOf(animal) + Vec2(0, 1)); }

    void TapTheSky(int times)
    {
        while (times-- > 0)
            TapAt({168, 4});
        RunFor(0.1f);
    }

    // Taps the animal, then waits for its own praise and for the line that follows, or for the end
    // of the game after the last animal. A failed ASSERT leaves only this helper: the calling test
    // goes on, already marked as failed.
    void AnswerRightly(const std::string& animal, const std::string& answer)
    {
        TapAnimal(animal);
        ASSERT_TRUE(RunUntil([&] { return IsSaying(answer); })) << animal;
        ASSERT_TRUE(RunUntil([&] { return IsSaying("Mother_40") || !IsGameRunning("Yard"); }));
        if (IsGameRunning("Yard"))
            RunFor(4);
    }

    playtest::Hands Finger;
};

TEST_F(CowGames, TheCowWalksOnlyTowardsAFingerAheadOfHer)
{
    RunToGame("Cow", "t1_c2_a1_p3_cow_labyrinth", "Labyrinth");
    LeadTheCow(0, 0.1f);
    const Vec2 start = PlaceOf("Labyrinth/Cow");
    // Three seconds of leading in all, behind her and to both sides, may move her less than 0.2
    // altogether.
    for (const float degrees : {180.0f, 90.0f, -90.0f})
        LeadTheCow(degrees, 1);
    EXPECT_LT(glm::distance(PlaceOf("Labyrinth/Cow"), start), 0.2f);

    LeadTheCow(50, 1);
    EXPECT_NEAR(PlaceOf("Labyrinth/Cow").x - start.x, 1.5f, 0.2f);
}

TEST_F(CowGames, APauseWhileTheCowEntersTheBarnDoesNotWakeTheGame)
{
    RunToGame("Cow", "t1_c2_a1_p3_cow_labyrinth", "Labyrinth");
    // Thirty seconds is only an upper limit: the leading stops as soon as the game no longer runs,
    // which the next line makes sure of.
    LeadTheCow(0, 30);
    ASSERT_FALSE(IsGameRunning("Labyrinth"));

    for (const char* button : {"PauseButton", "ResumeButton"}) {
        Finger.TapOn(playtest::Eyes::FindButton(button));
        Finger.Wait(0.8f);
    }
    // The resume must have brought time back to full speed, or the wait for the voice below would
    // prove nothing.
    ASSERT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsGameRunning("Labyrinth"));
    ASSERT_TRUE(RunUntil([] { return IsSaying("COW_13"); }));
    EXPECT_EQ(PlaceOf("Labyrinth/Cow"), PlaceOf("Labyrinth/Barn"));
    EXPECT_EQ(FindNode("Labyrinth/Barn/Building/Lock")->Attached<Renderer>()->Alpha(), 0);
}

class BellPainting : public CowGames, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BellPainting, EndsWithTheLastOfTheseTapsAndLeavesTheBellInThatColour)
{
    RunToGame("Cow", "t1_c2_a1_p5_cow_bell", "Painting");
    // The game must still run before each tap and be over 0.4 s after the last, so a list fails
    // whether the painting ends too early or too late.
    for (const std::string& thing : GetParam()) {
        ASSERT_TRUE(IsGameRunning("Painting")) << thing;
        TapAt(PlaceOf("Painting/" + thing) + Vec2(0, thing == "Bell" ? -2 : 1));
        RunFor(0.4f);
    }
    EXPECT_FALSE(IsGameRunning("Painting"));

    RunFor(1);
    const Material& bell = FindNode("Painting/Bell/Metal")->Attached<Renderer>()->GetMaterial();
    // The last entry of a list gives the expected colour, so it has to name a paint and not the
    // bell. The second list ends with Purple, and both colours of the bell must equal that
    // paint's.
    const Color paint = FindNode("Painting/" + GetParam().back())->Attached<Renderer>()->GetColor();
    EXPECT_EQ(bell.GetColor("_Color"), paint);
    EXPECT_EQ(bell.GetColor("_Color2"), paint);
}

INSTANTIATE_TEST_SUITE_P(CowGames, BellPainting,
                         testing::Values(std::vector<std::string>{"Red", "Bell", "Red", "Blue", "Red", "Red", "Red"},
                                         std::vector<std::string>{"Red", "Blue", "Red", "Green", "Yellow", "Purple"}));

TEST_F(CowGames, AWrongAnswerBringsItsCallBackAtTheEnd)
{
    RunToGame("Cow", "t1_c2_a1_p6_cow_sound", "Yard");
    // The first letter of this clip name is a Cyrillic С, not a Latin C, and the path must keep
    // it.
    ASSERT_TRUE(RunUntil([] { return IsSaying("С_1_CAT_1"); }));
    TapAnimal("Dog");
    RunFor(2);

    AnswerRightly("Cat", "Mother_44");
    AnswerRightly("Mouse", "Mother_41");
    AnswerRightly("Cow", "Mother_42");
    AnswerRightly("Dog", "Mother_43");
    // All four animals are answered by now, yet the game goes on: the cat, missed at first, is
    // still owed a right answer.
    ASSERT_TRUE(IsGameRunning("Yard"));
    AnswerRightly("Cat", "Mother_44");
    EXPECT_FALSE(IsGameRunning("Yard"));
}

TEST_F(CowGames, ATurnWaitsUnderThePauseMenu)
{
    RunToGame("Cow", "t1_c2_a1_p6_cow_sound", "Yard");
    RunFor(5);
    TapAnimal("Cat");
    auto* pause = FindComponent<menu::PauseMenuController>(Inactive::Include);
    pause->ShowPauseMenu();
    // Long enough for the praise to have come and gone if the turn ran on under the menu; it must
    // still be ahead once the menu is hidden.
    Finger.Wait(10);
    pause->HidePauseMenu();
    EXPECT_TRUE(RunUntil([] { return IsSaying("Mother_44"); })) << "the answer is still to come";
}

TEST_F(CowGames, ARepeatedCallDoesNotReachIntoTheNextTurn)
{
    RunToGame("Cow", "t1_c2_a1_p6_cow_sound", "Yard");
    RunFor(5);
    TapAnimal("Cat");
    ASSERT_TRUE(RunUntil([] { return IsSaying("С_1_CAT_1"); }));
    TapTheSky(3);
    ASSERT_TRUE(RunUntil([] { return IsSaying("Mother_40"); }));
    // The cat's turn is over once Mother_40 plays, so the call that the sky taps asked for must
    // not sound in the six seconds after it.
    EXPECT_FALSE(RunUntil([] { return IsSaying("С_1_CAT_1"); }, 6));
}

TEST_F(CowGames, TapsOnNothingAskAgainThenFlashTheAnimalThenPointAtIt)
{
    RunToGame("Cow", "t1_c2_a1_p6_cow_sound", "Yard");
    RunFor(5);
    TapTheSky(3);
    EXPECT_TRUE(IsSaying("Mother_45"));
    // The taps add up: three bring the question again, five the flash, seven the finger.
    TapTheSky(2);
    const Material& fur = FindNode("Cat")->Attached<Renderer>()->GetMaterial();
    EXPECT_GT(fur.GetFloat("_FillPhase"), 0);
    TapTheSky(2);
    EXPECT_EQ(PlaceOf("Frame/Finger"), PlaceOf("Cat") + Vec2(0, 1));
    RunFor(4);
    EXPECT_EQ(fur.GetFloat("_FillPhase"), 0);
}

} // namespace cow_test
