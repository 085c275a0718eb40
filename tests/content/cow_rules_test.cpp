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

/// The animals' calls, which the question plays and each says again once it is found.
const std::string CatCalls = "С_1_CAT_1", MouseCalls = "С_1_MOUSE_1", CowCalls = "COW_07", DogCalls = "С_1_DOG_3";

/// The voices game: the question, whose call it is and the animals, and what every row may hear.
const Game Voices{.Scene = "Cow", .Checkpoint = "t1_c2_a1_p6_cow_sound", .Node = "Yard", .AnyRow = "PlayerTap"};

/// A child who waits once the question and the call are heard out, then taps on nothing, in the turn of that animal.
/// Waiting: the question again at 7 s, the animal flashes under the finger at 12 s, and at 18 s the count begins again;
/// the finger taps for a moment only, and the row that sees it waits `toTheFinger` after the question again.
/// Taps on nothing: the question again at the third, a flash at the fifth, and at the seventh the finger.
std::vector<Move> WaitsAndMisses(const std::string& animal, const std::string& call, float toTheFinger)
{
    return {
        {.Does = Idle(9), .Hears = "Mother_45", .Rungs = {IdleRung(7)}},
        {.Does = Idle(toTheFinger), .Hears = call, .Finger = animal, .Rungs = {IdleRung(12)}},
        {.Does = Idle(8), .Rungs = {IdleRung(18)}},
        {.Does = WrongTaps(3), .Hears = "Mother_45", .Rungs = {WrongRung(3)}},
        {.Does = Listen(), .Hears = call},
        {.Does = WrongTaps(2), .Finger = false, .Rungs = {WrongRung(5)}},
        {.Does = WrongTaps(2), .Finger = animal, .Rungs = {WrongRung(7)}, .Seconds = 1},
    };
}

TEST_F(GameRules, WhoSaysThat)
{
    std::vector<Move> moves{
        {.Does = Listen("Mother_40"), .Hears = CatCalls},
        // A wrong animal only grumbles, and the cat's turn comes again later.
        {.Does = Tap("Dog"), .Hears = "WrongAction", .Unheard = "RightAction"},
        {.Does = Tap("Cat"), .Hears = {"RightAction", "Mother_44"}, .Praised = true},
        {.Does = Listen("Mother_44"), .Hears = CatCalls},
        {.Does = Listen("Mother_40"), .Hears = MouseCalls},
        // Wrong answers in a row: the first plays the mouse's turn again later; the second brings a try-again and
        // the question again; the fourth saddens the animals, and after the fifth the count begins anew. No more
        // turns are added.
        {.Does = Tap("Dog"), .Hears = "WrongAction", .Unheard = "RightAction", .TriedAgain = false},
        {.Does = Tap("Dog"), .Hears = {"WrongAction", "Mother_45"}, .Rungs = {AnswersRung(2)}, .TriedAgain = true},
        {.Does = Listen(), .Hears = MouseCalls},
        {.Does = Tap("Cow"), .Hears = "WrongAction", .TriedAgain = false},
        {.Does = Tap("Cow"), .Hears = "WrongAction", .TriedAgain = false},
        {.Does = Tap("Cat"), .Hears = "WrongAction", .Rungs = {AnswersRung(5)}, .TriedAgain = false},
        {.Does = Tap("Mouse"), .Hears = {"RightAction", "Mother_41"}, .Praised = true},
        {.Does = Listen("Mother_41"), .Hears = MouseCalls},
        {.Does = Listen("Mother_40"), .Hears = CowCalls},
        {.Does = Tap("Cow"), .Hears = {"RightAction", "Mother_42"}, .Praised = true},
        {.Does = Listen("Mother_42"), .Hears = CowCalls},
        {.Does = Listen("Mother_40"), .Hears = DogCalls},
        {.Does = Tap("Dog"), .Hears = {"RightAction", "Mother_43"}, .Praised = true},
        {.Does = Listen("Mother_43"), .Hears = DogCalls},
        // The cat's call comes back, since the dog was taken for her.
        {.Does = Listen("Mother_40"), .Hears = CatCalls},
        {.Does = Tap("Cat"), .Hears = {"RightAction", "Mother_44"}, .Praised = true},
        {.Does = Listen("Mother_44"), .Hears = CatCalls},
        // And the mouse's, which she was not named at first.
        {.Does = Listen("Mother_40"), .Hears = MouseCalls},
        {.Does = Listen()},
    };
    std::ranges::copy(WaitsAndMisses("Mouse", MouseCalls, 4.75f), std::back_inserter(moves));
    moves.push_back({.Does = Tap("Mouse"),
                     .Ends = true,
                     .Closing = {"Mother_41"},
                     .Hears = {"RightAction", MouseCalls, "EndAnimalPart", "RightAction2"},
                     .Seconds = 40,
                     .Praised = true});
    Play(Voices, moves);
}

TEST_F(GameRules, WhoSaysThatAsksAgainAtTheSecondWrongAnswerOfEachRow)
{
    // The animals grumble at every wrong answer; the second of a row brings a try-again and the question again, and
    // after the fifth the row begins anew.
    const Move wrong{.Does = Tap("Dog"), .Hears = "WrongAction", .Unheard = "RightAction", .TriedAgain = false};
    const Move askedAgain{
        .Does = Tap("Dog"), .Hears = {"WrongAction", "Mother_45"}, .Rungs = {AnswersRung(2)}, .TriedAgain = true};
    Move fifth = wrong;
    fifth.Rungs = {AnswersRung(5)};
    std::vector<Move> moves{{.Does = Listen("Mother_40"), .Hears = CatCalls},
                            wrong,
                            askedAgain,
                            {.Does = Listen(), .Hears = CatCalls},
                            wrong,
                            wrong,
                            fifth,
                            wrong,
                            askedAgain,
                            {.Does = Listen(), .Hears = CatCalls}};
    // The first wrong answer brought the cat's turn back, and the second one of the others, here the cow.
    struct Turn {
        std::string Who, Answer, Call;
    };
    const std::vector<Turn> turns{{"Cat", "Mother_44", CatCalls}, {"Mouse", "Mother_41", MouseCalls},
                                  {"Cow", "Mother_42", CowCalls}, {"Dog", "Mother_43", DogCalls},
                                  {"Cat", "Mother_44", CatCalls}, {"Cow", "Mother_42", CowCalls}};
    for (size_t i = 0; i + 1 < turns.size(); ++i) {
        const Turn& turn = turns[i];
        std::ranges::copy(
            std::vector<Move>{{.Does = Tap(turn.Who), .Hears = {"RightAction", turn.Answer}, .Praised = true},
                              {.Does = Listen(turn.Answer), .Hears = turn.Call},
                              {.Does = Listen("Mother_40"), .Hears = turns[i + 1].Call}},
            std::back_inserter(moves));
    }
    moves.push_back({.Does = Listen()});
    std::ranges::copy(WaitsAndMisses("Cow", CowCalls, 4), std::back_inserter(moves));
    moves.push_back({.Does = Tap("Cow"),
                     .Ends = true,
                     .Closing = {"Mother_42"},
                     .Hears = {"RightAction", CowCalls, "EndAnimalPart", "RightAction2"},
                     .Seconds = 40,
                     .Praised = true});
    Play(Voices, moves);
}

} // namespace cow_rules_test
