/*
 * Pins the names and order of the Tractor story's levels and checkpoints, then starts the story at
 * each of its three picture checkpoints and compares the sprite on the board with the art of that
 * picture.
 */
#include "content/episode_test.h"
#include "engine/render/sprite_renderer.h"

namespace tractor_test {

using namespace tests;

using testing::ElementsAre;

TEST(TractorStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Tractor"),
                ElementsAre("t6_c23_a3_p1_Tractor_intro_1", "t6_c23_a3_p2_Tractor_repair (timed)",
                            "t6_c23_a3_p3_Tractor_differencies (timed)", "t6_c23_a3_p4_Tractor_scoop (timed)",
                            "t6_c23_a3_p7_Tractor_puzzle_bus (timed)", "t6_c23_a3_p10_Tractor_puzzle_plane (timed)",
                            "t6_c23_a3_p13_Tractor_puzzle_tractor (timed)"));
    // One fewer than the levels: the intro is a level but no checkpoint, and the (timed) marker is
    // left out here.
    EXPECT_THAT(CheckpointsOfEpisode("Tractor"),
                ElementsAre("t6_c23_a3_p2_Tractor_repair", "t6_c23_a3_p3_Tractor_differencies",
                            "t6_c23_a3_p4_Tractor_scoop", "t6_c23_a3_p7_Tractor_puzzle_bus",
                            "t6_c23_a3_p10_Tractor_puzzle_plane", "t6_c23_a3_p13_Tractor_puzzle_tractor"));
}

class TractorGames : public EpisodeTest {};

TEST_F(TractorGames, APictureResumedAtItsCheckpointIsThePictureOfThatPassage)
{
    // All the pictures are queued on one board as the story is built: a resumed story drops those it skipped.
    for (const auto& [checkpoint, picture] :
         {std::pair{"t6_c23_a3_p7_Tractor_puzzle_bus", "bus"}, std::pair{"t6_c23_a3_p10_Tractor_puzzle_plane", "plane"},
          std::pair{"t6_c23_a3_p13_Tractor_puzzle_tractor", "tractor"}}) {
        // Failures inside the loop then name the checkpoint they belong to.
        SCOPED_TRACE(checkpoint);
        RunToGame("Tractor", checkpoint, "Puzzle");
        // The sprites are compared by pointer. Started at p10, the board must show the plane, not
        // the bus that comes before it.
        EXPECT_EQ(engine::FindNode("Puzzle/Picture")->Attached<engine::SpriteRenderer>()->GetSprite(),
                  engine::Assets::Load<engine::Sprite>(fmt::format("episodes/tractor/art/{}", picture)));
    }
}

} // namespace tractor_test
