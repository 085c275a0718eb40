/*
 * Checks that a SelectGame given two turns plays one of them at each start. Each turn pairs a toy
 * with a scenario that counts requests, and the test taps wrong places before the right toy.
 */
#include "minigame/story/base_context.h"
#include "scenario/steps/flow_steps.h"
#include "templates/example_test.h"
#include "templates/select/select_game.h"

namespace select_test {

using namespace templates;

class SelectTest : public tests::ExampleTest {};

TEST_F(SelectTest, EachStartPlaysTheNextTurnAndALateTerminationUsesNoneUp)
{
    MountBundles();
    LoadScene(R"(
        Stage: {prefab: prefabs/stage}
        Game: {templates::SelectGame: }
        Toy: {HitCircle3D: {radius: 1}, each: [[-3, 0], [3, 0]]}
    )");
    BaseContext context;
    context.Validate();
    int requests = 0;
    int completions = 0;
    auto* game = FindComponent<SelectGame>();
    for (const char* toy : {"Toy1", "Toy2"})
        game->Initialize({context.GetMiniGameData(), FindNode(toy), CustomScenario::Immediate([&] { ++requests; })});

    for (const float x : {-3.0f, 3.0f}) {
        completions = requests = 0;
        game->StartScenario([&] { ++completions; });
        Step();
        // At -x stands the toy of the other turn, which must not count as the answer.
        Tap({-x, 0});
        Tap({0, 0});
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(completions, 0);
        Tap({x, 0});
        // The right tap has already completed the turn, so this must neither complete it again nor
        // use up the turn of Toy2, which the second pass needs.
        game->TerminateScenario();
        EXPECT_EQ(completions, 1);
    }
}

} // namespace select_test
