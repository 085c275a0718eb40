#include "content/game_rules.h"

#include "engine/render/renderer.h"

namespace cow_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Holds a finger on the cow and keeps it at this angle from where she faces, for as long as the game lasts.
Gesture LeadTheCow(float degrees, float seconds)
{
    return Do(fmt::format("lead the cow at {} degrees for {} s", degrees, seconds), [=](GameRules& rules) {
        const Node* cow = rules.NodeOf("Cow");
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(cow->Position()));
        finger.WaitFrames(1);
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0 && rules.IsRunning(); --frames) {
            finger.MoveTo(Eyes::ToScreen(Vec2(cow->Position()) + Rotated(cow->Right(), degrees)));
            finger.WaitFrames(1);
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

TEST_F(GameRules, Labyrinth)
{
    Vec2 start;
    const auto stays = Holds("the cow where she was", [&](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("Cow")->Position()), start) < 0.2f;
    });
    Play({.Scene = "Cow",
          .Checkpoint = "t1_c2_a1_p3_cow_labyrinth",
          .Node = "Labyrinth",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             {.Does =
                  Do("note where the cow stands", [&](GameRules& rules) { start = rules.NodeOf("Cow")->Position(); })},
             {.Does = LeadTheCow(180, 1), .Hears = {"RightAction", "Walk"}, .Sees = {stays}},
             {.Does = LeadTheCow(90, 1), .Hears = {"RightAction", "Walk"}, .Sees = {stays}},
             {.Does = LeadTheCow(-90, 1), .Hears = {"RightAction", "Walk"}, .Sees = {stays}},
             {.Does = Tap("Barn"), .Unheard = "RightAction", .Sees = {stays}},
             {.Does = TapNothing(), .Unheard = "Mother_12"},
             {.Does = TapNothing(), .Unheard = "Mother_12"},
             {.Does = TapNothing(), .Hears = "Mother_12", .Finger = "Cow"},
             {.Does = LeadTheCow(0, 3),
              .Hears = {"RightAction", "Walk"},
              .Sees = {Holds(
                  "the cow further on",
                  [&](GameRules& rules) { return glm::distance(Vec2(rules.NodeOf("Cow")->Position()), start) > 1; })}},
             {.Does = LeadTheCow(0, 60),
              .Ends = true,
              .Closing = {"COW_13"},
              .Hears = {"EndAnimalPart", "RightAction", "Walk"}},
         });
}

TEST_F(GameRules, Colouring)
{
    const auto bellIn = [](std::string paint) {
        return Holds("the bell in " + paint, [paint](GameRules& rules) {
            const Material& bell = rules.NodeOf("Bell/Metal")->Attached<Renderer>()->GetMaterial();
            return bell.GetColor("_Color2") == rules.NodeOf(paint)->Attached<Renderer>()->GetColor();
        });
    };
    Play({.Scene = "Cow", .Checkpoint = "t1_c2_a1_p5_cow_bell", .Node = "Painting", .AnyRow = "PlayerTap"},
         {
             {.Does = Tap("Bell"), .Hears = "Bell", .Unheard = "RightAction"},
             {.Does = Tap("Red"), .Hears = {"Mother_16", "Bell", "RightAction"}, .Sees = {bellIn("Red")}},
             {.Does = Tap("Bell"), .Hears = "Bell"},
             {.Does = Tap("Bell"), .Hears = "Bell"},
             {.Does = Tap("Red"), .Hears = {"Bell", "Mother_16", "RightAction"}},
             {.Does = Tap("Blue"), .Hears = {"Mother_20", "Bell", "RightAction"}, .Sees = {bellIn("Blue")}},
             {.Does = Tap("Red"), .Hears = {"Bell", "Mother_16", "RightAction"}},
             {.Does = Tap("Yellow"), .Hears = {"Bell", "Mother_18", "RightAction"}},
             {.Does = Tap("Red"), .Hears = {"Bell", "Mother_16", "RightAction"}, .Sees = {bellIn("Red")}},
             {.Does = TapNothing()},
             {.Does = Tap("Red"),
              .Ends = true,
              .Closing = {"Mother_16"},
              .Hears = {"Bell", "RightAction"},
              .Sees = {bellIn("Red")}},
         });
}

TEST_F(GameRules, WhoSaysThat)
{
    Play({"Cow", "t1_c2_a1_p6_cow_sound", "Yard"},
         {
             {.Does = Listen("Mother_40")},
             {.Does = Tap("Dog"), .Hears = "WrongAction"},
             {.Does = Listen()},
             {.Does = TapNothing()},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Hears = "Mother_45"},
             {.Does = Listen()},
             {.Does = Tap("Cat"), .Hears = "RightAction"},
             {.Does = Listen("Mother_44")},
             {.Does = Listen("Mother_40")},
             {.Does = Tap("Mouse"), .Hears = "RightAction"},
             {.Does = Listen("Mother_41")},
             {.Does = Listen("Mother_40")},
             {.Does = Tap("Cow"), .Hears = "RightAction"},
             {.Does = Listen("Mother_42")},
             {.Does = Listen("Mother_40")},
             {.Does = Tap("Dog"), .Hears = "RightAction"},
             {.Does = Listen("Mother_43")},
             // The cat's call comes back, since the dog was taken for her.
             {.Does = Listen("Mother_40")},
             {.Does = Listen()},
             // A child who waits hears the question again, and then sees the animal flash under the finger.
             {.Does = Idle(9), .Hears = "Mother_45"},
             {.Does = Idle(4.75f), .Sees = {FingerNear("Cat", 2)}, .Finger = true},
             {.Does = Tap("Cat"), .Ends = true, .Closing = {"Mother_44"}, .Seconds = 40},
         });
}

TEST_F(GameRules, WhoSaysThatAsksAgainAtTheSecondWrongAnswerOfEachRow)
{
    // The animals grumble at every wrong answer; the second of a row brings a try-again and the question again, and
    // after the fifth the row begins anew.
    const Move wrong{.Does = Tap("Dog"), .Hears = "WrongAction", .TriedAgain = false};
    const Move askedAgain{.Does = Tap("Dog"), .Hears = "Mother_45", .Seconds = 8, .TriedAgain = true};
    const auto turn = [](std::string who, std::string answer) {
        return std::vector<Move>{
            {.Does = Tap(who), .Hears = "RightAction"}, {.Does = Listen(answer)}, {.Does = Listen("Mother_40")}};
    };
    std::vector<Move> moves{
        {.Does = Listen("Mother_40")}, wrong, askedAgain, wrong, wrong, wrong, wrong, askedAgain, {.Does = Listen()}};
    // The first wrong answer brought the cat's turn back, and the second one of the others, here the cow.
    for (const auto& [who, answer] : {std::pair{"Cat", "Mother_44"},
                                      {"Mouse", "Mother_41"},
                                      {"Cow", "Mother_42"},
                                      {"Dog", "Mother_43"},
                                      {"Cat", "Mother_44"}})
        std::ranges::copy(turn(who, answer), std::back_inserter(moves));
    moves.push_back({.Does = Tap("Cow"), .Ends = true, .Closing = {"Mother_42"}, .Seconds = 40});
    Play({"Cow", "t1_c2_a1_p6_cow_sound", "Yard"}, moves);
}

} // namespace cow_rules_test
