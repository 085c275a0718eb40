#include "content/game_rules.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "playtest/player/eyes.h"

namespace panda_rules_test {

using namespace engine;
using namespace tests;

/// On the middle of a sitting panda of the counting game.
Gesture TapPanda(std::string spot)
{
    return Tap("Spots/" + spot, {0, 0.9f});
}

TEST_F(GameRules, CountThePandas)
{
    Play({.Scene = "Panda",
          .Checkpoint = "t3_c12_a3_p2_panda_count",
          .Node = "Count",
          .Seconds = 2,
          .Task = "MOM_9",
          .AnyRow = "PlayerTap"},
         {
             // Taps before the task has been said do nothing.
             {.Does = TapPanda("One"), .Unheard = "RightAction", .Seconds = 0.3f},
             {.Does = Listen("MOM_9")},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = TapPanda("One"),
              .Hears = {"ONE", "RightAction"},
              .Sees = {Plays("Pandas/One", "Sit_Wave")},
              .Seconds = 0.5f},
             // A panda counted already is not counted again: it giggles, and that is a wrong tap.
             {.Does = TapPanda("One"), .Hears = "WrongAction", .Unheard = "TWO", .Seconds = 2.5f},
             {.Does = TapPanda("One"),
              .Unheard = "TWO",
              .Sees = {Plays("Pandas/One", "Sit_Tap")},
              .Seconds = 0.3f,
              .TriedAgain = true},
             {.Does = Idle(8.5f), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(1), .Finger = "Pandas/Five", .Rungs = {IdleRung(9)}},
             {.Does = TapPanda("Three"), .Hears = {"TWO", "RightAction"}, .Finger = false},
             {.Does = TapPanda("Two"), .Hears = {"THREE", "RightAction"}},
             {.Does = TapPanda("Four"), .Hears = {"FOUR", "RightAction"}, .Praised = false},
             {.Does = Idle(15), .Hears = "MOM_9", .Rungs = {IdleRung(11), IdleRung(12)}},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}},
             {.Does = TapPanda("Five"),
              .Ends = true,
              .Closing = {"FIVE", "MOM_10"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

/// Presses on the panda that sits on the palm, pulls it back by that much, rests, and lets go.
Gesture Pull(Vec2 by)
{
    return Do(fmt::format("pull the panda back by ({}, {}) and let go", by.x, by.y), [by](GameRules& rules) {
        const Vec2 seat = Vec2(rules.NodeOf("Palm/Low/Mid/Top/Seat")->Position()) + Vec2(0, 0.6f);
        rules.Hands().Drag(playtest::Eyes::ToScreen(seat), playtest::Eyes::ToScreen(seat + by), 1, 0.3f);
        rules.Hands().WaitFrames(2);
    });
}

const std::string Seat = "Palm/Low/Mid/Top/Seat";

/// Presses on the left of that panda wherever it is, as a pull begins, and pulls back as from the palm.
Gesture PullAgain(std::string panda, Vec2 by)
{
    return Do("pull " + panda + " again where it is", [panda, by](GameRules& rules) {
        const Vec2 middle = Vec2(rules.NodeOf(panda)->Position()) + Vec2(-0.8f, 0.8f);
        rules.Hands().Drag(playtest::Eyes::ToScreen(middle), playtest::Eyes::ToScreen(middle + by), 1, 0.3f);
        rules.Hands().WaitFrames(2);
    });
}

TEST_F(GameRules, ThrowThePandasToThePillow)
{
    const Vec2 wellBack{-2.6f, 1}, aLittle{-0.4f, 0.2f}, halfway{-1.2f, 0.4f};
    Play({.Scene = "Panda",
          .Checkpoint = "t3_c12_a3_p3_panda_sleep",
          .Node = "Sleep",
          .Seconds = 5,
          .Task = "MOM_25",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_25"), .Hears = "MOM_24"},
             // Pulled too little, the panda stays on the palm: a wrong move.
             {.Does = Pull(aLittle), .Unheard = "RightAction", .Sees = {At("Sleepy1", Seat)}, .TriedAgain = true},
             // Pulled half the way it flies, but falls short of the pillow, tumbles and walks off.
             {.Does = Pull(halfway),
              .Unheard = "RightAction",
              .Sees = {NotAt("Sleepy1", Seat), At("Sleepy2", Seat)},
              .TriedAgain = true},
             {.Does = Pull(wellBack), .Seconds = 0.05f},
             // The panda in the air has had its throw: caught and pulled again as it leaves the palm, it is not
             // thrown twice, and the next one is not skipped.
             {.Does = PullAgain("Sleepy2", wellBack),
              .Hears = "RightAction",
              .Sees = {At("Sleepy3", Seat)},
              .Seconds = 5,
              .Praised = true},
             {.Does = TapNothing(), .Unheard = "RightAction", .Seconds = 0.3f, .TriedAgain = true},
             // A tap puts the idle hints back: the palm swells at five seconds, the task comes at seven, and the way
             // to pull shows at nine.
             {.Does = Idle(8.2f), .Finger = false, .Rungs = {IdleRung(5), IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(1), .Finger = "Sleepy3", .Rungs = {IdleRung(9)}},
             {.Does = Idle(15), .Rungs = {IdleRung(10)}, .TaskAgain = true},
             // Taps beside the palm: it swells at the fifth, the task comes at the seventh, and the way shows at
             // the ninth. Every third try-again gives way to the task; the soft wrong sound that is due takes the turn
             // of the task at the seventh, which waits for no sound to end.
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .Seconds = 1, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .Seconds = 1},
             {.Does = WrongTaps(2), .Finger = "Sleepy3", .Rungs = {WrongRung(9)}, .Seconds = 1},
             // The last one always lands on the pillow.
             {.Does = Pull(halfway), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// Three throws from the panda's place, each well back: every panda lands on the pillow, in a window of any shape.
std::vector<Move> ThreeGoodThrows()
{
    const Vec2 wellBack{-2.6f, 1};
    return {
        {.Does = Listen("MOM_25"), .Hears = "MOM_24"},
        {.Does = Pull(wellBack), .Hears = "RightAction", .Sees = {At("Sleepy2", Seat)}, .Praised = true},
        {.Does = Pull(wellBack), .Hears = "RightAction", .Sees = {At("Sleepy3", Seat)}, .Praised = true},
        {.Does = Pull(wellBack), .Ends = true, .Hears = "RightAction", .Praised = true},
    };
}

class WindowShape : public GameRules {
protected:
    ~WindowShape() override { Screen::SetWindowSize(std::nullopt); }

    /// The throws at a window of that size, whose ladders the pillow's table reaches.
    void PlayThreeGoodThrowsAt(Vec2 window)
    {
        Screen::SetWindowSize(window);
        Play({.Scene = "Panda",
              .Checkpoint = "t3_c12_a3_p3_panda_sleep",
              .Node = "Sleep",
              .Seconds = 8,
              .AnyRow = "PlayerTap",
              .LaddersReachedBy = "ThrowThePandasToThePillow"},
             ThreeGoodThrows());
    }
};

TEST_F(WindowShape, ThrowThePandasAtFourToThree)
{
    PlayThreeGoodThrowsAt(Vec2(1600, 1200));
}

TEST_F(WindowShape, ThrowThePandasAtTwentyOneToNine)
{
    PlayThreeGoodThrowsAt(Vec2(2520, 1080));
}

/// The space bar of a keyboard, which mixes the food.
Gesture PressSpace()
{
    return Do("press the space bar", [](GameRules&) {
        InputFeed::PressKey(Key::Space);
        InputFeed::ReleaseKey(Key::Space);
    });
}

/// Takes the bamboo where it is seen and carries it halfway to the panda's mouth, as the finger shows, still holding.
Gesture CarryHalfwayToTheMouth(std::string bamboo)
{
    return Do("carry " + bamboo + " halfway to the mouth", [bamboo](GameRules& rules) {
        const Vec2 from = rules.AimAt(bamboo), to = (from + Vec2(rules.NodeOf("Mouth")->Position())) / 2.0f;
        playtest::Hands& finger = rules.Hands();
        finger.Press(playtest::Eyes::ToScreen(from));
        finger.SlideTo(playtest::Eyes::ToScreen(to), 0.8f);
    });
}

Gesture LetGo()
{
    return Do("let go", [](GameRules& rules) { rules.Hands().Lift(); });
}

/// The bamboo is under the finger that holds it, as big as it lay on the mat.
Sight UnderTheFinger(std::string bamboo)
{
    return Holds(bamboo + " under the finger at its size", [bamboo](GameRules& rules) {
        const Node* node = rules.NodeOf(bamboo);
        const Vec2 finger = Vec2(Camera::Main()->RayThrough(Input::PointerPosition()).Origin);
        return rules.Hands().IsDown() && glm::distance(Vec2(node->Position()), finger) < 0.8f &&
               std::abs(node->LocalScale().x - 1.05f) < 0.01f;
    });
}

TEST_F(GameRules, FeedThePanda)
{
    Play({.Scene = "Panda",
          .Checkpoint = "t3_c12_a3_p4_panda_feed",
          .Node = "Feed",
          .Seconds = 3,
          .Task = "MOM_13_1",
          .AnyRow = "PlayerTap"},
         {
             // While the task is said the food is not mixed, and mixing it opens no way to feed the panda early.
             {.Does = PressSpace(), .Hears = "MOM_13", .Seconds = 1.5f},
             {.Does = Tap("Food/Bamboo1"), .Unheard = "RightAction", .Seconds = 0.3f},
             {.Does = Listen("MOM_13_1")},
             {.Does = Tap("Food/Fish"),
              .Unheard = "RightAction",
              .Sees = {Plays("Panda", "No")},
              .Seconds = 0.3f,
              .TriedAgain = true},
             {.Does = Idle(2)},
             // A panda eats no bone.
             {.Does = Tap("Food/Bone"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {Plays("Panda", "No")},
              .Seconds = 0.3f},
             {.Does = Idle(2)},
             {.Does = Tap("Food/Bamboo2"),
              .Hears = {"ONE", "RightAction"},
              .Sees = {Plays("Panda", "Eat_Bamboo")},
              .Seconds = 2},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("Spot"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {Plays("Panda", "No")},
              .Seconds = 0.3f},
             {.Does = Idle(2)},
             // Carried as the finger shows, it goes along under the finger and into the mouth when let go.
             {.Does = CarryHalfwayToTheMouth("Food/Bamboo1"),
              .Unheard = "RightAction",
              .Sees = {UnderTheFinger("Food/Bamboo1")},
              .Seconds = 0.5f},
             {.Does = LetGo(), .Hears = {"TWO", "RightAction"}, .Praised = false},
             {.Does = Tap("Food/Cheese"), .Unheard = "THREE", .TriedAgain = true},
             {.Does = Idle(5.5f), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(1.5f), .Finger = "Food/Bamboo3", .Rungs = {IdleRung(9)}},
             {.Does = Idle(15), .Hears = "MOM_13_1", .Rungs = {IdleRung(11), IdleRung(12)}},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("Food/Bamboo3"),
              .Ends = true,
              .Closing = {"THREE", "MOM_14"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

TEST_F(GameRules, DrawTheClaws)
{
    // On the paw's picture: the middle of its palm, and its second finger beside that claw's outline.
    constexpr engine::Vec2 Palm{0, -26.5f}, Finger{-2, -23.5f};
    Play(
        {.Scene = "Panda",
         .Checkpoint = "t3_c12_a3_p6_panda_countfinger",
         .Node = "Claws",
         .Seconds = 1,
         .Before = {Listen("MOM_22")},
         .Task = "MOM_22",
         .AnyRow = "PlayerTap"},
        {
            {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
            {.Does = Tap("Outlines/Three"), .Hears = "RightAction"},
            // A claw drawn already is drawn no more: it is a part of the paw now, and the paw waves.
            {.Does = Tap("Outlines/Three"),
             .Hears = "WrongAction",
             .Unheard = "RightAction",
             .Sees = {Plays("Paw", "Tap_7")},
             .Seconds = 0.3f},
            {.Does = Idle(4.2f), .Sees = {Plays("Paw", "Waiting")}, .Rungs = {IdleRung(4)}},
            {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(5)}},
            {.Does = Idle(1), .Finger = "Outlines", .Rungs = {IdleRung(9)}},
            {.Does = Tap("Outlines/One"), .Hears = "RightAction", .Finger = false},
            {.Does = Tap("Outlines/Two"), .Hears = "RightAction"},
            {.Does = Tap("Outlines/Four"), .Hears = "RightAction"},
            {.Does = Tap("Outlines/Five"), .Hears = "RightAction", .Praised = false},
            {.Does = WrongTaps(6),
             .Hears = "WrongAction",
             .Unheard = "MOM_22",
             .Rungs = {WrongRung(5)},
             .TriedAgain = true},
            {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_22", .Rungs = {WrongRung(7)}},
            {.Does = Idle(15), .Hears = "MOM_22", .Rungs = {IdleRung(11), IdleRung(12)}},
            // The paw waves wherever it is drawn, on its palm and on a finger far from the palm, once it has rested
            // from its last wave.
            {.Does = TapAt(Palm),
             .Unheard = "RightAction",
             .Sees = {Plays("Paw", "Tap_7")},
             .Seconds = 0.3f,
             .TriedAgain = true},
            {.Does = Idle(2)},
            {.Does = TapAt(Finger),
             .Hears = "MOM_22",
             .Unheard = "RightAction",
             .Sees = {Plays("Paw", "Tap_7")},
             .Finger = "Outlines",
             .Rungs = {WrongRung(9)},
             .Seconds = 0.3f},
            {.Does = Tap("Outlines/Six"), .Ends = true, .Closing = {"MOM_23"}, .Hears = "RightAction", .Praised = true},
        });
}

} // namespace panda_rules_test
