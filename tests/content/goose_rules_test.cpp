#include "content/game_rules.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace goose_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Holds a finger on the flock, a little ahead of it, for as long as the game lasts.
Gesture LeadTheFlock(float seconds)
{
    return Do(fmt::format("lead the flock for {} s", seconds), [=](GameRules& rules) {
        const Node* flock = rules.NodeOf("Flock");
        playtest::Hands& finger = rules.Hands();
        // On one of the geese, and on along with it.
        const Vec2 grip = rules.AimAt("Flock") - Vec2(flock->Position());
        finger.Press(Eyes::ToScreen(Vec2(flock->Position()) + grip));
        finger.WaitFrames(1);
        for (int frames = playtest::Hands::FramesIn(seconds); frames > 0 && rules.IsRunning(); --frames) {
            finger.MoveTo(Eyes::ToScreen(Vec2(flock->Position()) + grip + Vec2(0.6f, 0)));
            finger.WaitFrames(1);
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

TEST_F(GameRules, CompareTheGooseAndTheDuck)
{
    Play(
        {.Scene = "Goose",
         .Checkpoint = "t1_c4_a4_p3_goose_compare",
         .Node = "Compare",
         .Seconds = 3,
         .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOTHER_12")},
            // The other bird, or the grass, answers nothing: the question stays.
            {.Does = Tap("Goose"), .Unheard = "MOTHER_13"},
            {.Does = TapNothing(), .Unheard = "MOTHER_13", .TriedAgain = true},
            {.Does = Tap("Duck"), .Hears = {"MOTHER_13", "MOTHER_14"}, .Seconds = 10},
            {.Does = Listen("MOTHER_14")},
            {.Does = Tap("Duck"), .Unheard = "MOTHER_15"},
            {.Does = Tap("Goose"), .Hears = {"MOTHER_15", "MOTHER_16"}, .Rungs = {IdleRung(4)}, .Seconds = 10},
            {.Does = Listen("MOTHER_16")},
            {.Does = Idle(10),
             .Hears = "MOTHER_16",
             .Finger = "Goose",
             .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(13)}},
            // The seventh wrong tap in a row gives the task again.
            {.Does = WrongTaps(6), .Hears = "WrongAction", .Unheard = "MOTHER_16", .Seconds = 0.5f, .TriedAgain = true},
            {.Does = WhenQuiet(TapNothing()), .Hears = "MOTHER_16", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
            // The ninth shows the goose.
            {.Does = WrongTaps(2), .Finger = "Goose", .Rungs = {WrongRung(9)}, .Seconds = 0.5f},
            {.Does = Tap("Goose"),
             .Hears = {"MOTHER_17", "MOTHER_18"},
             .Finger = false,
             .Seconds = 10,
             .Praised = true},
            {.Does = Listen("MOTHER_18")},
            {.Does = Tap("Duck"), .Hears = {"DUCK_58", "MOTHER_19", "MOTHER_20"}, .Seconds = 10},
            {.Does = Listen("MOTHER_20")},
            {.Does = Tap("Goose"), .Hears = {"GOOSE_58", "MOTHER_21", "MOTHER_22"}, .Seconds = 10},
            {.Does = Listen("MOTHER_22")},
            // Wrong answers in a row: a try-again at the second, the task again at the fourth, the finger at the
            // fifth.
            {.Does = Tap("Goose"), .Unheard = "DUCK_58", .Rungs = {AnswersRung(1)}},
            {.Does = Tap("Goose"), .Rungs = {AnswersRung(2)}, .TriedAgain = true},
            {.Does = Tap("Goose"), .Unheard = "MOTHER_22", .Finger = false, .Rungs = {AnswersRung(3)}},
            {.Does = Tap("Goose"), .Hears = "MOTHER_22", .Finger = false, .Rungs = {AnswersRung(4)}},
            {.Does = Tap("Goose"),
             .Unheard = "MOTHER_22",
             .Finger = "Duck",
             .Rungs = {AnswersRung(5)},
             .Seconds = 0.5f},
            {.Does = Tap("Duck"), .Ends = true, .Hears = "DUCK_58"},
        });
}

TEST_F(GameRules, LeadTheGeese)
{
    Vec2 start;
    const auto stays = Holds("the flock where it was", [&](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf("Flock")->Position()), start) < 0.2f;
    });
    Play({.Scene = "Goose",
          .Checkpoint = "t1_c4_a4_p5_goose_lead",
          .Node = "Flight",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOTHER_28")},
             // A child who waits hears the task, sees the finger lead the flock, and hears the task again.
             {.Does = Idle(9.3f),
              .Hears = "MOTHER_28",
              .Finger = "Flock",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
             {.Does = Idle(16), .Hears = "MOTHER_28", .Rungs = {IdleRung(14), IdleRung(5), IdleRung(7), IdleRung(9)}},
             {.Does =
                  Do("note where the flock is", [&](GameRules& rules) { start = rules.NodeOf("Flock")->Position(); })},
             // A cloud puffs up and a tap on the sky does nothing: neither moves the flock.
             {.Does = Tap("Puffs/Cloud2"), .Sees = {stays}, .TriedAgain = true},
             {.Does = TapNothing(), .Sees = {stays}},
             {.Does = LeadTheFlock(2),
              .Hears = {"LineDraw", "WrongAction"},
              .Sees = {Holds("the flock further on",
                             [&](GameRules& rules) { return rules.NodeOf("Flock")->Position().x > start.x + 1; })}},
             {.Does = WrongTaps(7), .Rungs = {WrongRung(7)}},
             {.Does = LeadTheFlock(60), .Ends = true, .Closing = {"GOOSE_29"}, .Hears = {"Lawn", "LineDraw"}},
         });
}

/// Whether any animal of the field is dancing.
Sight Dancing(bool dancing)
{
    return Holds(dancing ? "an animal dancing" : "no animal dancing", [dancing](GameRules& rules) {
        bool any = false;
        for (const char* animal : {"Goose", "Hen", "Cat", "Dog", "Cow", "Pig", "Mouse", "Horse", "Donkey", "Duck",
                                   "Goat", "Sheep", "Rooster"}) {
            auto* skeleton = rules.NodeOf(fmt::format("Field/{}", animal))->Attached<SkeletonRenderer>();
            any = any || skeleton->CurrentAnimation() == "Dance";
        }
        return any == dancing;
    });
}

TEST_F(GameRules, GuessTheAnimal)
{
    std::vector<Move> moves{
        {.Does = Listen("MOTHER_31")},
        // Another animal is a wrong answer, and the grass is no answer at all: the question stays.
        {.Does = Tap("Field/Dog"), .Unheard = "MOTHER_44", .Rungs = {AnswersRung(1)}},
        {.Does = TapNothing(), .Unheard = "MOTHER_44", .TriedAgain = true},
        {.Does = Tap("Field/Cat"), .Hears = {"MOTHER_44", "MOTHER_32"}, .Seconds = 6},
        {.Does = Listen("MOTHER_32")},
        {.Does = Tap("Field/Cow"), .Unheard = "MOTHER_32", .Rungs = {AnswersRung(1)}},
        {.Does = Tap("Field/Cow"), .Unheard = "MOTHER_32", .Rungs = {AnswersRung(2)}, .TriedAgain = true},
        {.Does = Tap("Field/Cow"), .Unheard = "MOTHER_32"},
        // The fourth wrong answer asks again.
        {.Does = Tap("Field/Cow"), .Hears = "MOTHER_32", .Rungs = {AnswersRung(4)}},
        {.Does = Tap("Field/Cow"), .Finger = false},
        {.Does = Tap("Field/Cow"), .TriedAgain = true},
        {.Does = Tap("Field/Cow"), .Finger = false},
        // The eighth shows the way, until the right answer.
        {.Does = Tap("Field/Cow"), .Hears = "MOTHER_32", .Finger = "Field/Dog", .Rungs = {AnswersRung(8)}},
        {.Does = Tap("Field/Dog"), .Hears = {"MOTHER_45", "MOTHER_33"}, .Finger = false, .Seconds = 6},
        {.Does = Listen("MOTHER_33")},
        {.Does = Idle(9.5f),
         .Hears = "MOTHER_33",
         .Finger = "Field/Mouse",
         .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7), IdleRung(9)}},
        {.Does = Idle(5.5f), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
        {.Does = Tap("Field/Mouse"), .Hears = {"MOTHER_46", "MOTHER_34"}, .Seconds = 6},
    };
    const std::vector<std::pair<const char*, int>> rest{
        {"Cow", 47},    {"Horse", 48}, {"Pig", 49},   {"Goat", 50}, {"Sheep", 51},
        {"Donkey", 52}, {"Duck", 53},  {"Goose", 54}, {"Hen", 55},  {"Rooster", 56},
    };
    int question = 34;
    for (const auto& [animal, found] : rest) {
        moves.push_back({.Does = Listen(fmt::format("MOTHER_{}", question))});
        // The grass at her side, which her picture leaves bare, is not the hen.
        if (std::string_view(animal) == "Hen")
            moves.push_back({.Does = TapAt(Vec2(52.4f, -9.75f)), .Unheard = "MOTHER_55", .TriedAgain = true});
        // Taps on the grass again and again: the question again at the seventh, cutting the try-again short.
        if (std::string_view(animal) == "Horse") {
            moves.push_back({.Does = WrongTaps(7),
                             .Hears = "MOTHER_35",
                             .MayBeCut = "MOTHER_IA_",
                             .Rungs = {WrongRung(7)},
                             .TriedAgain = true});
            moves.push_back({.Does = WrongTaps(3), .Rungs = {WrongRung(10)}, .TriedAgain = true});
        }
        // Each answer's praise is followed by the next question, which after the donkey's long one comes later.
        Clips hears{{fmt::format("MOTHER_{}", found)}};
        if (std::string_view(animal) != "Donkey" && std::string_view(animal) != "Rooster")
            hears.Names.push_back(fmt::format("MOTHER_{}", question + 1));
        moves.push_back({.Does = Tap(fmt::format("Field/{}", animal)), .Hears = hears, .Seconds = 6});
        ++question;
    }
    moves.back().Ends = true;
    moves.back().Closing = {"MOTHER_56"};
    moves.back().Hears.Names.push_back("dance");
    Play({.Scene = "Goose",
          .Checkpoint = "t1_c4_a4_p6_goose_guess",
          .Node = "Field/Guess",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         moves);
}

TEST_F(GameRules, DanceInTheField)
{
    Play(
        {.Scene = "Goose",
         .Checkpoint = "gameplay_goose_animalconcert",
         .Node = "Field/Dance",
         .Seconds = 0.5f,
         .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOTHER_57")},
            // A child who only waits is helped along, and the dance does not end before the child has danced.
            {.Does = Idle(42), .Hears = {"MOTHER_57", "MOUSE_58"}, .Rungs = {IdleRung(15), IdleRung(20), IdleRung(30)}},
            {.Does = Tap("Field/Cow"), .Hears = "COW_58", .Sees = {Dancing(true)}},
            // One that dances already does not start again.
            {.Does = Tap("Field/Cow"), .Unheard = "COW_58"},
            {.Does = Tap("Field/Hen"), .Hears = "HEN_58"},
            {.Does = Idle(4), .Sees = {Dancing(false)}},
            {.Does = Idle(11), .Hears = "MOTHER_57", .Rungs = {IdleRung(15)}},
            // The finger points, and nobody looks sad.
            {.Does = Idle(5.5f),
             .Sees = {Dancing(false), Plays("Field/Cow", "Idle")},
             .Finger = "Field/Duck",
             .Rungs = {IdleRung(20)}},
            // Nobody taps: an animal dances by itself.
            {.Does = Idle(12), .Hears = "DUCK_58", .Sees = {Dancing(true)}},
            // Forty seconds after the first tap, and not before, the dance is over.
            {.Does = Idle(1)},
            {.Does = Idle(4), .Ends = true},
        });
}

/// The guessing game's field, with one animal's reactions as given and every other animal's complete.
std::string FieldWith(const std::string& reactionsOfTheCat)
{
    const std::string complete = "scenario::Reaction: {description: Negative, reactionKey: \"No\"}, "
                                 "scenario::Reaction#2: {description: Jump, reactionKey: Jump}";
    std::string farm;
    std::string animals;
    for (const char* animal :
         {"goose", "hen", "cat", "dog", "cow", "pig", "mouse", "horse", "donkey", "duck", "goat", "sheep", "rooster"}) {
        farm += fmt::format("{}, ", animal);
        const std::string& reactions = std::string_view(animal) == "cat" ? reactionsOfTheCat : complete;
        animals += fmt::format("  {}: {{rig: characters/hen, {}}}\n", animal, reactions);
    }
    return fmt::format("content::goose::GuessAnimalGame: {{animals: [{}], highlighter: Glow}}\n"
                       "children:\n  Glow: {{sprite: prefabs/art/hints/dot}}\n{}",
                       farm, animals);
}

class GuessTheAnimalField : public tests::EngineTest {
protected:
    GuessTheAnimalField() { MountBundles(); }
};

TEST_F(GuessTheAnimalField, EveryAnimalNeedsItsOwnReactionsByTheirExactNames)
{
    const std::vector<std::pair<std::string, const char*>> refused{
        {"scenario::Reaction: {description: Negative, reactionKey: \"No\"}", "cat has no reaction \"Jump\""},
        {"scenario::Reaction: {description: negative, reactionKey: \"No\"}, "
         "scenario::Reaction#2: {description: Jump, reactionKey: Jump}",
         "cat has no reaction \"Negative\""},
    };
    for (const auto& [reactions, reason] : refused) {
        EXPECT_THAT([&] { Build(FieldWith(reactions)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
    }
    EXPECT_NO_THROW(Build(FieldWith("scenario::Reaction: {description: Jump, reactionKey: Jump}, "
                                    "scenario::Reaction#2: {description: Negative, reactionKey: \"No\"}")));
}

} // namespace goose_rules_test
