#include "content/episode_test.h"

namespace christmas_test {

using namespace tests;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(ChristmasStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Christmas"),
                ElementsAre("christmas_location (timed)", "christmas_p1_intro_1", "christmas_p2_tree (timed)",
                            "christmas_p3_intro_2", "christmas_p4_socks (timed)", "christmas_p5_intro_3",
                            "christmas_p6_puzzle (timed)", "christmas_p7_intro_4", "christmas_p8_gift (timed)",
                            "christmas_p9_intro_5"));
    // Resumed at Santa's presents, Santa moves and throws, and the story goes on to the morning.
    EXPECT_THAT(LevelsOfAPlay("Christmas", "christmas_p8_gift"),
                ElementsAre("christmas_p8_gift (timed)", "christmas_p9_intro_5"));
}

TEST(ChristmasStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Christmas"),
                ElementsAre("christmas_location", "christmas_p1_intro_1", "christmas_p2_tree", "christmas_p3_intro_2",
                            "christmas_p4_socks", "christmas_p5_intro_3", "christmas_p6_puzzle", "christmas_p7_intro_4",
                            "christmas_p8_gift", "christmas_p9_intro_5"));
}

class ChristmasScene : public EngineTest {
protected:
    ChristmasScene() { MountBundles(); }

    /// What loading a scene object says of it: empty when it is taken.
    static std::string Refusal(std::string_view object)
    {
        try {
            Build(object);
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
        return "";
    }
};

/// A tree to decorate with one toy, which counts its toys with the given numbers up to the goal.
std::string TreeGame(std::string_view counterClips, int goal, std::string_view slotToy = "../Red")
{
    return fmt::format(R"(
content::christmas::ChristmasTreeDecoration:
  decorationItems: [./Tree]
  decorsSources: [./Red, ./Blue]
  counterClips: {}
  targetDecorationCount: {}
  garland: ./Tree
  leftPanel: ./Panel
  rightPanel: ./Panel
  leftPanelGamePoint: ./Panel
  rightPanelGamePoint: ./Panel
  tutorialEffect: ./Spotlight
children:
  Panel: {{}}
  Spotlight: {{ColorRenderer: {{size: 10}}, toolkit::MeshFadeHelperEffect: {{}}}}
  Red: {{sprite: noto:red-apple, HitCircle2D: , toolkit::DraggableSpriteObject: , templates::Decor: {{decorSprite: noto:red-apple}}}}
  Blue: {{sprite: noto:blueberries, HitCircle2D: , toolkit::DraggableSpriteObject: , templates::Decor: {{decorSprite: noto:blueberries}}}}
  Tree:
    templates::DecoratedItem: {{decorsSlots: [[., Slot, [[{}, [0, 1], 1]]]]}}
    content::christmas::Garland: {{colors: [{{colour: "#ff5a5a", lamps: [./Slot]}}]}}
    children: {{Slot: {{SpriteRenderer: {{}}}}}}
)",
                       counterClips, goal, slotToy);
}

TEST_F(ChristmasScene, ATreeIsRefusedThatCannotCountItsToysToTheGoalOrHasNoPlaceForTheFirstToy)
{
    const std::string two = "[sounds/numbers/voice/ONE, sounds/numbers/voice/TWO]";
    EXPECT_EQ(Refusal(TreeGame(two, 2)), "");
    // Too few numbers would count past the end; too many would never end the game.
    EXPECT_THAT(Refusal(TreeGame("[sounds/numbers/voice/ONE]", 2)), HasSubstr("counterClips"));
    EXPECT_THAT(Refusal(TreeGame(two, 1)), HasSubstr("counterClips"));
    // The spotlit toy, the first, must fit the tree somewhere.
    EXPECT_THAT(Refusal(TreeGame(two, 2, "../Blue")), HasSubstr("fits no slot"));
}

} // namespace christmas_test
