/*
 * Plays the games of the Mouse episode by taps and checks what they bring: things lifted, the
 * mouse's speed, lines spoken, the finger shown and the game's end. The fixture listens to the
 * clips that start and keeps the lines that have a speaker. A test that checks speech runs to its
 * game, calls Said() once to drop the lines heard so far, taps, and compares what was said since.
 */
#include "content/episode_test.h"
#include "content/farm/mouse/catch_mouse_game.h"
#include "content/farm/mouse/clear_hole_game.h"
#include "engine/audio/audio.h"
#include "menu/pause_menu_controller.h"

namespace mouse_test {

using namespace engine;
using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(MouseStory, ReportsItsLevelsInOrder)
{
    const std::vector<std::string> levels{
        "t1_c1_a3_p2_mouse_intro",          "t1_c1_a3_p3_mouse_find_preview",   "t1_c1_a3_p3_mouse_find (timed)",
        "t1_c1_a3_p4_mouse_catch_preview",  "t1_c1_a3_p4_mouse_catch (timed)",  "t1_c1_a3_p5_mouse_food_preview",
        "t1_c1_a3_p5_mouse_food (timed)",   "t1_c1_a3_p6_mouse_grass_preview",  "t1_c1_a3_p6_mouse_grass (timed)",
        "t1_c1_a3_p7_mouse_babies_preview", "t1_c1_a3_p7_mouse_babies (timed)", "t1_c1_a3_p8_mouse_final",
    };
    EXPECT_EQ(LevelsOfAPlay("Mouse"), levels);
}

TEST(MouseStory, KeepsTheCheckpointsThatProfilesStore)
{
    // These are the five timed levels of the list above; the intro, the previews and the final are
    // no checkpoints.
    EXPECT_THAT(CheckpointsOfEpisode("Mouse"),
                ElementsAre("t1_c1_a3_p3_mouse_find", "t1_c1_a3_p4_mouse_catch", "t1_c1_a3_p5_mouse_food",
                            "t1_c1_a3_p6_mouse_grass", "t1_c1_a3_p7_mouse_babies"));
}

class MouseGames : public EpisodeTest {
protected:
    MouseGames()
    {
        Audio::OnClipStarted().Add(Owner::Process(), [this](const AudioClip& clip, const AudioSource&) {
            // Clips without a speaker, such as sound effects, are left out, so a test may expect
            // silence although a wrong tap makes a sound.
            if (!clip.Speaker().empty())
                _said.push_back(clip.Speaker() + ": " + clip.Words());
        });
    }

    /// The lines begun since it was last asked.
    std::vector<std::string> Said() { return std::exchange(_said, {}); }

    // Time runs after the last tap as well: three taps at 1.2 seconds take 3.6 in all.
    void TapInTurn(std::initializer_list<const char*> paths, float secondsAfterEach)
    {
        for (const char* path : paths) {
            Tap(path);
            RunFor(secondsAfterEach);
        }
    }

private:
    std::vector<std::string> _said;
};

TEST_F(MouseGames, OnlyTheNamedThingIsLiftedAndAnyOtherClickHandlerLeavesTheInputOpen)
{
    RunToGame("Mouse", "t1_c1_a3_p3_mouse_find", "FindMouse");
    // The bystander has a click handler but is no part of the game. It is tapped just before the
    // bucket, which could not be lifted if that tap had closed the input.
    Node* bystander = Node::Create("Bystander");
    bystander->SetPosition(Vec2(5, 3));
    bystander->AddComponent<HitBox2D>()->SetSize({1, 1});
    bystander->AddComponent<content::mouse::GrassObject>();

    TapInTurn({"FindMouse/Firewood", "Bystander", "FindMouse/Bucket"}, 1.2f);
    // A lifted thing is inactive and this search passes over inactive nodes, so finding nothing
    // means it was lifted. The firewood stays, for its turn comes last.
    EXPECT_TRUE(FindNode("FindMouse/Firewood"));
    EXPECT_FALSE(FindNode("FindMouse/Bucket"));
    EXPECT_TRUE(FindNode("FindMouse/Snail"));

    TapInTurn({"FindMouse/Gloves", "FindMouse/Grass", "FindMouse/Firewood"}, 1.2f);
    EXPECT_FALSE(IsGameRunning("FindMouse"));
}

TEST_F(MouseGames, MissesSlowTheMouseDownAndFiveCatchesEndTheGame)
{
    RunToGame("Mouse", "t1_c1_a3_p4_mouse_catch", "CatchMouse");
    const auto* game = FindComponent<content::mouse::CatchMouseGame>();
    // Each miss lands at least 4 units to the side of the mouse: at x = 7 while it is left of 3,
    // otherwise at x = -1.
    for (int miss = 0; miss < 8; ++miss)
        TapAt(PlaceOf("Cast/Mouse").x < 3 ? Vec2(7, -4.8f) : Vec2(-1, -4.8f));
    EXPECT_FLOAT_EQ(game->MouseTimeScale(), 0.4f);

    for (int catches = 0; catches < 5; ++catches) {
        EXPECT_TRUE(IsGameRunning("CatchMouse"));
        TapAt(PlaceOf("Cast/Mouse") + Vec2(0, 0.8f));
        // One catch brings the mouse back to full speed, whatever the misses took.
        EXPECT_FLOAT_EQ(game->MouseTimeScale(), 1);
        RunFor(1.7f);
    }
    EXPECT_FALSE(IsGameRunning("CatchMouse"));
}

TEST_F(MouseGames, TheFourthWrongDishBringsTheRequestAgain)
{
    RunToGame("Mouse", "t1_c1_a3_p5_mouse_food", "Food");
    Said();
    TapInTurn({"Food/Fish", "Food/Corn", "Food/Cookies"}, 0.5f);
    EXPECT_THAT(Said(), IsEmpty());

    // The fourth wrong dish is given 5 seconds, since a try-again phrase of varying words comes
    // before the request.
    TapInTurn({"Food/Fish"}, 5);
    EXPECT_THAT(Said(), ElementsAre(HasSubstr("mother: "), HasSubstr("Tap the bones")));
}

TEST_F(MouseGames, NoHintComesWhileTheLastFriendEats)
{
    RunToGame("Mouse", "t1_c1_a3_p5_mouse_food", "Food");
    TapInTurn({"Food/Bones", "Food/Fish", "Food/Cookies"}, 7);
    // Slow enough for every idle hint to fall due.
    FindNode("Cast/Mouse")->Attached<SkeletonRenderer>()->SetTimeScale(0.1f);
    Said();
    TapInTurn({"Food/Corn"}, 17);
    EXPECT_THAT(Said(), IsEmpty());
    // The silence must not come from a game that is stuck, so it still has to end by itself.
    EXPECT_TRUE(RunUntil([] { return !IsGameRunning("Food"); }));
}

TEST_F(MouseGames, APauseDuringThePraiseDoesNotReopenTheHoleGame)
{
    RunToGame("Mouse", "t1_c1_a3_p6_mouse_grass", "ClearHole");
    Tap("ClearHole/Grass");
    // The menu is inactive until it is shown, so the search has to include inactive objects.
    auto* pause = FindComponent<menu::PauseMenuController>(Inactive::Include);
    pause->ShowPauseMenu();
    pause->HidePauseMenu();
    EXPECT_FALSE(IsGameRunning("ClearHole"));
}

TEST_F(MouseGames, AWrongBabyBringsAClueAndTheRightOneTheNextParent)
{
    RunToGame("Mouse", "t1_c1_a3_p7_mouse_babies", "Babies");
    Said();
    TapInTurn({"Babies/Kitten"}, 8);
    EXPECT_THAT(Said(), ElementsAre(HasSubstr("mother: "), HasSubstr("a little dog")));

    TapInTurn({"Babies/Puppy"}, 8);
    EXPECT_THAT(Said(), ElementsAre(HasSubstr("Here is my puppy"), HasSubstr("Tap the kitten")));
}

TEST_F(MouseGames, AQuickAnswerDoesNotTakeTheNextFingerAway)
{
    RunToGame("Mouse", "t1_c1_a3_p7_mouse_babies", "Babies");
    // Four seconds is half the wait of the test above, so the next request comes soon after the
    // answer. The finger must then be fully opaque, not fading.
    TapInTurn({"Babies/Puppy"}, 4);
    EXPECT_EQ(FindNode("Frame/Finger")->Attached<SkeletonRenderer>()->Alpha(), 1);
}

} // namespace mouse_test
