/*
 * Checks the tram episode from three sides: the order of its levels and checkpoints, how the track
 * game compares two turns, and where the wires hang. The turn cases are plain numbers passed to a
 * static function, with no scene behind them. The wire test first runs the story to its game, then
 * measures the bounds of the sprites there against the camera's view.
 */
#include "content/episode_test.h"
#include "content/transport/tram/fix_track_game.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace tram_test {

using namespace tests;
using namespace engine;
using content::tram::FixTrackGame;
using testing::ElementsAre;

TEST(TramStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Tram"),
                ElementsAre("t6_c23_a3_p1_Tram_intro_1", "t6_c23_a3_p2_Tram_wires (timed)",
                            "t6_c23_a3_p3_Tram_wheels (timed)", "t6_c23_a3_p4_Tram_repair (timed)",
                            "t6_c23_a3_p5_Tram_clean (timed)", "sort_animals_gameplay (timed)"));
    // Here the checkpoints match the levels one for one, the untimed intro included.
    EXPECT_THAT(CheckpointsOfEpisode("Tram"),
                ElementsAre("t6_c23_a3_p1_Tram_intro_1", "t6_c23_a3_p2_Tram_wires", "t6_c23_a3_p3_Tram_wheels",
                            "t6_c23_a3_p4_Tram_repair", "t6_c23_a3_p5_Tram_clean", "sort_animals_gameplay"));
}

TEST(TrackPieces, ShowTheSameWayWholeTurnsApart)
{
    // Angles are in degrees. 270 and -90 lie 360 apart, so they match; 720.4 is 0.4 past two whole
    // turns and still has to pass. A half turn does not count as the same, even for a piece that
    // would look alike.
    struct Case {
        float Turned;
        float Place;
        bool Same;
    };
    for (const Case& turn : std::vector<Case>{
             {0, 0, true},
             {-360, 0, true},
             {270, -90, true},
             // What four quarter turns leave, a hair off.
             {-89.9999f, 270, true},
             {720.4f, 0, true},
             {90, 0, false},
             {180, 0, false},
             {-90, 90, false},
         })
        EXPECT_EQ(FixTrackGame::IsSameTurn(turn.Turned, turn.Place), turn.Same) << turn.Turned << " and " << turn.Place;
}

class TramWires : public EpisodeTest {};

TEST_F(TramWires, GoOnBeyondEveryWindowAndTheTopOneHangsFromPoles)
{
    RunToGame("Tram", "t6_c23_a3_p2_Tram_wires", "Wires");
    // What a window of 21:9 shows of the passage, the widest there is.
    const Rect view = Camera::Main()->ViewBounds();
    const Rect shown = Screen::ShownIn({2100, 900});
    // Turns a screen edge into a world one by its share of the width: with a view from 10 to 30,
    // an edge at -0.1 of the width lands at 8.
    const float left = view.Min.x + shown.Min.x / Screen::Width() * view.Width();
    const float right = view.Min.x + shown.Max.x / Screen::Width() * view.Width();
    const auto wire = [](std::string_view name) { return FindNode(name)->Attached<SpriteRenderer>()->Bounds(); };
    for (const char* lane : {"0", "1", "2"}) {
        EXPECT_LT(wire(fmt::format("Wires/Wire{}Left", lane)).Min.x, left) << "lane " << lane;
        EXPECT_GT(wire(fmt::format("Wires/Wire{}Right", lane)).Max.x, right) << "lane " << lane;
    }
    // Nothing is above the top wire but sky: poles on the top bridge hold it up, in view on either side of its gap.
    const Rect top = wire("Wires/Wire2Left").Including(wire("Wires/Wire2Right"));
    const Rect gap = wire("Wires/Missing2");
    int leftOfTheGap = 0, rightOfTheGap = 0;
    for (const Node* each : FindNode("Wires")->Children()) {
        const auto* pole = each->GetName().starts_with("Pole") ? each->Attached<SpriteRenderer>() : nullptr;
        // Poles outside the camera's own view are skipped, even if the wider window would show
        // them.
        if (!pole || !view.Contains(pole->Bounds().Center()))
            continue;
        EXPECT_NEAR(pole->Bounds().Max.y, top.Center().y, 0.15f) << each->GetName();
        // A pole counts for a side only when its whole width is clear of the gap; one that
        // overlaps the gap counts for neither.
        leftOfTheGap += pole->Bounds().Max.x < gap.Min.x ? 1 : 0;
        rightOfTheGap += pole->Bounds().Min.x > gap.Max.x ? 1 : 0;
    }
    // Without these counts the test would pass with no poles at all, since the loop would then
    // check nothing.
    EXPECT_GT(leftOfTheGap, 0);
    EXPECT_GT(rightOfTheGap, 0);
}

} // namespace tram_test
