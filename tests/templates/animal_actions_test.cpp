#include "templates/animal_actions/animal_actions_game.h"
#include "templates/example_test.h"

namespace animal_actions_test {

using namespace templates;

class AutomaticTapTest : public tests::ExampleTest {
protected:
    /// Idles until the finger is about to tap an animal by itself.
    AutomaticTapTest()
    {
        Open("ExampleAnimalActions");
        RunFor(10.8f);
    }

    static size_t RunningActions() { return FindComponent<AnimalActionsRules>()->ActiveCharacterActions().size(); }
};

TEST_F(AutomaticTapTest, DoesNotDoubleAnActionThatTheChildHasJustStarted)
{
    Tap(FindComponent<Finger>()->GetNode()->Position());
    ASSERT_EQ(RunningActions(), 1u);
    RunFor(1);
    EXPECT_EQ(RunningActions(), 1u);
}

TEST_F(AutomaticTapTest, IsSkippedInAPauseAndComesAgainLater)
{
    Game()->Pause();
    RunFor(1);
    EXPECT_EQ(RunningActions(), 0u);
    Game()->UnPause();
    EXPECT_TRUE(RunUntil([] { return RunningActions() == 1; }, 12));
}

TEST_F(AutomaticTapTest, StartsADanceThatGoesOnWhenATouchCheersTheOthersUp)
{
    ASSERT_TRUE(RunUntil([] { return RunningActions() == 1; }, 1));
    Tap({0, 4});
    std::vector<std::string> animations;
    for (const char* animal : {"Cat", "Mouse", "Dog"})
        animations.emplace_back(FindNode(animal)->Attached<SkeletonRenderer>()->CurrentAnimation());
    EXPECT_THAT(animations, testing::UnorderedElementsAre("Dance", "Idle", "Idle"));
}

TEST_F(AutomaticTapTest, IsSkippedAfterTheEnd)
{
    Game()->TerminateScenario();
    RunFor(1);
    EXPECT_EQ(RunningActions(), 0u);
}

} // namespace animal_actions_test
