#include "content/game_rules.h"
#include "content/sky/night/night_animals.h"
#include "engine/collision/collision.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace night_rules_test {

using namespace tests;
using engine::Node;
using engine::SpriteRenderer;

TEST_F(GameRules, LightTheStarsInTheSky)
{
    const auto putStar = [](engine::Vec2 at, const char* count, const char* shows) {
        return Move{.Does = TapAt(at), .Shows = shows, .Hears = {"RightAction", count}, .Praised = false};
    };
    const Gesture tapTheMoon = Tap("StarsGame/Moon");
    // The crickets sing now and then all through the game.
    Play({.Scene = "Night",
          .Checkpoint = "t2_c20_a3_p2_Night_stars",
          .Node = "StarsGame",
          .Seconds = 2,
          .Task = "NIGHT_MOM_8",
          .AnyRow = {"PlayerTap", "cricket"}},
         {
             {.Does = Listen("NIGHT_MOM_8")},
             // The moon, the hills and the trees are not sky.
             {.Does = tapTheMoon, .Shows = "0/6", .Unheard = "RightAction", .TriedAgain = true},
             {.Does = TapAt({30, 0.5f}), .Shows = "0/6", .Hears = "WrongAction", .Unheard = "RightAction"},
             // The mother's answers to wrong taps come at a gentle pace: this one is too soon for any.
             {.Does = TapAt({21, 2.5f}), .Shows = "0/6", .Unheard = "RightAction", .TriedAgain = false},
             putStar({23, 3.4f}, "ONE", "1/6"),
             {.Does = Idle(5.5f), .Finger = "Points", .Rungs = {IdleRung(7)}},
             // A star that is out is only looked at.
             {.Does = Tap("StarsGame/Stars/S1"), .Shows = "1/6", .Unheard = "TWO", .TriedAgain = false},
             {.Does = TapAt({26.5f, 2.2f}), .Shows = "2/6", .Hears = {"RightAction", "TWO"}, .Finger = false},
             // On the seventh wrong tap the task is said again; on the ninth the finger shows a free spot of sky, and
             // the wrong taps are counted afresh. They do not put the idle hints back, so the seventh comes before the
             // idle finger.
             {.Does = Repeat(6, tapTheMoon), .Shows = "2/6", .Hears = "WrongAction", .Seconds = 1, .TriedAgain = true},
             {.Does = WhenQuiet(tapTheMoon), .Shows = "2/6", .Rungs = {WrongRung(7)}, .Seconds = 1, .TaskAgain = true},
             // No try-again speaks over the task.
             {.Does = Repeat(2, tapTheMoon),
              .Shows = "2/6",
              .Finger = "Points",
              .Rungs = {WrongRung(9)},
              .TriedAgain = false},
             putStar({29, 3.8f}, "THREE", "3/6"),
             putStar({31.5f, 2}, "FOUR", "4/6"),
             // Put just above the hills, a star lies over them, and all of it is a star to the touch.
             putStar({33.5f, 1.1f}, "FIVE", "5/6"),
             {.Does = TapAt({33.5f, 0.85f}),
              .Shows = "5/6",
              .Unheard = "SIX",
              .Sees = {Holds("a touch on its lower part reaches the star",
                             [](GameRules& rules) {
                                 return engine::Collision::FirstAt2D({33.5f, 0.85f}).GetNode() ==
                                        rules.NodeOf("StarsGame/Stars/S5");
                             })},
              .TriedAgain = false},
             // At fourteen idle seconds the task is said again, and at fifteen the idle hints begin afresh.
             {.Does = Idle(15), .Rungs = {IdleRung(7), IdleRung(14), IdleRung(15)}, .TaskAgain = true},
             // When the last one is counted, they all light up and the game is over.
             {.Does = TapAt({24.5f, 4.6f}),
              .Ends = true,
              .Closing = {"SIX"},
              .Hears = {"RightAction", "SIX"},
              .Praised = true},
         });
}

namespace {

bool IsLit(GameRules& rules, int lamp)
{
    const auto* light = rules.NodeOf("Street/Lamps/L" + std::to_string(lamp) + "/Light")->Attached<SpriteRenderer>();
    return light->GetColor().a > 0.05f;
}

/// Taps the head of the first lamp that is lit, or dark, as `lit` says.
Gesture TapLamp(bool lit)
{
    return Do(lit ? "tap a lit lamp" : "tap a dark lamp", [lit](GameRules& rules) {
        for (int lamp = 1; lamp <= 6; ++lamp) {
            if (IsLit(rules, lamp) == lit)
                return rules.TapWorld(engine::Vec2(rules.NodeOf("Street/Lamps/L" + std::to_string(lamp))->Position()) +
                                      engine::Vec2(0.3f, 1.5f));
        }
        ADD_FAILURE() << "no lamp of that kind";
    });
}

} // namespace

TEST_F(GameRules, LightTheLampsOfTheStreet)
{
    // Cars drive along the street now and then, humming as they pass.
    Play({.Scene = "Night",
          .Checkpoint = "t2_c20_a3_p4_Night_light",
          .Node = "Street",
          .Seconds = 2,
          .Task = "NIGHT_MOM_14_1",
          .AnyRow = {"PlayerTap", "car"}},
         {
             {.Does = Listen("NIGHT_MOM_14_1"), .Shows = "0/4"},
             // Two of the six are lit already: touching one is a wrong tap, and so is the road.
             {.Does = TapLamp(true), .Shows = "0/4", .Unheard = "RightAction", .TriedAgain = true},
             {.Does = TapAt({70, -4}), .Shows = "0/4", .Hears = "WrongAction", .Rungs = {IdleRung(4)}},
             {.Does = TapLamp(false), .Shows = "1/4", .Hears = {"RightAction", "ONE"}},
             // The finger shows the head of a dark lamp, one of them at random.
             {.Does = Idle(5.5f), .Finger = "Lamps", .Rungs = {IdleRung(7)}},
             {.Does = TapLamp(false), .Shows = "2/4", .Hears = {"RightAction", "TWO"}, .Finger = false},
             {.Does = TapLamp(false), .Shows = "3/4", .Hears = {"RightAction", "THREE"}, .Praised = false},
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "NIGHT_MOM_14_1",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "NIGHT_MOM_14_1", .Finger = "Lamps", .Rungs = {WrongRung(7)}},
             {.Does = Idle(15), .Hears = "NIGHT_MOM_14_1", .Rungs = {IdleRung(14)}},
             {.Does = WrongTaps(2), .Hears = "NIGHT_MOM_14_1", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = TapLamp(false), .Ends = true, .Closing = {"FOUR"}, .Hears = "RightAction", .Praised = true},
         });
}

TEST_F(GameRules, SortTheDayAndNightAnimals)
{
    const std::string animals = "Sleeping/Animals/";
    const std::string places = "Sleeping/Places/";
    Play({.Scene = "Night",
          .Checkpoint = "t2_c20_a3_p6_Night_sleeping",
          .Node = "Sleeping",
          .Seconds = 3,
          .Task = "NIGHT_MOM_17",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("NIGHT_MOM_17"), .Hears = "NIGHT_MOM_15"},
             // The owl is awake at night: on the hay it does not stay.
             {.Does = Drag(animals + "Owl", "Sleeping/HayArea"),
              .Unheard = "RightAction",
              .Sees = {NotAt(animals + "Owl", places + "OwlBranch")},
              .TriedAgain = true},
             {.Does = Drag(animals + "Hen", "Sleeping/HayArea"),
              .Hears = "RightAction",
              .Sees = {At(animals + "Hen", places + "HenBed"), Plays(animals + "Hen", "Sleep")}},
             // A placed animal is not picked up again.
             {.Does = Drag(animals + "Hen", "Sleeping/TreeArea"),
              .Sees = {At(animals + "Hen", places + "HenBed")},
              .TriedAgain = true},
             // The idle time began with that touch.
             {.Does = Idle(6), .Finger = "Animals/Dog", .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = Drag(animals + "Owl", "Sleeping/TreeArea"),
              .Hears = "RightAction",
              .Sees = {At(animals + "Owl", places + "OwlBranch")},
              .Finger = false},
             {.Does = Drag(animals + "Bat", "Sleeping/TreeArea"), .Hears = "RightAction", .Praised = false},
             {.Does = Idle(15), .Hears = "NIGHT_MOM_17", .Rungs = {IdleRung(14)}},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Drag(animals + "Dog", "Sleeping/HayArea"), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

namespace {

/// Each animal of the two sets, and its home.
const std::vector<std::pair<std::string, std::string>> AnimalHomes{
    {"Dog", "A/Doghouse"}, {"Bee", "A/Hive"}, {"Frog", "A/Pond"},
    {"Mouse", "B/Burrow"}, {"Hen", "B/Nest"}, {"Owl", "B/Tree"},
};

/// The first animal in view that is not home yet; the sets come in a random order.
std::optional<size_t> WaitingAnimal(GameRules& rules)
{
    for (size_t i = 0; i < AnimalHomes.size(); ++i) {
        // One at home has moved into it.
        const Node* node = rules.NodeOf("Homes/Animals/" + AnimalHomes[i].first);
        if (node && node->IsActive() && !node->Attached<content::night::NightSortableAnimal>()->IsSorted)
            return i;
    }
    return std::nullopt;
}

/// Drags the first waiting animal to its own home, or to the home of the next animal of its set: by the middle of
/// what can be touched of it to the middle of what takes it, or by the middle of its picture to the foot of the home's
/// picture, where a child puts it in at the door.
Gesture BringHome(bool toItsOwn = true, bool byPicture = false)
{
    return Do(fmt::format("drag a waiting animal {}to {} home", byPicture ? "by its picture " : "",
                          toItsOwn ? "its" : "another"),
              [toItsOwn, byPicture](GameRules& rules) {
                  const std::optional<size_t> animal = WaitingAnimal(rules);
                  if (!animal)
                      return ADD_FAILURE() << "no animal waits";
                  const size_t home = toItsOwn ? *animal : *animal / 3 * 3 + (*animal + 1) % 3;
                  const std::string path = "Homes/Animals/" + AnimalHomes[*animal].first;
                  if (!byPicture)
                      return Drag(path, "Homes/Houses/" + AnimalHomes[home].second).Make(rules);
                  const engine::Vec2 from = rules.MiddleOfPicture(path);
                  const engine::Rect homePicture =
                      rules.BoundsOfPicture("Homes/Houses/" + AnimalHomes[home].second + "/Picture");
                  const engine::Vec2 to(homePicture.Center().x, homePicture.Min.y + 0.15f * homePicture.Height());
                  rules.Hands().Drag(playtest::Eyes::ToScreen(from), playtest::Eyes::ToScreen(to), 0.8f, 0.2f);
                  rules.Hands().WaitFrames(2);
              });
}

Gesture TapAnimalAtHome()
{
    return Do("tap an animal at home", [](GameRules& rules) {
        for (const auto& [animal, home] : AnimalHomes) {
            const std::string path = "Homes/Houses/" + home + "/Place/" + animal;
            if (rules.NodeOf(path))
                return rules.TapWorld(rules.AimAt(path));
        }
        ADD_FAILURE() << "no animal is home";
    });
}

/// The hint finger is on its way from the first waiting animal to that animal's home.
Sight FingerShowsTheWayHome()
{
    return Holds("the finger on the way home of a waiting animal", [](GameRules& rules) {
        const std::optional<size_t> animal = WaitingAnimal(rules);
        if (!animal)
            return false;
        const engine::Vec2 from(rules.NodeOf("Homes/Animals/" + AnimalHomes[*animal].first)->Position());
        const engine::Vec2 to(rules.NodeOf("Homes/Houses/" + AnimalHomes[*animal].second + "/Place")->Position());
        const engine::Vec2 finger(rules.NodeOf("Frame/Finger")->Position());
        const float along = std::clamp(glm::dot(finger - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
        return glm::distance(finger, from + along * (to - from)) < 1;
    });
}

} // namespace

/// Which set of animals and homes comes first is drawn: the game is played on several draws.
class HomesRules : public GameRules, public testing::WithParamInterface<uint64_t> {};

TEST_P(HomesRules, BringEveryAnimalHome)
{
    engine::Random::Source() = engine::RandomSource(GetParam());
    Play({.Scene = "Night",
          .Checkpoint = "t2_c20_a3_p7_Night_guess_home_1",
          .Node = "Homes",
          .Seconds = 3,
          .Task = "NIGHT_MOM_19",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("NIGHT_MOM_19"), .Hears = "NIGHT_MOM_18"},
             {.Does = BringHome(false), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = BringHome(), .Hears = "RightAction", .Praised = false},
             // At home it plays, and that is a wrong tap too.
             {.Does = TapAnimalAtHome(), .Unheard = "RightAction", .TriedAgain = true},
             // The idle time began with that touch: the pulse at five seconds, the way home at nine.
             {.Does = Idle(6.5f),
              .Sees = {FingerShowsTheWayHome()},
              .Finger = "Animals",
              .Rungs = {IdleRung(5), IdleRung(9)}},
             // Taken by its picture and let go at the door: the bee hovers high above the place where it waits.
             {.Does = BringHome(true, true), .Hears = "RightAction", .Finger = false, .Praised = false},
             // Every third animal is praised; then the homes of the other set come, behind a fade.
             {.Does = BringHome(), .Hears = "RightAction", .Seconds = 7, .Praised = true},
             {.Does = BringHome(), .Hears = "RightAction", .Praised = false},
             // The wrong taps: the pulse at the fifth, the task at the seventh, the way home at the ninth, after which
             // they are counted afresh. The answers come at a gentle pace, and every third try-again gives way to the
             // task, so that the task is heard once among them; whether the soft wrong sound comes between depends on
             // how long the try-again was that the mother chose.
             {.Does = WrongTaps(7),
              .MayBeCut = "WrongAction",
              .Rungs = {WrongRung(5), WrongRung(7)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Sees = {FingerShowsTheWayHome()},
              .Finger = "Animals",
              .Rungs = {WrongRung(9)},
              .Seconds = 1,
              .TriedAgain = true},
             {.Does = BringHome(), .Hears = "RightAction", .Finger = false, .Praised = false},
             // Counted afresh, the ninth is an animal dropped on another home: while it goes back to wait, a touch
             // does not find it, and the finger does not show the way from where it is.
             {.Does = WrongTaps(8),
              .MayBeCut = "WrongAction",
              .Rungs = {WrongRung(5), WrongRung(7)},
              .TriedAgain = true,
              .MayHear = {"NIGHT_MOM_19"}},
             {.Does = BringHome(false),
              .Unheard = "RightAction",
              .Finger = false,
              .Rungs = {WrongRung(9)},
              .Seconds = 1,
              .TriedAgain = true,
              .MayHear = {"NIGHT_MOM_19", "WrongAction"}},
             {.Does = Idle(15), .Rungs = {IdleRung(14)}, .TaskAgain = true},
             {.Does = BringHome(), .Ends = true, .Closing = {"NIGHT_MOM_20"}, .Hears = "RightAction", .Praised = true},
         });
}

INSTANTIATE_TEST_SUITE_P(Draws, HomesRules, testing::Values(1, 2, 3, 4));

} // namespace night_rules_test
