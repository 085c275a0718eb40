#include "content/game_rules.h"
#include "engine/collision/collider.h"
#include "engine/collision/collision.h"
#include "engine/render/sprite_renderer.h"
#include "playtest/player/eyes.h"

namespace thanksgiving_rules_test {

using namespace tests;
using namespace engine;

constexpr float FarLane = -28.3f;
constexpr float NearLane = -30.9f;

/// What of a pool's copies a child sees: those of that kind, in view and not yet picked up.
std::vector<Node*> InView(const GameRules& game, std::string_view pool, std::string_view kind)
{
    std::vector<Node*> found;
    const Rect view = playtest::Eyes::View();
    std::function<void(Node*)> look = [&](Node* node) {
        if (!node->IsActive())
            return;
        const Vec2 at = node->Position();
        if (node->GetName().starts_with(kind) && view.Contains(at) && at.x < view.Max.x - 1 && at.x > view.Min.x + 1)
            found.push_back(node);
        for (Node* child : node->Children())
            look(child);
    };
    look(game.NodeOf(pool));
    return found;
}

/// The middle of the lane arrow's picture, as a child sees it.
Vec2 ArrowMiddle(const GameRules& game)
{
    return game.NodeOf("Arrow")->Attached<SpriteRenderer>()->Bounds().Center();
}

/// Whenever a whale stops the ship, listens to the mother, who says which lane to take, and then taps the other lane,
/// until the ship is at the land.
Gesture SteerToLand()
{
    return Do("at each whale in the way, listen, and steer the ship to the other lane", [](GameRules& game) {
        const auto stops = [&game] {
            return std::ranges::count_if(
                game.Heard(), [](const std::string& clip) { return clip == "TD_MOM_6" || clip == "TD_MOM_7"; });
        };
        for (int whale = 0; whale < 12 && game.IsRunning(); ++whale) {
            const auto before = stops();
            game.WaitUntil([&] { return !game.IsRunning() || (stops() > before && !game.IsSomeoneSpeaking()); }, 30);
            if (!game.IsRunning())
                return;
            const float ship = game.NodeOf("Ship")->Position().y;
            game.TapWorld({0, ship > (FarLane + NearLane) / 2 ? NearLane + 0.4f : FarLane + 0.4f});
        }
    });
}

TEST_F(GameRules, SailPastTheWhales)
{
    Play({.Scene = "Thanksgiving",
          .Checkpoint = "Thanksgiving_Day_p2_leadtheboat",
          .Node = "Sailing",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             // The first whale stops the ship, and the mother says what to do.
             {.Does = Listen("TD_MOM_6"), .Hears = {"TD_MOM_5", "TD_MOM_5_1"}},
             // Stopped, the arrow shows the free lane at five seconds, it swells at seven, and the finger taps it at
             // nine.
             {.Does = Idle(6.3f),
              .Sees = {Holds("the finger on the arrow",
                             [](GameRules& game) {
                                 return glm::distance(Vec2(game.NodeOf("Frame/Finger")->Position()),
                                                      ArrowMiddle(game)) < 0.5f;
                             })},
              .Finger = "Arrow",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
             // Only the free lane may be chosen now: the ship's own is a wrong tap.
             {.Does = TapAt({0, NearLane + 0.4f}), .Unheard = "RightAction", .TriedAgain = true},
             // At fourteen seconds the mother says it again, and the hints begin again.
             {.Does = Idle(15), .Hears = "TD_MOM_6", .Rungs = {IdleRung(14)}},
             // The arrow beside the ship answers where it is drawn, though it stands on the ship's own lane. The
             // ship changes lanes, and passes the whale.
             {.Does = Do("tap the arrow", [](GameRules& game) { game.TapWorld(ArrowMiddle(game)); }),
              .Hears = "RightAction",
              .Sees = {Holds(
                  "the ship on the far lane",
                  [](GameRules& game) { return std::abs(game.NodeOf("Ship")->Position().y - FarLane) < 0.3f; })},
              .Finger = false,
              .Seconds = 4,
              .Praised = false},
             // At each whale the mother says the lane to take: another, or the one below from the far lane.
             {.Does = SteerToLand(), .Ends = true, .Hears = {"TD_MOM_6", "TD_MOM_7", "RightAction"}, .Praised = true},
         });
}

Gesture TapAVegetable(std::string kind)
{
    return Do("tap a " + kind + " in the field", [kind](GameRules& game) {
        const std::vector<Node*> found = InView(game, "Rows", kind);
        ASSERT_FALSE(found.empty()) << "no " << kind << " in view";
        // The one furthest from Tumo, whom the child sees in front of what he walks past.
        const float tumo = game.NodeOf("Tumo")->Position().x;
        const Node* far = *std::ranges::max_element(
            found, {}, [tumo](const Node* node) { return std::abs(node->Position().x - tumo); });
        game.TapWorld(Vec2(far->Position()) + Vec2(0, 0.8f));
    });
}

Gesture PickUntilTheBasketIsFull()
{
    return Do("pick every pumpkin that comes by until the basket is full", [](GameRules& game) {
        for (int tries = 0; tries < 40 && game.IsRunning(); ++tries) {
            const std::vector<Node*> found = InView(game, "Rows", "Pumpkin");
            if (!found.empty())
                game.TapWorld(Vec2(found.back()->Position()) + Vec2(0, 0.8f));
            game.Wait(1.5f);
        }
    });
}

/// The hint finger goes along with one of the pumpkins in view.
Sight FingerWithAPumpkin()
{
    return Holds("the finger with a pumpkin", [](GameRules& game) {
        const Vec2 finger(game.NodeOf("Frame/Finger")->Position());
        return std::ranges::any_of(InView(game, "Rows", "Pumpkin"), [&](const Node* pumpkin) {
            return glm::distance(Vec2(pumpkin->Position()), finger) < 0.5f;
        });
    });
}

TEST_F(GameRules, PickThePumpkins)
{
    // Tumo's footsteps go with him along the field.
    Play({.Scene = "Thanksgiving",
          .Checkpoint = "Thanksgiving_Day_p4_pumpkins",
          .Node = "Field",
          .Seconds = 1,
          .Task = "TD_MOM_11",
          .AnyRow = {"PlayerTap", "step_*"}},
         {
             {.Does = Listen("TD_MOM_11"), .Hears = "TD_MOM_10"},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // Another vegetable is wrong, and so is Tumo.
             // Tumo shakes his head at each and walks on with his basket, as the field goes by under his feet.
             {.Does = TapAVegetable("Carrot"), .Unheard = "RightAction", .Sees = {Plays("Tumo", "Walk_Basket_No")}},
             {.Does = Idle(1.5f), .Sees = {Plays("Tumo", "Walk_Basket")}},
             {.Does = Tap("Tumo"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {Plays("Tumo", "Walk_Basket_No")}},
             {.Does = Idle(1.5f), .Sees = {Plays("Tumo", "Walk_Basket")}},
             {.Does = TapAVegetable("Pumpkin"), .Hears = {"RightAction", "ONE"}, .Praised = false},
             // Idle, the pumpkins swell at five seconds, and the finger goes with one of them at nine.
             {.Does = Idle(9.5f),
              .Sees = {FingerWithAPumpkin()},
              .Finger = "Rows/*",
              .Rungs = {IdleRung(5), IdleRung(9)}},
             {.Does = TapAVegetable("Pumpkin"), .Hears = {"RightAction", "TWO"}, .Finger = false, .Praised = false},
             {.Does = Idle(12.5f), .Rungs = {IdleRung(12)}, .TaskAgain = true},
             // Taps beside the vegetables: the pumpkins swell at the fifth, the task is due at the seventh, and the
             // finger shows at the ninth.
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             // The idle clock went on meanwhile, and says the task too.
             {.Does = WrongTaps(2),
              .Sees = {FingerWithAPumpkin()},
              .Finger = "Rows/*",
              .Rungs = {WrongRung(9), IdleRung(12)},
              .TriedAgain = true,
              .TaskAgain = true},
             // The closing line takes the voice over from the praise at once. A tap that comes as its pumpkin leaves
             // the view finds none.
             {.Does = PickUntilTheBasketIsFull(),
              .Ends = true,
              .Hears = {"RightAction", "THREE", "FOUR", "FIVE", "SIX", "TD_MOM_12"},
              .MayBeCut = "MOTHER_CA_",
              .Praised = true,
              .TriedAgain = true},
         });
}

/// The mice that are up, of that kind.
std::vector<Node*> MiceUp(GameRules& game, std::string_view kind)
{
    std::vector<Node*> up;
    for (Node* mouse : game.NodeOf("Mice")->Children()) {
        const float y = mouse->Position().y;
        if (mouse->GetName().starts_with(kind) && y > -4.3f && y < 0)
            up.push_back(mouse);
    }
    return up;
}

Gesture FindBerriesUntilDone()
{
    return Do("tap the mice with berries until there are enough", [](GameRules& game) {
        for (int tries = 0; tries < 80 && game.IsRunning(); ++tries) {
            const std::vector<Node*> up = MiceUp(game, "Berry");
            if (!up.empty())
                game.TapWorld(Vec2(up.front()->Position()) + Vec2(0, 1));
            game.Wait(1);
        }
    });
}

TEST_F(GameRules, FindTheMiceWithBerries)
{
    // The mice laugh as they duck back into their holes: one without a berry when it is tapped, one with a berry when
    // it was not found in time.
    Play({.Scene = "Thanksgiving",
          .Checkpoint = "Thanksgiving_Day_p6_find",
          .Node = "Berries",
          .Seconds = 1,
          .Task = "TD_MOM_19",
          .AnyRow = {"PlayerTap", "laugh"}},
         {
             // The task is said once the first mouse with a berry is up; it waits, and the finger shows it.
             {.Does = Do("wait for the task",
                         [](GameRules& game) {
                             ASSERT_TRUE(game.WaitUntil(
                                 [&] { return std::ranges::count(game.Heard(true), "TD_MOM_19") > 0; }, 10));
                             EXPECT_THAT(MiceUp(game, "Berry"), testing::SizeIs(1)) << "said with no berry in view";
                         }),
              .Hears = "TD_MOM_19"},
             {.Does = Listen()},
             // At five idle seconds the mice begin to come slower.
             {.Does = Idle(1.5f), .Finger = "Mice/*", .Rungs = {IdleRung(5)}},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // At the eighth wrong tap the finger shows a mouse with a berry.
             {.Does = WrongTaps(7),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Finger = "Mice/*",
              .Rungs = {WrongRung(8)}},
             {.Does = Do("tap the mouse with the berry",
                         [](GameRules& game) {
                             const std::vector<Node*> up = MiceUp(game, "Berry");
                             ASSERT_EQ(up.size(), 1u);
                             game.TapWorld(Vec2(up.front()->Position()) + Vec2(0, 1));
                         }),
              .Hears = "RightAction",
              .Seconds = 1.5f,
              .Praised = false},
             // Idle, the finger shows one at nine seconds, and the task comes again at twelve.
             {.Does = Idle(15), .Rungs = {IdleRung(9), IdleRung(12)}, .TaskAgain = true},
             // A tap that comes as its mouse ducks away finds no berry.
             {.Does = FindBerriesUntilDone(),
              .Ends = true,
              .Hears = {"RightAction", "WrongAction"},
              .Praised = true,
              .TriedAgain = true},
         });
}

/// Round an outline, dot by dot in their order, up to that share of them, and back to the first when it is all.
Gesture TraceRing(std::string outline, float share = 1)
{
    return Do(fmt::format("draw {:.0f}% round {}", share * 100, outline), [outline, share](GameRules& game) {
        std::vector<Vec2> dots;
        for (const Node* dot : game.NodeOf(outline)->Children())
            dots.emplace_back(dot->Position());
        const auto count = static_cast<size_t>(share * static_cast<float>(dots.size()));
        game.Hands().Press(playtest::Eyes::ToScreen(dots.front()));
        for (size_t i = 1; i <= count; ++i) {
            game.Hands().MoveTo(playtest::Eyes::ToScreen(dots[i % dots.size()]));
            game.Hands().WaitFrames(2);
        }
        game.Hands().Lift();
        game.Hands().WaitFrames(2);
    });
}

/// Traces a feather's ring whole, as `TraceRing` does, on a way that never enters the body: no point of it is where
/// the body answers a touch, nor on the body's picture.
Gesture TraceFeatherClearOfTheBody(std::string feather)
{
    const Gesture trace = TraceRing(feather);
    return Do(trace.Name + ", clear of the body", [=](GameRules& rules) {
        std::vector<Vec2> dots;
        for (const Node* dot : rules.NodeOf(feather)->Children())
            dots.emplace_back(dot->Position());
        dots.push_back(dots.front());
        const auto* body = rules.NodeOf("Turkey/Body")->Attached<Collider2D>();
        const Rect picture = rules.NodeOf("Turkey/Colours/Body")->Attached<SpriteRenderer>()->Bounds();
        const Vec2 middle = Vec2(body->GetNode()->Position());
        // The body is round about its middle; its feet hang below it.
        const Vec2 half{picture.Width() / 2, picture.Max.y - middle.y};
        for (size_t dot = 1; dot < dots.size(); ++dot) {
            for (int step = 0; step < 3; ++step) {
                const Vec2 at = dots[dot - 1] + (dots[dot] - dots[dot - 1]) * (static_cast<float>(step) / 3);
                EXPECT_FALSE(body->Contains(at))
                    << feather << " is traced where the body answers, at " << at.x << ", " << at.y;
                EXPECT_GE(glm::length((at - middle) / half), 1)
                    << feather << " is traced on the body, at " << at.x << ", " << at.y;
            }
        }
        trace.Make(rules);
    });
}

/// A touch anywhere on a dot of the feathers reaches the feather that the dot belongs to, the last dots at their foot
/// too.
Sight EveryDotOfTheFeathersAnswersWhole()
{
    return Holds("every dot of the feathers answers for its feather all over", [](GameRules& rules) {
        bool isWhole = true;
        for (const char* feather : {"Turkey/FeatherLeft", "Turkey/FeatherMiddle", "Turkey/FeatherRight"}) {
            const Node* outline = rules.NodeOf(feather);
            for (const Node* dot : outline->Children()) {
                const Rect drawn = dot->Attached<SpriteRenderer>()->Bounds();
                bool isDotWhole = true;
                for (float y = drawn.Min.y; y <= drawn.Max.y && isDotWhole; y += drawn.Height() / 12) {
                    for (float x = drawn.Min.x; x <= drawn.Max.x && isDotWhole; x += drawn.Width() / 12) {
                        if (IsOnPicture(*dot, {x, y}) && Collision::FirstAt2D({x, y}).GetNode() != outline) {
                            ADD_FAILURE() << dot->Path() << " does not answer at " << x << ", " << y;
                            isDotWhole = false;
                        }
                    }
                }
                isWhole = isWhole && isDotWhole;
            }
        }
        return isWhole;
    });
}

/// The dots of the side feathers lie on the feathers as they are seen, clear of the body's picture, so that none of
/// them is taken for a dot of the body's rim and left out of the feather's ring.
Sight TheSideFeathersKeepOffTheBodysRim()
{
    return Holds("the side feathers' dots off the body's rim", [](GameRules& rules) {
        const Rect picture = rules.NodeOf("Turkey/Colours/Body")->Attached<SpriteRenderer>()->Bounds();
        const Vec2 middle = Vec2(rules.NodeOf("Turkey/Body")->Position());
        // The body is round about its middle; its feet hang below it.
        const Vec2 half{picture.Width() / 2, picture.Max.y - middle.y};
        bool isClear = true;
        for (const char* feather : {"Turkey/FeatherLeft", "Turkey/FeatherRight"}) {
            for (const Node* dot : rules.NodeOf(feather)->Children()) {
                // The dot's disc lies clear of the body's picture, by a tenth of the body's size.
                const Rect drawn = dot->Attached<SpriteRenderer>()->Bounds();
                const Vec2 centre = (drawn.Min + drawn.Max) / 2.f;
                if (glm::length((centre - middle) / (half + Vec2(drawn.Width() / 2))) < 1.1f) {
                    ADD_FAILURE() << dot->Path() << " lies on the body's rim, at " << centre.x << ", " << centre.y;
                    isClear = false;
                }
            }
        }
        return isClear;
    });
}

TEST_F(GameRules, DrawTheTurkey)
{
    Play({.Scene = "Thanksgiving",
          .Checkpoint = "Thanksgiving_Day_p8_paint",
          .Node = "Drawing",
          .Seconds = 1.5f,
          .Task = "TD_MOM_24",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("TD_MOM_24"),
              .Sees = {EveryDotOfTheFeathersAnswersWhole(), TheSideFeathersKeepOffTheBodysRim()}},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Idle(6.7f),
              .Finger = "Turkey/FeatherLeft",
              .Rungs = {IdleRung(3), IdleRung(8)},
              .TaskAgain = false},
             {.Does = Idle(2), .Rungs = {IdleRung(10)}, .TaskAgain = true},
             // The body waits for its turn until the feathers are drawn.
             {.Does = TraceRing("Turkey/Body"), .Hears = {"LineDraw", "WrongAction"}, .Unheard = "RightAction"},
             // Half an outline shows nothing; a whole one shows its colours.
             {.Does = TraceRing("Turkey/FeatherLeft", 0.5f),
              .Hears = "LineDraw",
              .Unheard = "RightAction",
              .Silenced = "LineDraw"},
             // A feather is traced round where it is seen: its ring keeps off the body.
             {.Does = TraceFeatherClearOfTheBody("Turkey/FeatherLeft"),
              .Hears = {"RightAction", "LineDraw"},
              .Praised = false},
             {.Does = TraceFeatherClearOfTheBody("Turkey/FeatherMiddle"), .Hears = {"RightAction", "LineDraw"}},
             {.Does = TraceFeatherClearOfTheBody("Turkey/FeatherRight"), .Hears = {"RightAction", "LineDraw"}},
             {.Does = TraceRing("Turkey/Body"), .Hears = {"RightAction", "LineDraw"}, .Praised = false},
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "TD_MOM_24",
              .Rungs = {WrongRung(5)},
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "TD_MOM_24", .Rungs = {WrongRung(7)}},
             {.Does = Idle(15), .Hears = "TD_MOM_24", .Rungs = {IdleRung(11)}},
             {.Does = WrongTaps(9), .Rungs = {WrongRung(9)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = TraceRing("Turkey/Head"),
              .Ends = true,
              .Hears = {"LineDraw", "RightAction"},
              .Silenced = "LineDraw",
              .Praised = true},
         });
}

} // namespace thanksgiving_rules_test
