#include "content/game_rules.h"

namespace rainbow_rules_test {

using namespace tests;

const std::vector<std::string> Colours{"Red", "Orange", "Yellow", "Green", "Blue", "Darkblue", "Purple"};

/// The same wrong move, that many times.
std::vector<Move> Times(int count, const Move& move)
{
    return std::vector<Move>(count, move);
}

std::vector<Move> operator+(std::vector<Move> moves, const std::vector<Move>& more)
{
    moves.insert(moves.end(), more.begin(), more.end());
    return moves;
}

TEST_F(GameRules, ColourTheRainbowPaintByPaint)
{
    std::vector<Move> moves{
        {.Does = Listen("RBow_MOM_10")},
        // Orange is not the colour asked for.
        {.Does = Tap("Paints/Orange"), .Unheard = "RightAction", .Praised = false, .TriedAgain = true},
        {.Does = Tap("Paints/Red"), .Hears = {"RightAction", "RBow_MOM_11"}, .Praised = false},
        // The next colour's question starts the idle clock again.
        {.Does = Listen("RBow_MOM_12")},
        {.Does = Idle(5), .Finger = false, .Rungs = {IdleRung(4), IdleRung(5)}},
        {.Does = Idle(2.5f), .Finger = "Paints/Orange", .Rungs = {IdleRung(9)}},
        // Then the question again.
        {.Does = Idle(5.5f), .Hears = "RBow_MOM_12", .Rungs = {IdleRung(14)}},
        {.Does = Tap("Paints/Orange"), .Hears = {"RightAction", "RBow_MOM_13"}, .Finger = false},
        {.Does = Listen("RBow_MOM_14")},
        // A done colour's place is no paint any more: a wrong tap, which the game answers with a try-again.
        {.Does = Tap("Paints/Red"), .Unheard = "RightAction", .Seconds = 0.3f, .TriedAgain = true},
        {.Does = WrongTaps(4),
         .Hears = "WrongAction",
         .Unheard = "RightAction",
         .Finger = false,
         .Rungs = {WrongRung(5)}},
        // The seventh says the question again.
        {.Does = WrongTaps(2), .Hears = "RBow_MOM_14", .Rungs = {WrongRung(6), WrongRung(7)}, .TriedAgain = true},
        // The ninth wrong tap in a row brings the finger, on the paint asked for.
        {.Does = WrongTaps(2), .Hears = "WrongAction", .Finger = "Paints/Yellow", .Rungs = {WrongRung(9)}},
    };
    // Each colour says its own line, then asks for the next.
    for (size_t colour = 2; colour + 1 < Colours.size(); ++colour) {
        const int line = 15 + 2 * static_cast<int>(colour - 2);
        moves.push_back(
            {.Does = Tap("Paints/" + Colours[colour]),
             .Hears = {"RightAction", fmt::format("RBow_MOM_{}", line), fmt::format("RBow_MOM_{}", line + 1)},
             .Seconds = 9,
             .Praised = false});
    }
    moves.push_back({.Does = Tap("Paints/Purple"),
                     .Ends = true,
                     .Closing = {"RBow_MOM_23"},
                     .Hears = "RightAction",
                     .Praised = true});
    Play({.Scene = "Rainbow",
          .Checkpoint = "t2_c18_a1_p2_Rainbow_paint",
          .Node = "Colouring",
          .Seconds = 1.5f,
          .AnyRow = "PlayerTap"},
         moves);
}

/// A point along the middle of a stripe of the rainbow, at that angle from the right, in degrees: 90 is its top.
std::function<engine::Vec2(GameRules&)> OnStripe(std::string colour, float degrees)
{
    return [=](GameRules& rules) {
        const engine::Vec2 centre = rules.NodeOf("Arc/" + colour)->Position();
        const float radius = rules.NodeOf("Arc/" + colour + "/Area")->Position().y - centre.y;
        const float turn = glm::radians(degrees);
        return centre + radius * engine::Vec2(std::cos(turn), std::sin(turn));
    };
}

TEST_F(GameRules, PaintTheRainbowWithVegetables)
{
    std::vector<Move> moves{
        {.Does = Listen("RBow_MOM_24")},
        // The carrot is not red: it shakes, and the vegetables change places.
        {.Does = Drag("Things/Orange", "Arc/Red/Area"), .Unheard = "RightAction", .Seconds = 3, .TriedAgain = true},
        // A vegetable that is only tapped shakes where it lies.
        {.Does = Tap("Things/Green"), .Hears = "WrongAction", .Unheard = "RightAction"},
        {.Does = Drag("Things/Red", "Arc/Red/Area"),
         .Hears = {"RBow_MOM_25", "RightAction"},
         .Seconds = 3,
         .Praised = false},
        {.Does = Idle(5), .Finger = false, .Rungs = {IdleRung(4), IdleRung(5)}},
        {.Does = Idle(2), .Finger = "Things/Orange", .Rungs = {IdleRung(9)}},
        {.Does = WrongTaps(3), .Hears = "WrongAction", .Rungs = {WrongRung(3)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "RBow_MOM_24", .Rungs = {WrongRung(7)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}},
        {.Does = Idle(14.5f), .Hears = "RBow_MOM_24", .Rungs = {IdleRung(14)}},
    };
    // A vegetable counts anywhere along its stripe, as the child sees it there, not only at the stripe's top.
    moves.push_back({.Does = PutPicture("Things/Orange", "on the side of its stripe", OnStripe("Orange", 155)),
                     .Hears = {"RightAction", "RBow_MOM_26"},
                     .Seconds = 1.5f,
                     .Praised = false});
    // Each vegetable on its stripe says its own line.
    for (size_t colour = 2; colour + 1 < Colours.size(); ++colour) {
        moves.push_back({.Does = Drag("Things/" + Colours[colour], "Arc/" + Colours[colour] + "/Area"),
                         .Hears = {"RightAction", fmt::format("RBow_MOM_{}", 25 + colour)},
                         .Seconds = 1.5f,
                         .Praised = false});
    }
    // Held by its stem, the eggplant counts with its body on its stripe.
    moves.push_back({.Does = PutPicture("Things/Purple", "by its stem onto its stripe", OnStripe("Purple", 60),
                                        engine::Vec2(0.2f, 0.85f)),
                     .Ends = true,
                     .Hears = {"RBow_MOM_31", "RightAction"},
                     .Praised = true});
    Play({.Scene = "Rainbow",
          .Checkpoint = "t2_c18_a1_p3_Rainbow_vegetable_painting",
          .Node = "Vegetables",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         moves);
}

TEST_F(GameRules, PutThePencilsInTheirBox)
{
    std::vector<Move> moves{
        {.Does = Listen("RBow_MOM_33")},
        // Only the pencil asked for goes in.
        {.Does = Drag("Box/Orange", "Tray"), .Unheard = "RightAction", .Seconds = 3, .TriedAgain = true},
        {.Does = Drag("Box/Red", "Tray"), .Hears = {"RightAction", "RBow_MOM_34"}, .Praised = false},
        // The idle clock counts from the right drop: the pencil asked for swells at five seconds, and the finger
        // takes it to the box at nine.
        {.Does = Listen("RBow_MOM_35"), .Rungs = {IdleRung(5)}},
        {.Does = Idle(2), .Finger = false},
        {.Does = Idle(2.5f), .Finger = "Box/Orange", .Rungs = {IdleRung(9)}},
        // Taps beside the pencils: the pencil swells at the fifth, the task is due at the seventh, and the finger
        // shows at the ninth. The answer that the seventh brings takes the task's turn, which waits for no sound to
        // end.
        {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
        {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
        // Every third try-again gives way to the pencil's task.
        FingerAtTheNinthWrongTap("Box/Orange", "RBow_MOM_35", 1),
    };
    // Each pencil in the box says its own colour, and then the next one is asked for.
    for (size_t colour = 1; colour + 1 < Colours.size(); ++colour) {
        moves.push_back({.Does = Drag("Box/" + Colours[colour], "Tray"),
                         .Hears = {"RightAction", fmt::format("RBow_MOM_{}", 34 + 2 * colour)},
                         .Praised = false});
        moves.push_back({.Does = Listen(fmt::format("RBow_MOM_{}", 35 + 2 * colour)), .Rungs = {IdleRung(5)}});
    }
    // At fourteen idle seconds the pencil asked for is asked for again.
    moves.push_back({.Does = Idle(12), .Rungs = {IdleRung(9), IdleRung(14)}, .TaskAgain = true});
    moves.push_back({.Does = Drag("Box/Purple", "Tray"),
                     .Ends = true,
                     .Closing = {"RBow_MOM_46"},
                     .Hears = "RightAction",
                     .Praised = true});
    Play({.Scene = "Rainbow",
          .Checkpoint = "t2_c18_a1_p4_Rainbow_pencils",
          .Node = "Pencils",
          .Seconds = 2,
          .Task = "RBow_MOM_45",
          .AnyRow = "PlayerTap"},
         moves);
}

} // namespace rainbow_rules_test
