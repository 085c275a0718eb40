#include "content/episode_test.h"
#include "content/transport/tram/fix_track_game.h"

namespace tram_test {

using namespace tests;
using content::tram::FixTrackGame;
using testing::ElementsAre;

TEST(TramStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Tram"),
                ElementsAre("t6_c23_a3_p1_Tram_intro_1", "t6_c23_a3_p2_Tram_wires (timed)",
                            "t6_c23_a3_p3_Tram_wheels (timed)", "t6_c23_a3_p4_Tram_repair (timed)",
                            "t6_c23_a3_p5_Tram_clean (timed)", "sort_animals_gameplay (timed)"));
    EXPECT_THAT(CheckpointsOfEpisode("Tram"),
                ElementsAre("t6_c23_a3_p1_Tram_intro_1", "t6_c23_a3_p2_Tram_wires", "t6_c23_a3_p3_Tram_wheels",
                            "t6_c23_a3_p4_Tram_repair", "t6_c23_a3_p5_Tram_clean", "sort_animals_gameplay"));
}

TEST(TrackPieces, ShowTheSameWayWholeTurnsApart)
{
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

} // namespace tram_test
