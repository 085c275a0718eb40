#include "minigame/story/base_context.h"
#include "scenario/steps/flow_steps.h"
#include "templates/example_test.h"
#include "templates/fox_select/fox_select.h"

#include <map>
#include <sstream>

namespace fox_select_test {

using namespace templates;

class FoxSelectTest : public tests::ExampleTest {};

TEST_F(FoxSelectTest, CountsOnlyTheTurnsFoxEndsOnceAndHintsAtTheScenesCounts)
{
    struct Counts {
        int Asks = 0;
        int Glows = 0;
        int Facepalms = 0;
        int Comments = 0;
        int Sads = 0;
        int Cheers = 0;
        int Ends = 0;

        bool operator==(const Counts&) const = default;
    };
    struct Row {
        const char* Game;
        /// R, W and G tap the red, white and grey fox, `.` taps nothing, X terminates the turn, `|` starts the next
        /// one, and a number runs that many seconds. The turns ask for the red fox, then the white, then the grey.
        const char* Script;
        Counts Expected;
    };
    // The fox scene's own hints.
    const std::map<std::string, std::string> hints{
        {"FoxSelect",
         "{idle: {pulse: 5, taskSound: 7, finger: 9, restart: 10}, wrong: [{at: 2, give: [Pulse, WrongSound]}, {at: 5, "
         "give: [Pulse, Restart]}]}"},
        {"ColorFoxSelect",
         "{idle: {taskSound: 6, finger: 9, restart: 10}, wrong: [{every: 2, give: [WrongSound]}, {at: 5, give: "
         "[Comment]}, {at: 6, give: [Restart]}]}"},
        {"ColorFoxPuppySelect",
         "{idle: [{at: 4, give: [Sad]}, {at: 6, give: [TaskSound]}, {at: 9, give: [Finger]}, {at: 10, give: "
         "[Restart]}], wrong: [{every: 2, give: [WrongSound]}, {at: 5, give: [Comment]}, {at: 6, give: [Restart]}]}"},
    };
    const Row rows[] = {
        // The idle ladder: the glow at 5 s, then the task at 7 s.
        {"FoxSelect", "4.9", {}},
        {"FoxSelect", "6.9", {.Glows = 1}},
        {"FoxSelect", "7.1", {.Asks = 1, .Glows = 1}},
        // Wrong foxes do not count; the second wrong tap glows, and so does the fifth, which starts the count again.
        {"FoxSelect", "G 1.5 W 1.5 . 1.5 G 1.5 W 0.1", {.Glows = 2}},
        {"FoxSelect", "G 1.5 G 1.5 G 1.5 G 1.5 G 1.5 G 1.5 G 0.1", {.Glows = 3}},
        {"FoxSelect", "G R", {.Ends = 1}},
        // It ends once, and a late termination uses no turn up; the next turn wants its own fox.
        {"FoxSelect", "R R", {.Ends = 1}},
        {"FoxSelect", "R X | W", {.Ends = 2}},
        {"FoxSelect", "R | R", {.Ends = 1}},
        {"ColorFoxSelect", "6.1", {.Asks = 1}},
        // Each wrong fox facepalms; the fifth wrong tap comments, and the count starts again after the sixth.
        {"ColorFoxSelect", "W 2.5 W 2.5 G 2.5 W 2.5 G 0.1", {.Facepalms = 5, .Comments = 1}},
        {"ColorFoxSelect",
         "W 2.5 W 2.5 W 2.5 W 2.5 W 2.5 W 2.5 W 2.5 W 2.5 W 2.5 W 2.5 W 0.1",
         {.Facepalms = 11, .Comments = 2}},
        // A wrong tap during a facepalm is not answered, nor counted; the right fox still is.
        {"ColorFoxSelect", "W 1 W 1.5 W 1 W 1.5 W 1 W 1.5 W 1 W 1.5 W 0.1", {.Facepalms = 5, .Comments = 1}},
        {"ColorFoxSelect", "W R", {.Facepalms = 1, .Ends = 1}},
        {"ColorFoxSelect", "R R", {.Ends = 1}},
        {"ColorFoxSelect", "R X | W", {.Ends = 2}},
        {"ColorFoxSelect", "R | R", {.Facepalms = 1, .Ends = 1}},
        // The foxes grow sad after 4 s without a touch, and any touch cheers them up.
        {"ColorFoxPuppySelect", "3.9", {}},
        {"ColorFoxPuppySelect", "6.1", {.Asks = 1, .Sads = 1}},
        {"ColorFoxPuppySelect", "4.1 . 0.1", {.Sads = 1, .Cheers = 1}},
        {"ColorFoxPuppySelect", "4.1 R", {.Sads = 1, .Cheers = 1, .Ends = 1}},
    };

    MountBundles();
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{}: {}", row.Game, row.Script));
        LoadScene(fmt::format(R"(
            Stage: {{prefab: prefabs/stage}}
            Game: {{templates::{}: {{hints: {}{}}}}}
            Mask: {{SpriteMask: {{sprite: prefabs/art/highlight/mask, enabled: false}}}}
            Fox: {{HitCircle3D: {{radius: 1}}, each: [[-4, 0], [0, 0], [4, 0]]}}
        )",
                              row.Game, hints.at(row.Game),
                              std::string_view(row.Game) == "FoxSelect" ? ", spriteMask: Mask" : ""));
        BaseContext context;
        context.Validate();
        auto* mask = FindNode("Mask")->Attached<SpriteMask>();
        Counts counts;
        const auto counting = [](int& count) { return CustomScenario::Immediate([&count] { ++count; }); };
        // A facepalm lasts 2 s.
        IGameScenario* const facepalmWait = Make<WaitScenario>(WaitScenarioData{2});
        IGameScenario* const facepalm = Make<CustomScenario>(CustomScenarioData{[&](Action next) {
            ++counts.Facepalms;
            facepalmWait->StartScenario(std::move(next));
        }});
        const std::vector<IGameScenario*> reactions{facepalm, counting(counts.Comments), counting(counts.Sads),
                                                    counting(counts.Cheers)};

        auto* game = FindComponent<SelectGame>();
        for (const char* fox : {"Fox1", "Fox2", "Fox3"}) {
            std::any data;
            if (std::string_view(row.Game) != "FoxSelect")
                data = reactions;
            game->Initialize({context.GetMiniGameData(), FindNode(fox), counting(counts.Asks), data});
        }
        const auto start = [&] { game->StartScenario([&] { ++counts.Ends; }); };
        bool glowing = false;
        const auto run = [&](float seconds) {
            for (float t = 0; t < seconds; t += 1.0f / 60) {
                Step();
                const bool glows = mask->IsEnabled() && mask->AlphaCutoff() < 1;
                if (glows && !glowing)
                    ++counts.Glows;
                glowing = glows;
            }
        };

        start();
        Step();
        std::istringstream script(row.Script);
        for (std::string word; script >> word;) {
            if (word == "R" || word == "W" || word == "G")
                Tap({word == "R" ? -4.0f : word == "W" ? 0.0f : 4.0f, 0});
            else if (word == ".")
                Tap({0, 3});
            else if (word == "X")
                game->TerminateScenario();
            else if (word == "|")
                start();
            else
                run(std::stof(word));
        }
        EXPECT_EQ(counts.Asks, row.Expected.Asks);
        EXPECT_EQ(counts.Glows, row.Expected.Glows);
        EXPECT_EQ(counts.Facepalms, row.Expected.Facepalms);
        EXPECT_EQ(counts.Comments, row.Expected.Comments);
        EXPECT_EQ(counts.Sads, row.Expected.Sads);
        EXPECT_EQ(counts.Cheers, row.Expected.Cheers);
        EXPECT_EQ(counts.Ends, row.Expected.Ends);
    }
}

} // namespace fox_select_test
