/*
 * Plays five parts of the Squirrel scene from their checkpoints, handing Play an ordered script of
 * gestures with the sounds, counter, finger and hint rungs expected from them. The steps of a
 * script share one running play, so misses, idle time and nuts already taken carry over into later
 * steps. Adding, dropping or moving a step can therefore shift the rungs that later steps expect.
 * The last step of a script is the one marked as ending the part. Pull supplies the one gesture
 * built here, the drag that makes the squirrel jump.
 */
#include "content/game_rules.h"
#include "playtest/player/eyes.h"

namespace squirrel_rules_test {

using namespace engine;
using namespace tests;

// Nothing is answered rightly until the last step, so both ladders run on through the whole
// script.
TEST_F(GameRules, CallTheSquirrel)
{
    // Misses add up across the idle steps: one tap on nothing and one on Tumo make 2, five more
    // reach rung 7, and two more reach rung 9. Idle time adds up as well: 8.5 seconds and then 5
    // make 13.5, which passes the rung at 13.
    Play({.Scene = "Squirrel",
          .Checkpoint = "t2_c6_a3_p1_Squirrel_intro_1",
          .Node = "Oak",
          .Seconds = 1,
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // Tumo giggles, but he is not the hollow.
             {.Does = Tap("Tumo"), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Idle(8.5f), .Hears = "MOM_04", .Finger = "Hollow", .Rungs = {IdleRung(7), IdleRung(9)}},
             {.Does = Idle(5), .Rungs = {IdleRung(13)}}, // a child who waits on: the hints begin again
             // Each miss has its own try-again, and the ladder counts the misses before too.
             {.Does = WrongTaps(5), .Hears = {"WrongAction", "MOM_04"}, .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "MOM_04", .Finger = "Hollow", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Hollow"), .Ends = true, .Hears = "RightAction"},
         });
}

// Five nuts finish the part, with misses mixed in to show that a wrong tap between two nuts does
// not undo the picking.
TEST_F(GameRules, PickTheNuts)
{
    // Here a right tap starts the count of misses afresh. Basket, Mushroom and Leaf are three
    // misses before Nut4, yet the seven wrong taps after it are expected to reach rung 7 and not
    // 10; two more then make 9.
    Play({.Scene = "Squirrel",
          .Checkpoint = "t2_c6_a3_p2_Squirrel_nuts",
          .Node = "Picking",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Tap("Basket"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Others/Mushroom"), .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Nuts/Nut1"), .Hears = "RightAction", .Sees = {At("Nuts/Nut1", "Basket/Inside")}},
             {.Does = Tap("Nuts/Nut2"), .Hears = "RightAction"},
             {.Does = Tap("Others/Leaf"), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Nuts/Nut3"), .Hears = "RightAction"},
             {.Does = Tap("Nuts/Nut4"), .Hears = "RightAction"},
             {.Does = Idle(15), .Hears = "SQUIRREL_07", .Rungs = {IdleRung(7), IdleRung(9), IdleRung(12)}},
             {.Does = WrongTaps(7), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Nuts/Nut5"), .Ends = true, .Hears = {"RightAction", "SQUIRREL_08"}, .Praised = true},
         });
}

// The places must be tapped in the order they are asked for: Stone, Branch, Hole. A place is wrong
// before its turn, and the Stone is wrong again once its nut is found.
TEST_F(GameRules, FindTheHiddenNuts)
{
    // Listen steps stand between a find and the next tap, so that the new request has been spoken
    // before it is answered. The nuts fill the row in the order found, Nut1 at Place1 and Nut2 at
    // Place2. The misses set two seconds of their own in place of the eight given here.
    Play({.Scene = "Squirrel",
          .Checkpoint = "t2_c6_a3_p3_Squirrel_find",
          .Node = "Finding",
          .Seconds = 8,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("SQUIRREL_11")},
             // The squirrel asked for the stone: the other places keep their nuts.
             {.Does = Tap("Branch"), .Unheard = "RightAction", .Seconds = 2, .TriedAgain = true},
             {.Does = Tap("Hole"), .Hears = "WrongAction", .Unheard = "RightAction", .Seconds = 2},
             {.Does = Tap("Stone"),
              .Hears = {"RightAction", "SQUIRREL_12"},
              .Sees = {At("HiddenNuts/Nut1", "Row/Place1")},
              .Praised = true},
             {.Does = Listen("SQUIRREL_12")},
             {.Does = Tap("Stone"), .Unheard = "RightAction", .Seconds = 2, .TriedAgain = true},
             {.Does = Tap("Branch"),
              .Hears = {"RightAction", "SQUIRREL_13"},
              .Sees = {At("HiddenNuts/Nut2", "Row/Place2")},
              .Praised = true},
             {.Does = Listen("SQUIRREL_13")},
             {.Does = Idle(15), .Hears = "SQUIRREL_13", .Rungs = {IdleRung(7), IdleRung(9)}},
             {.Does = WrongTaps(7),
              .Hears = {"SQUIRREL_13", "WrongAction"},
              .Rungs = {WrongRung(7)},
              .TriedAgain = true},
             {.Does = WrongTaps(2),
              .Hears = {"SQUIRREL_13", "WrongAction"},
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             {.Does = Tap("Hole"), .Ends = true, .Hears = {"RightAction", "SL_SQUIRREL_20"}, .Praised = true},
         });
}

/// Presses on the squirrel and pulls back by that much, then lets go.
Gesture Pull(Vec2 by)
{
    // The vector is captured by value because the gesture is made after Pull has returned. The
    // squirrel's position is read only then, so each pull starts from wherever the last jump left
    // it, 0.3 above its node. Both ends are world points and go through ToScreen before the drag.
    return Do(fmt::format("pull the squirrel back by ({}, {}) and let go", by.x, by.y), [by](GameRules& rules) {
        const Vec2 squirrel = Vec2(rules.NodeOf("Squirrel")->Position()) + Vec2(0, 0.3f);
        rules.Hands().Drag(playtest::Eyes::ToScreen(squirrel), playtest::Eyes::ToScreen(squirrel + by), 1, 0.3f);
        rules.Hands().WaitFrames(2);
    });
}

// Three good pulls, right, left and right, bring the squirrel home. Unlike the nut picking, a good
// pull does not clear the misses: the two bad pulls and five wrong taps make rung 7.
TEST_F(GameRules, JumpHome)
{
    // Named for the jump, not the drag: the squirrel flies opposite to the pull, so dragging left
    // and down sends it right. A full pull is about 2.6 units long; scaled by 0.2 it is about 0.5,
    // which must not count as a jump.
    const Vec2 towardsTheRight{-2, -1.7f}, towardsTheLeft{2, -1.7f};
    Play({.Scene = "Squirrel",
          .Checkpoint = "t2_c6_a3_p4_Squirrel_gethome",
          .Node = "Climbing",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("SL_MOM_22")},
             // Pulled towards the branch, the squirrel does not jump; nor does it on a pull too short to reach.
             {.Does = Pull(-towardsTheRight), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Pull(towardsTheRight * 0.2f), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Pull(towardsTheRight), .Hears = "RightAction", .Sees = {NotAt("Squirrel", "Branch1/Start", 0)}},
             {.Does = Pull(towardsTheLeft), .Hears = "RightAction"},
             {.Does = Idle(15), .Hears = "SL_MOM_22", .Finger = "Squirrel", .Rungs = {IdleRung(8), IdleRung(12)}},
             // The misses before count on the ladder too, and each has its own try-again.
             {.Does = WrongTaps(5), .Hears = "SL_MOM_22", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Finger = "Squirrel",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true},
             {.Does = Pull(towardsTheRight), .Ends = true, .Hears = {"RightAction", "SQUIRREL_14"}},
         });
}

// Four requests ask for 1, 2, 3 and 4 nuts, which uses up Nut1 to Nut10 exactly once each.
TEST_F(GameRules, FeedTheLittleSquirrels)
{
    // The counter starts from zero at each request, so Nut3 shows 2/2 and Nut4 shows 1/3. Misses
    // made before the last request are not counted: six wrong taps stay below the rung, the tap on
    // nothing is the seventh, and two and three more reach 9 and 12.
    Play({.Scene = "Squirrel",
          .Checkpoint = "t2_c6_a3_p6_Squirrel_feed",
          .Node = "Feeding",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             // The counter shows each nut as it is tapped, and is counted aloud from one for every request.
             {.Does = Listen("SQUIRREL_PUP_1_16"), .Shows = "0/1"},
             {.Does = TapNothing(), .Shows = "0/1", .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Little2"), .Shows = "0/1", .Hears = "WrongAction", .Unheard = "RightAction"},
             {.Does = Tap("Nuts/Nut1"), .Shows = "1/1", .Hears = {"one", "RightAction"}, .Seconds = 0.5f},
             {.Does = Listen("SQUIRREL_PUP_2_17"), .Shows = "0/2"},
             {.Does = Tap("Nuts/Nut2"), .Shows = "1/2", .Hears = {"one", "RightAction"}},
             {.Does = Tap("Nuts/Nut3"), .Shows = "2/2", .Hears = {"two", "RightAction"}, .Seconds = 0.5f},
             {.Does = Listen("SQUIRREL_PUP_1_18"), .Shows = "0/3"},
             {.Does = Tap("Nuts/Nut4"), .Shows = "1/3", .Hears = {"one", "RightAction"}},
             {.Does = Tap("Nuts/Nut5"), .Shows = "2/3", .Hears = {"two", "RightAction"}},
             {.Does = Tap("Nuts/Nut6"), .Shows = "3/3", .Hears = {"three", "RightAction"}, .Seconds = 0.5f},
             {.Does = Listen("SQUIRREL_PUP_2_19"), .Shows = "0/4"},
             {.Does = Tap("Nuts/Nut7"), .Shows = "1/4", .Hears = {"one", "RightAction"}},
             {.Does = Tap("Nuts/Nut8"), .Shows = "2/4", .Hears = {"two", "RightAction"}},
             {.Does = Tap("Nuts/Nut9"), .Shows = "3/4", .Hears = {"three", "RightAction"}},
             {.Does = WrongTaps(6), .Hears = "WrongAction", .Unheard = "SQUIRREL_PUP_2_19", .TriedAgain = true},
             // The request comes again at once, over the try-again that the tap starts.
             {.Does = WhenQuiet(TapNothing()),
              .Hears = "SQUIRREL_PUP_2_19",
              .MayBeCut = "MOTHER_IA_",
              .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}},
             {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(12)}, .TriedAgain = true},
             {.Does = Idle(15), .Hears = "SQUIRREL_PUP_2_19", .Rungs = {IdleRung(8), IdleRung(10), IdleRung(12)}},
             {.Does = Tap("Nuts/Nut10"), .Ends = true, .Closing = {"four"}, .Hears = "RightAction"},
         });
}

} // namespace squirrel_rules_test
