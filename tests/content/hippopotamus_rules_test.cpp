#include "content/game_rules.h"
#include "engine/collision/collider.h"
#include "engine/collision/collision.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace hippopotamus_rules_test {

using namespace tests;
using namespace engine;

/// Where each hidden hippo's eyes and ears peep out of the pond.
Gesture TapHidden(std::string place, float side)
{
    return Tap(std::move(place), {side * 0.5f, 0.5f});
}

TEST_F(GameRules, FindTheHippos)
{
    Play(
        {.Scene = "Hippopotamus",
         .Checkpoint = "t3_c11_a1_p2_Hippopotamus_find",
         .Node = "Pond",
         .Task = "HP_MOM_7",
         .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("HP_MOM_7")},
            {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
            // A hidden hippo answers on its snout's tip as on its eyes and ears.
            {.Does = TapTip("One/One", {-1, 0}), .Hears = "RightAction", .Sees = {Plays("One/One", "Swim_Idle")}},
            // A hippo found already blows bubbles, and is not found again.
            {.Does = Tap("One", {-0.3f, 0.9f}),
             .Hears = "WrongAction",
             .Unheard = "RightAction",
             .Sees = {Plays("One/One", "Swim_Bubble")},
             .Seconds = 0.5f},
            // Left alone, the hidden hippos swell, the finger shows one that the game picks, and the task is said
            // again.
            {.Does = Idle(7.5f), .Finger = false, .Rungs = {IdleRung(5)}},
            {.Does = Idle(1.5f), .Finger = "Four", .Rungs = {IdleRung(9)}},
            {.Does = Idle(8), .Rungs = {IdleRung(14)}, .TaskAgain = true},
            // The tap on the found hippo was the first wrong one.
            {.Does = WrongTaps(4),
             .Hears = "WrongAction",
             .Rungs = {WrongRung(5)},
             .Seconds = 0.5f,
             .TriedAgain = true},
            {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
            FingerAtTheNinthWrongTap("Two", "HP_MOM_7", 1),
            {.Does = TapHidden("Three", -1), .Hears = "RightAction", .Finger = false},
            {.Does = TapTip("Two/Two", {1, 0}), .Hears = "RightAction", .Sees = {Plays("Four/Four", "Swim_Immersion")}},
            {.Does = TapHidden("Four", 1),
             .Ends = true,
             .Closing = {"HP_MOM_8"},
             .Hears = "RightAction",
             .Praised = true},
        });
}

TEST_F(GameRules, SpotTheFlower)
{
    Play({.Scene = "Hippopotamus",
          .Checkpoint = "t3_c11_a1_p4_Hippopotamus_differences",
          .Node = "Pictures/Tutorial",
          .Task = "HP_MOM_15_1",
          .LevelGoesOn = true,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("HP_MOM_15_1"), .Hears = "HP_MOM_15"},
             // A hippo is not a difference: they shake their heads.
             {.Does = Tap("Left/Hippo"),
              .Sees = {Plays("Left/Hippo", "No"), Plays("Right/Hippo", "No")},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = TapNothing()},
             // Wrong taps bring the shine, the swell, the finger and the task, and then the ladder starts again.
             {.Does = WrongTaps(1), .Hears = "WrongAction", .Rungs = {WrongRung(3)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             // The third try-again is the task instead.
             {.Does = WrongTaps(4),
              .Finger = "Left/Flower",
              .Rungs = {WrongRung(9)},
              .Seconds = 1,
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = WrongTaps(4), .Hears = "WrongAction", .Seconds = 0.5f, .TriedAgain = true},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(14)}, .TaskAgain = true},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(15)}, .Seconds = 0.5f, .TriedAgain = true},
             {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(4)}},
             {.Does = Idle(1), .Rungs = {IdleRung(5)}},
             // On the hippo that has the flower, as the voice asks for it, not where it is missing.
             {.Does = Idle(4),
              .Sees = {FingerNear("Left/Flower", 0.5f)},
              .Finger = "Left/Flower",
              .Rungs = {IdleRung(9)}},
             {.Does = Idle(5), .Rungs = {IdleRung(14)}, .TaskAgain = true},
             {.Does = Tap("Right/Flower"), .Ends = true, .Hears = {"RightAction", "HP_MOM_16"}, .Praised = true},
         });
}

TEST_F(GameRules, SpotTheDifferences)
{
    Play({.Scene = "Hippopotamus",
          .Checkpoint = "t3_c11_a1_p4_Hippopotamus_differences",
          .Node = "Pictures/Main",
          .Seconds = 2,
          .Before = {Listen("HP_MOM_15_1"), Tap("Pictures/Tutorial/Left/Flower"), Listen("HP_MOM_16")},
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("HP_MOM_18"), .Shows = "0/3", .Hears = "HP_MOM_17"},
             {.Does = Idle(15), .Hears = "HP_MOM_18", .Rungs = {IdleRung(4), IdleRung(5), IdleRung(9), IdleRung(14)}},
             // The other pair's difference is no difference here.
             {.Does = Tap("Pictures/Tutorial/Right/Flower"), .Shows = "0/3", .Unheard = "RightAction"},
             {.Does = Tap("Left/Spots"), .Shows = "1/3", .Hears = "RightAction"},
             // Found already: its place is no longer a difference.
             {.Does = Tap("Right/Spots"), .Shows = "1/3", .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Right/Bird"), .Shows = "2/3", .Hears = "RightAction"},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(3)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}},
             {.Does = WrongTaps(4), .Hears = "HP_MOM_18", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(14)}, .TriedAgain = true},
             {.Does = WrongTaps(1), .Rungs = {WrongRung(15)}},
             {.Does = Tap("Left/Bow"), .Ends = true, .Closing = {"HP_MOM_19"}, .Hears = "RightAction", .Praised = true},
         });
}

const char* const ShowerHippos[] = {"One", "Two", "Three", "Four"};

SkeletonRenderer* ShowerHippo(GameRules& rules, std::string_view name)
{
    // Under its place for the time of the game.
    return rules.NodeOf(fmt::format("Spots/{0}/{0}", name))->Attached<SkeletonRenderer>();
}

/// Taps the hippo that is sad, or else one that is happy.
Gesture TapHippo(bool sad)
{
    return Do(sad ? "tap the sad hippo" : "tap a happy hippo", [sad](GameRules& rules) {
        for (const char* name : ShowerHippos) {
            SkeletonRenderer* hippo = ShowerHippo(rules, name);
            if ((hippo->CurrentAnimation() == "Sad") == sad)
                return rules.TapWorld(Vec2(hippo->GetNode()->Position()) + Vec2(0, 1.2f));
        }
    });
}

/// As many hippos as given are sad; the others are happy, shaking their heads or being showered.
Sight SadHippos(int count)
{
    return Holds(fmt::format("{} sad hippo", count), [count](GameRules& rules) {
        return std::ranges::count_if(ShowerHippos, [&](const char* name) {
                   return ShowerHippo(rules, name)->CurrentAnimation() == "Sad";
               }) == count;
    });
}

Sight HappyHipposShakeTheirHeads()
{
    return Holds("the happy hippos shake their heads", [](GameRules& rules) {
        return std::ranges::count_if(ShowerHippos, [&](const char* name) {
                   return ShowerHippo(rules, name)->CurrentAnimation() == "No";
               }) == 3;
    });
}

/// The can, turned the way the showered hippo looks, pours from its spout onto the hippo's back: the drops fall on the
/// rear part of its picture, away from its neck and head. Unmirrored, a hippo looks left.
Sight TheCanPoursOnTheBack()
{
    return Holds("the can pours on the showered hippo's back", [](GameRules& rules) {
        for (const char* name : ShowerHippos) {
            SkeletonRenderer* hippo = ShowerHippo(rules, name);
            if (hippo->CurrentAnimation() != "Water")
                continue;
            const float facing = hippo->SkeletonScale().x < 0 ? 1.0f : -1.0f;
            const Node* can = rules.NodeOf("Can");
            const auto* drops = rules.NodeOf("Can/Water")->Attached<ParticleSystem>();
            if (can->WorldScale().x * facing <= 0 || drops->ParticleCount() == 0)
                return false;
            const Rect body = hippo->Bounds();
            const float fromRear = (drops->Bounds().Center().x - body.Center().x) * facing / body.Width() + 0.5f;
            return fromRear > 0 && fromRear < 0.4f;
        }
        return false;
    });
}

TEST_F(GameRules, ShowerTheHippos)
{
    std::vector<Move> moves = {
        {.Does = Listen("HP_MOM_22_1"),
         .Hears = {"HP_MOM_20", "HP_MOM_22", "MOM_T_3_1", "MOM_T_3_2", "MOM_T_3_3", "MOM_T_3_4"},
         .Sees = {SadHippos(1)}},
        {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
        {.Does = TapHippo(false),
         .Unheard = "RightAction",
         .Sees = {HappyHipposShakeTheirHeads(), SadHippos(1)},
         .Seconds = 0.5f},
        {.Does = TapHippo(true),
         .Hears = {"RightAction", "WATER"},
         .Sees = {SadHippos(0), TheCanPoursOnTheBack()},
         .Seconds = 1.5f},
        // While the can is out, a tap is nobody's.
        {.Does = TapHippo(false), .Unheard = "MOTHER_IA_0"},
        {.Does = Listen("HP_MOM_24"), .Hears = "HP_MOM_23_1", .Sees = {SadHippos(1)}},
        {.Does = Idle(9.5f), .Finger = "Spots/Three/Three", .Rungs = {IdleRung(5), IdleRung(9)}},
        {.Does = Idle(8), .Hears = "HP_MOM_23_1", .Rungs = {IdleRung(14)}},
        // The seventh wrong tap in a row gives the task again.
        {.Does = WrongTaps(6),
         .Hears = "WrongAction",
         .Unheard = "HP_MOM_23_1",
         .Rungs = {WrongRung(5)},
         .Seconds = 0.5f,
         .TriedAgain = true},
        {.Does = WhenQuiet(TapNothing()), .Hears = "HP_MOM_23_1", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
        {.Does = WrongTaps(9), .Hears = "HP_MOM_23_1", .Rungs = {WrongRung(9)}, .TriedAgain = true},
    };
    for (int shower = 2; shower < 6; ++shower) {
        moves.push_back({.Does = TapHippo(true),
                         .Hears = {"WATER", "RightAction"},
                         .Sees = {SadHippos(0), TheCanPoursOnTheBack()},
                         .Seconds = 1.5f});
        // Once the can is back, the shower is over and another one is sad.
        moves.push_back({.Does = Idle(4.5f), .Silenced = "WATER", .Sees = {SadHippos(1)}});
    }
    moves.push_back({.Does = TapHippo(true),
                     .Ends = true,
                     .Closing = {"HP_MOM_25"},
                     .Hears = {"RightAction", "WATER"},
                     .Praised = true});
    Play({.Scene = "Hippopotamus",
          .Checkpoint = "t3_c11_a1_p6_Hippopotamus_watering",
          .Node = "Showers",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         moves);
}

const Node* Boat(GameRules& rules)
{
    return rules.NodeOf("Runner");
}

/// Waits until the boat stands before a hippo in its lane.
Gesture WaitUntilStopped()
{
    return Do("wait until the boat stops", [](GameRules& rules) {
        float x = rules.NodeOf("Scenery/Water/Tile1")->Position().x;
        int still = 0;
        rules.WaitUntil(
            [&] {
                const float now = rules.NodeOf("Scenery/Water/Tile1")->Position().x;
                still = now == x ? still + 1 : 0;
                x = now;
                return still > 10 || !rules.IsRunning();
            },
            30);
    });
}

/// Taps the water of the lane below the boat or above it, a little ahead.
Gesture TapLane(int direction)
{
    return Do(direction < 0 ? "tap the water below the boat" : "tap the water above the boat",
              [direction](GameRules& rules) {
                  const Vec2 boat = Boat(rules)->Position();
                  rules.TapWorld({boat.x + 3, boat.y + 0.6f + static_cast<float>(direction) * 3.2f});
              });
}

Gesture TapTheOtherLane()
{
    return Do("tap the other lane", [](GameRules& rules) {
        const bool isNear = Boat(rules)->Position().y < rules.NodeOf("NearLane")->Position().y + 1;
        TapLane(isNear ? 1 : -1).Make(rules);
    });
}

/// Taps the water just above the boat's bow, or just below it, where its own lane still reaches: beyond a fingertip
/// from its picture, which takes a touch so near.
Gesture TapBesideTheBoat(int direction)
{
    return Do(direction < 0 ? "tap the water just below the boat" : "tap the water just above the boat",
              [direction](GameRules& rules) {
                  const Rect boat = Boat(rules)->Attached<Collider2D>()->Bounds();
                  const float beyond = 0.3f + engine::Collision::Fingertip();
                  rules.TapWorld({boat.Max.x - 0.4f, direction < 0 ? boat.Min.y - beyond : boat.Max.y + beyond});
              });
}

/// Taps the water right under the ripples round the boat, which its box still reaches.
Gesture TapUnderTheRipples()
{
    return Do("tap the water right under the boat's ripples", [](GameRules& rules) {
        const Node* boat = Boat(rules);
        const Rect box = boat->Attached<Collider2D>()->Bounds();
        const float x = box.Center().x;
        float under = box.Center().y;
        for (float y = box.Center().y; y > box.Min.y; y -= 0.02f) {
            if (IsOnPicture(*boat, {x, y}))
                under = y - 0.08f;
        }
        ASSERT_GT(under, box.Min.y) << "the ripples reach the bottom of the boat's box";
        rules.TapWorld({x, under});
    });
}

/// Hippos in the river now, the one that waits off the view's right edge too.
Sight HipposInTheRiver(int count)
{
    return Holds(fmt::format("{} hippo in the river", count), [count](GameRules& rules) {
        int swimming = 0;
        for (const char* name : {"Obstacles/Hippo1", "Obstacles/Hippo2", "Obstacles/Hippo3"})
            swimming += rules.NodeOf(name)->IsActive();
        return swimming == count;
    });
}

/// The hippo that swims in the river now.
const Node* SwimmingHippo(GameRules& rules)
{
    for (const char* name : {"Obstacles/Hippo1", "Obstacles/Hippo2", "Obstacles/Hippo3"}) {
        if (const Node* hippo = rules.NodeOf(name); hippo->IsActive())
            return hippo;
    }
    ADD_FAILURE() << "no hippo in the river";
    return nullptr;
}

/// Taps the hippo above the water where its picture reaches beyond the box that the boat meets: its snout or ears.
Gesture TapHippoBesideItsBox()
{
    return Do("tap the hippo's snout", [](GameRules& rules) {
        const Node* hippo = SwimmingHippo(rules);
        const auto* box = hippo->Attached<Collider>();
        const Vec2 at = hippo->Position();
        for (float y = at.y + 0.3f; y < at.y + 2.5f; y += 0.1f) {
            for (float x = at.x - 3; x < at.x + 3; x += 0.1f) {
                if (IsOnPicture(*hippo, {x, y}) && !box->WorldShape().Contains({x, y}))
                    return rules.TapWorld({x, y});
            }
        }
        ADD_FAILURE() << "the hippo is drawn only within its box";
    });
}

TEST_F(GameRules, SailPastTheHippos)
{
    std::vector<Move> moves = {
        {.Does = Listen("HP_MOM_26"), .Sees = {HipposInTheRiver(1)}},
        // Until the child steers round the first hippo, no other comes to block the way round it.
        {.Does = Idle(4), .Hears = "HP_MOM_28", .Sees = {HipposInTheRiver(1)}},
        // The hippo answers wherever it is drawn: it blows bubbles, and the boat keeps its lane.
        {.Does = TapHippoBesideItsBox(),
         .Unheard = "RightAction",
         .Sees = {Holds("the hippo blows bubbles",
                        [](GameRules& rules) {
                            return SwimmingHippo(rules)->FindBelow<SkeletonRenderer>()->CurrentAnimation() ==
                                   "Swim_Bubble";
                        })},
         .Seconds = 0.3f,
         .TriedAgain = true},
        // The boat's own lane is no way round.
        {.Does = TapLane(0), .Unheard = "RightAction", .Rungs = {IdleRung(4), IdleRung(5)}},
        {.Does = TapLane(-1), .Hears = "RightAction", .Seconds = 4, .Praised = true},
        // The water right above or below the boat asks for the lane on that side, though its own lane reaches there.
        {.Does = WaitUntilStopped(), .Hears = {"HP_MOM_27", "RightAction"}},
        {.Does = TapBesideTheBoat(-1), .Unheard = "RightAction", .TriedAgain = true},
        {.Does = TapBesideTheBoat(1), .Hears = "RightAction", .Seconds = 4},
        {.Does = WaitUntilStopped(), .Hears = "HP_MOM_28"},
        {.Does = TapBesideTheBoat(1), .Unheard = "RightAction", .TriedAgain = true},
        {.Does = TapBesideTheBoat(-1), .Hears = {"RightAction", "HP_MOM_27"}, .Seconds = 4},
        {.Does = Idle(7.5f), .Rungs = {IdleRung(7)}},
        {.Does = Idle(2), .Rungs = {IdleRung(9)}},
        {.Does = Idle(5), .Hears = "HP_MOM_26", .Rungs = {IdleRung(14)}},
        // So does the water right under the ripples round the boat, while the arrow shows the way.
        {.Does = TapBesideTheBoat(1), .Hears = "RightAction", .Seconds = 4},
        {.Does = WaitUntilStopped(), .Hears = "HP_MOM_28"},
        {.Does = Idle(5.5f),
         .Sees = {Holds("the arrow",
                        [](GameRules& rules) { return rules.NodeOf("Arrow")->Attached<Renderer>()->Alpha() > 0.5f; })},
         .Rungs = {IdleRung(5)}},
        {.Does = TapUnderTheRipples(), .Hears = {"RightAction", "HP_MOM_27"}, .Seconds = 4},
    };
    moves.push_back({.Does = Do("sail on, changing lanes when stopped",
                                [](GameRules& rules) {
                                    for (int tries = 0; tries < 20 && rules.IsRunning(); ++tries) {
                                        WaitUntilStopped().Make(rules);
                                        if (rules.IsRunning())
                                            TapTheOtherLane().Make(rules);
                                    }
                                }),
                     .Ends = true,
                     .Closing = {"HP_MOM_29"},
                     .Hears = {"EndAnimalPart", "HP_MOM_28", "RightAction", "RightAction2"},
                     .MayBeCut = "HP_MOM_28"});
    Play({.Scene = "Hippopotamus",
          .Checkpoint = "t3_c11_a1_p7_Hippopotamus_barriers",
          .Node = "Ride",
          .Seconds = 2,
          .AnyRow = "PlayerTap"},
         moves);
}

} // namespace hippopotamus_rules_test
