/*
 * Pins the Jellyfish episode's reported levels and its checkpoints, then loads small scenes
 * written inline to check which sets of outline tasks the drawing game accepts. The story tests
 * name levels through the ID macro, while the scene test builds its own text and needs no episode.
 */
#include "content/episode_test.h"
#include "support/engine_test.h"

namespace jellyfish_test {

using namespace tests;
using testing::ElementsAre;

// The letter after "t4_" is a Cyrillic es.
#define ID(rest)                                                                                                       \
    "t4_\u0441"                                                                                                        \
    "14_a1_" rest

TEST(JellyfishStory, ReportsItsLevelsInOrder)
{
    // The guessthecolor_preview level is reported just before the game it precedes, but has no
    // entry among the checkpoints below.
    EXPECT_THAT(LevelsOfAPlay("Jellyfish"),
                ElementsAre(ID("p1_jellyfish_intro_1"), ID("p2_jellyfish_surface (timed)"), ID("p3_jellyfish_intro_2"),
                            ID("p4_jellyfish_paint (timed)"), ID("p5_jellyfish_guessthecolor_preview"),
                            ID("p5_jellyfish_guessthecolor (timed)"), ID("p6_jellyfish_warm_water (timed)")));
}

TEST(JellyfishStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Jellyfish"),
                ElementsAre(ID("p1_jellyfish_intro_1"), ID("p2_jellyfish_surface"), ID("p3_jellyfish_intro_2"),
                            ID("p4_jellyfish_paint"), ID("p5_jellyfish_guessthecolor"), ID("p6_jellyfish_warm_water")));
}

class JellyfishParts : public EngineTest {
protected:
    // Mounted before a test body runs, since the scenes name a rig and a sprite by path.
    JellyfishParts() { MountBundles(); }
};

TEST_F(JellyfishParts, TheOutlineGameRefusesMoreThanOneOutline)
{
    const auto scene = [](const char* tasks) {
        // In this format string doubled braces come out as single ones, and the lone pair after
        // drawLineTasks takes the tasks text.
        return fmt::format(
            R"({{Game: {{content::jellyfish::DrawJellyfishContour: {{drawLineTasks: {}, lineRendererPrefab: ./Line,
  linesContainer: .}}, children: {{Line: {{LineRenderer: {{}}, templates::ContourLineRenderer: }},
  Pale: {{rig: characters/jellyfish, scenario::SlotVisibility: {{slotNames: [body]}}}},
  A: {{HitCircle2D: {{radius: 1}}, templates::ContourDrawer: {{drawPoints: ./Dot*}}, children: {{Dot: {{sprite: prefabs/art/hints/dot, each: [[0, 1], [1, 0], [0, -1]]}}}}}},
  B: {{HitCircle2D: {{radius: 1}}, templates::ContourDrawer: {{drawPoints: ./Dot*}}, children: {{Dot: {{sprite: prefabs/art/hints/dot, each: [[0, 1], [1, 0], [0, -1]]}}}}}}}}}}}})",
            tasks);
    };
    // One task with one outline loads, which shows that the rest of the scene is sound; the throws
    // below can then come only from the tasks text.
    EXPECT_NO_THROW(LoadScene(scene("[{contourDrawers: [./A], drawnSlots: [./Pale]}]")));
    // Two outlines are refused both within a single task and spread over two tasks. Pale is
    // repeated so that drawnSlots stays as long as contourDrawers.
    EXPECT_ANY_THROW(LoadScene(scene("[{contourDrawers: [./A, ./B], drawnSlots: [./Pale, ./Pale]}]")));
    EXPECT_ANY_THROW(LoadScene(
        scene("[{contourDrawers: [./A], drawnSlots: [./Pale]}, {contourDrawers: [./B], drawnSlots: [./Pale]}]")));
}

} // namespace jellyfish_test
