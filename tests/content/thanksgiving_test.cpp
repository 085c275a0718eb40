/*
 * Checks the Thanksgiving episode at three depths: the names of its passages, the refusal of bad
 * scene data, and the view in a running game. The load tests use a small scene written in place,
 * or the episode's scene with one field replaced, and look at what is thrown. The last test plays
 * up to a game and compares a backdrop's bounds with what the main camera shows, before and after
 * the camera is moved.
 */
#include "content/episode_test.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace thanksgiving_test {

using namespace tests;
using namespace engine;
using testing::ElementsAre;

TEST(ThanksgivingStory, ReportsItsLevelsInOrder)
{
    // The marker is part of the compared string: four of the nine passages carry (timed), so
    // gaining or losing it fails here even when the names stay.
    EXPECT_THAT(LevelsOfAPlay("Thanksgiving"),
                ElementsAre("Thanksgiving_Day_p1_intro_1", "Thanksgiving_Day_p2_leadtheboat (timed)",
                            "Thanksgiving_Day_p3_intro_2", "Thanksgiving_Day_p4_pumpkins (timed)",
                            "Thanksgiving_Day_p5_intro_3", "Thanksgiving_Day_p6_find (timed)",
                            "Thanksgiving_Day_p7_intro_4", "Thanksgiving_Day_p8_paint (timed)",
                            "Thanksgiving_Day_p9_intro_5"));
}

TEST(ThanksgivingStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Thanksgiving"),
                ElementsAre("Thanksgiving_Day_p1_intro_1", "Thanksgiving_Day_p2_leadtheboat",
                            "Thanksgiving_Day_p3_intro_2", "Thanksgiving_Day_p4_pumpkins",
                            "Thanksgiving_Day_p5_intro_3", "Thanksgiving_Day_p6_find", "Thanksgiving_Day_p7_intro_4",
                            "Thanksgiving_Day_p8_paint", "Thanksgiving_Day_p9_intro_5"));
}

class ThanksgivingParts : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the bundles are mounted before each test
    // body loads its scenes.
    ThanksgivingParts() { MountBundles(); }
};

TEST_F(ThanksgivingParts, ATurkeyPartForEachOutlineAndACountForEachPumpkinAreNeededAtLoad)
{
    // Only the single braces take the argument; the doubled ones come out as literal braces of the
    // scene. With [./Part] the line reads drawnPart: [./Part], against a contourDrawers list of
    // one entry.
    const auto turkey = [](std::string_view parts) {
        return fmt::format(R"(
Drawing:
  content::thanksgiving::DrawTurkey:
    drawLineTasks: [{{contourDrawers: [./A], drawnPart: {}}}]
    lineRendererPrefab: ./Line
    linesContainer: .
  children:
    Line: {{LineRenderer: {{}}, templates::ContourLineRenderer: }}
    Part: {{sprite: prefabs/art/hints/dot}}
    A: {{HitCircle2D: {{radius: 1}}, templates::ContourDrawer: {{drawPoints: ./Dot*}}, children: {{Dot: {{sprite: prefabs/art/hints/dot, each: [[0, 1], [1, 0], [0, -1]]}}}}}}
)",
                           parts);
    };
    EXPECT_ANY_THROW(LoadScene(turkey("[]")));
    // Two parts for one drawer are refused just as no part is: the counts have to be equal, so a
    // check for too few would not be enough.
    EXPECT_ANY_THROW(LoadScene(turkey("[./Part, ./Part]")));
    EXPECT_NO_THROW(LoadScene(turkey("[./Part]")));
}

TEST_F(ThanksgivingParts, AGameThatCouldNeverBeWonIsRefusedAtLoad)
{
    struct Refused {
        // What the refusal says, with the line of the game in the scene, whichever it is now.
        std::string Object, Game, Field, Value, Reason;
    };
    const std::vector<Refused> refused{
        // Five counts for a goal of up to six pumpkins.
        {"Field", "content::thanksgiving::CollectPumpkins", "counterSoundsClips",
         "[sounds/numbers/voice/ONE, sounds/numbers/voice/TWO, sounds/numbers/voice/THREE, "
         "sounds/numbers/voice/FOUR, sounds/numbers/voice/FIVE]",
         "scene\\.yaml:[0-9]+: the pumpkin field needs a spoken count for each pumpkin"},
        // No hole for the first berry mouse to come out of, or no berry mouse.
        {"Berries", "content::thanksgiving::FindBerries", "availableHidingPlaces", "[]",
         "'availableHidingPlaces' is empty"},
        {"Berries", "content::thanksgiving::FindBerries", "availableCorrectObjects", "[]",
         "'availableCorrectObjects' is empty"},
        // A goal of no berries, which the first berry found goes past, and bounds the wrong way round.
        {"Berries", "content::thanksgiving::FindBerries", "targetBerriesCountBounds", "[0, 1]",
         "scene\\.yaml:[0-9]+: the berries game needs a goal of one berry at least"},
        {"Berries", "content::thanksgiving::FindBerries", "targetBerriesCountBounds", "[3, 2]",
         "scene\\.yaml:[0-9]+: the berries game needs a goal of one berry at least"},
    };
    for (const auto& [object, game, field, value, reason] : refused) {
        // ThrowsMessage calls the lambda itself and fails on another exception type as well as on
        // no throw. The pattern has to match only a part of the message.
        EXPECT_THAT(
            [&] {
                Scenes::Check(EpisodeSceneWith("Thanksgiving", {"objects", object, game, field}, value));
            },
            testing::ThrowsMessage<ContentError>(testing::ContainsRegex(reason)))
            << field << ": " << value;
    }
    const std::vector<std::string> berries{"objects", "Berries", "content::thanksgiving::FindBerries",
                                           "targetBerriesCountBounds"};
    // Equal bounds of one are the smallest goal taken. This also shows that the scene with this
    // field replaced can pass the check, so the refusals of [0, 1] and [3, 2] come from their
    // values.
    EXPECT_NO_THROW(Scenes::Check(EpisodeSceneWith("Thanksgiving", berries, "[1, 1]")));
}

class ThanksgivingViews : public EpisodeTest {};

TEST_F(ThanksgivingViews, TheRoomFillsTheKitchenAndStaysOutOfTheGarden)
{
    // A lambda and not a value, so that the checks after the camera move read the bounds the
    // backdrop has then.
    const auto room = [] { return FindNode("Home")->Attached<Backdrop>()->Bounds(); };
    RunToGame("Thanksgiving", "Thanksgiving_Day_p6_find", "Berries");
    const Rect garden = Camera::Main()->ShownBounds();
    EXPECT_FALSE(room().Overlaps(garden))
        << "the room's right edge at " << room().Max.x << ", the garden's view from " << garden.Min.x;

    // The story shows the kitchen with the camera where it starts.
    FindNode("Frame/Camera")->SetPosition(Vec2(0));
    // A frame runs between the move and the next reading, so that what is worked out per frame has
    // followed the camera.
    Runtime::Step();
    const Rect kitchen = Camera::Main()->ShownBounds();
    EXPECT_LE(room().Min.x, kitchen.Min.x);
    EXPECT_GE(room().Max.x, kitchen.Max.x);
}

} // namespace thanksgiving_test
