#include "content/game_rules.h"
#include "engine/collision/collider.h"
#include "engine/render/line_renderer.h"
#include "toolkit/grid/grid.h"

namespace bicycle_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Where a cell of the game's grid is on the screen, as a child sees its square.
Vec2 CellAt(GameRules& rules, Int2 cell)
{
    return rules.NodeOf("Grid")->Attached<toolkit::Grid>()->GetCellByIndex(cell)->WorldPosition();
}

/// Draws with one finger from the first cell through the others, square by square, and lifts it at the last.
Gesture DrawThrough(std::string name, std::vector<Int2> cells, bool lift = true)
{
    return Do(name, [=](GameRules& rules) {
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(CellAt(rules, cells.front())));
        finger.WaitFrames(2);
        for (size_t cell = 1; cell < cells.size(); ++cell) {
            const Vec2 from = CellAt(rules, cells[cell - 1]);
            const Vec2 to = CellAt(rules, cells[cell]);
            for (int step = 1; step <= 4; ++step) {
                finger.MoveTo(Eyes::ToScreen(from + (to - from) * (static_cast<float>(step) / 4)));
                finger.WaitFrames();
            }
        }
        if (lift)
            finger.Lift();
        finger.WaitFrames(2);
    });
}

/// Presses low on the biker's body, below its own cell, and reaches that cell in two quick moves.
Gesture QuickDragFromLowOn(std::string biker, Int2 own, Int2 cell)
{
    return Do(fmt::format("a quick drag from low on {} to {},{}, and let go", biker, cell.x, cell.y),
              [=](GameRules& rules) {
                  const Node* body = rules.NodeOf(biker);
                  const Vec2 low = Vec2(body->Position()) + Vec2(0, 0.2f);
                  const toolkit::Grid* grid = rules.NodeOf("Grid")->Attached<toolkit::Grid>();
                  ASSERT_TRUE(IsOnPicture(*body, low));
                  ASSERT_NE(grid->GetNodeFromWorldPoint(low), grid->GetCellByIndex(own));
                  playtest::Hands& finger = rules.Hands();
                  finger.Press(Eyes::ToScreen(low));
                  finger.WaitFrames(2);
                  const Vec2 to = CellAt(rules, cell);
                  for (int step = 1; step <= 2; ++step) {
                      finger.MoveTo(Eyes::ToScreen(low + (to - low) * (static_cast<float>(step) / 2)));
                      finger.WaitFrames();
                  }
                  finger.Lift();
                  finger.WaitFrames(2);
              });
}

std::vector<Int2> Row(int row, int from = 0, int to = 5)
{
    std::vector<Int2> cells;
    for (int column = from; column <= to; ++column)
        cells.emplace_back(column, row);
    return cells;
}

/// A try-again phrase, or the soft sound that stands for one while the mother has just spoken.
Sight Wrong()
{
    return Holds("a wrong move answered", [](GameRules& rules) {
        return std::ranges::any_of(rules.Heard(true), [](const std::string& clip) {
            return clip.starts_with("MOTHER_IA_") || clip == "WrongAction";
        });
    });
}

/// The pair's line runs through so many cells, its end included once joined.
Sight LineThrough(std::string line, size_t points)
{
    return Holds(fmt::format("the line {} through {} cells", line, points), [=](GameRules& rules) {
        return rules.NodeOf(line)->Attached<LineRenderer>()->Points.size() == points;
    });
}

TEST_F(GameRules, HelmetsForTheBikers)
{
    std::vector<Int2> loop{{0, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}};
    const std::vector<Int2> onwards = Row(1, 2);
    loop.insert(loop.end(), onwards.begin(), onwards.end());
    Play({.Scene = "Bicycle",
          .Checkpoint = "t6_c21_a2_p2_Bicycle_join",
          .Node = "Helmets",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_06")},
             // While the cat's way is shown, a step off it ends the drag, and so does lifting the finger.
             {.Does = DrawThrough("from the cat down into the middle row", {{0, 0}, {1, 0}, {1, 1}}),
              .Sees = {Wrong(), LineThrough("Lines/Red", 2)},
              .TriedAgain = true},
             // A quick drag draws as a slow one does, though it starts low on the cat, below its cell.
             {.Does = QuickDragFromLowOn("Cat", {0, 0}, {3, 0}),
              .Hears = "WrongAction",
              .Sees = {Wrong(), LineThrough("Lines/Red", 4)}},
             {.Does = DrawThrough("half way from the cat, and let go", Row(0, 0, 3)),
              .Sees = {Wrong(), LineThrough("Lines/Red", 4)},
              .TriedAgain = true},
             {.Does = DrawThrough("from the cat to the red helmet", Row(0)),
              .Hears = "RightAction",
              .Sees = {LineThrough("Lines/Red", 6)},
              .Finger = false,
              .Praised = true},
             // A joined pair is done with.
             {.Does = Do("tap the cat's cell",
                         [](GameRules& rules) {
                             rules.TapWorld(CellAt(rules, {0, 0}));
                         }),
              .Sees = {Wrong(), LineThrough("Lines/Red", 6)},
              .TriedAgain = true},
             // A way that is longer than the route is wiped at the helmet.
             {.Does = DrawThrough("from the dog round the lower row to the blue helmet",
                                  {{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}),
              .Unheard = "RightAction",
              .Sees = {LineThrough("Lines/Blue", 1)}},
             // Crossing its own path wipes it, and the rest of that drag draws nothing, even to the helmet.
             {.Does = DrawThrough("from the dog in a loop, and on to the blue helmet", loop),
              .Unheard = "RightAction",
              .Sees = {LineThrough("Lines/Blue", 1)}},
             {.Does = Idle(9.5f),
              .Hears = "MOM_06",
              .Finger = "Dog",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
             // Drawing over the dog's unfinished way cuts it where it is crossed.
             {.Does = DrawThrough("from the dog half way", Row(1, 0, 3), false)},
             {.Does = DrawThrough("from the hare up across the dog's way", {{0, 2}, {1, 2}, {2, 2}, {2, 1}}),
              .Sees = {LineThrough("Lines/Blue", 2), LineThrough("Lines/Yellow", 4)}},
             {.Does = DrawThrough("from the dog to the blue helmet", Row(1)),
              .Hears = "RightAction",
              .Sees = {LineThrough("Lines/Blue", 6), LineThrough("Lines/Yellow", 3)},
              .Seconds = 0.2f,
              .Praised = true},
             {.Does = WrongTaps(5), .Hears = "MOM_06", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = {"MOM_06", "WrongAction"}, .Rungs = {WrongRung(7)}},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             // Joined within the praise for the dog: the game still ends once.
             {.Does = DrawThrough("from the hare to the yellow helmet", Row(2)),
              .Ends = true,
              .Closing = {"MOM_07"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

/// The thing stands on that cell of the road.
Sight OnCell(std::string thing, Int2 cell)
{
    return Holds(fmt::format("{} on {},{}", thing, cell.x, cell.y), [=](GameRules& rules) {
        return glm::distance(Vec2(rules.NodeOf(thing)->Position()), CellAt(rules, cell)) < 0.2f;
    });
}

/// Presses on the thing, and lifts the finger a little way off in that direction, as a quick swipe.
Gesture Swipe(std::string thing, Vec2 direction, float length = 1.2f)
{
    return Do(fmt::format("swipe {} by {},{}", thing, direction.x, direction.y), [=](GameRules& rules) {
        const Vec2 from = rules.NodeOf(thing)->Position();
        playtest::Hands& finger = rules.Hands();
        finger.Press(Eyes::ToScreen(from));
        finger.WaitFrames(2);
        for (int step = 1; step <= 4; ++step) {
            finger.MoveTo(Eyes::ToScreen(from + direction * (length * static_cast<float>(step) / 4)));
            finger.WaitFrames();
        }
        finger.Lift();
        finger.WaitFrames(2);
    });
}

constexpr Vec2 Up{0, 1};
constexpr Vec2 Down{0, -1};
constexpr Vec2 Left{-1, 0};
constexpr Vec2 Right{1, 0};

Sight NoTryAgain()
{
    return Holds("no try-again phrase", [](GameRules& rules) {
        return std::ranges::none_of(rules.Heard(),
                                    [](const std::string& clip) { return clip.starts_with("MOTHER_IA_"); });
    });
}

TEST_F(GameRules, ClearTheRoad)
{
    const std::string box = "Grid/Pool/box", logs = "Grid/Pool/logs", ball = "Grid/Pool/ball";
    Play({.Scene = "Bicycle",
          .Checkpoint = "t6_c21_a2_p3_Bicycle_road",
          .Node = "Road",
          .Seconds = 3,
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_09"), .Hears = "MOM_08"},
             // First the box, up to the cell that is shown; a touch too short to be a swipe is nothing.
             {.Does = Swipe(box, Up, 0.3f), .Sees = {NoTryAgain(), OnCell(box, {1, 1})}},
             {.Does = Swipe(box, Down), .Sees = {Wrong(), OnCell(box, {1, 1})}, .TriedAgain = true},
             {.Does = Swipe(box, Up),
              .Hears = "RightAction",
              .Sees = {OnCell(box, {1, 0})},
              .Rungs = {IdleRung(4)},
              .Seconds = 4},
             // In the first level only the shown way off the road counts.
             {.Does = Swipe(logs, Right), .Sees = {OnCell(logs, {4, 1})}, .TriedAgain = true},
             {.Does = Idle(9.5f),
              .Hears = "MOM_09",
              .Finger = "Grid/Pool/logs",
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
             {.Does = Swipe(logs, Up), .Hears = "RightAction", .Seconds = 7, .Praised = true},
             // The second level takes any free cell, but a rock is in the way of the box.
             {.Does = Swipe(box, Up), .Sees = {OnCell(box, {3, 1})}, .TriedAgain = true},
             {.Does = Swipe(logs, Up), .Hears = "RightAction", .Sees = {OnCell(logs, {2, 0})}, .Seconds = 4},
             {.Does = Swipe(box, Down), .Hears = "RightAction", .Sees = {OnCell(box, {3, 2})}, .Seconds = 4},
             {.Does = Swipe(ball, Down), .Hears = "RightAction", .Seconds = 7, .Praised = true},
             // Two things sent to one cell at once: the second stays where it is.
             {.Does = Do("swipe the box and the logs to the cell between them",
                         [=](GameRules& rules) {
                             Swipe(box, Right).Make(rules);
                             Swipe(logs, Left).Make(rules);
                         }),
              .Hears = "MOM_09",
              .Sees = {OnCell(box, {3, 1}), OnCell(logs, {4, 1})}},
             {.Does = Swipe(box, Up), .Hears = "RightAction", .Sees = {OnCell(box, {3, 0})}, .Seconds = 4},
             {.Does = Swipe(logs, Down), .Hears = "RightAction", .Sees = {OnCell(logs, {4, 2})}, .Seconds = 4},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "MOM_09", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Swipe(ball, Up),
              .Ends = true,
              .Hears = "RightAction",
              .Sees = {OnCell(ball, {1, 0})},
              .Praised = true},
         });
}

TEST_F(GameRules, MissingPartsOfTheBicycle)
{
    Play(
        {.Scene = "Bicycle",
         .Checkpoint = "Bicycle_find_detail_gameplay",
         .Node = "Workshop",
         .Seconds = 4,
         .AnyRow = "PlayerTap"},
        {
            {.Does = Listen("MOM_12"), .Hears = {"MOM_10", "MOM_11"}},
            {.Does = TapNothing(), .Sees = {HeardTryAgain()}, .TriedAgain = true},
            // Only the part asked for answers.
            {.Does = Tap("Places/Saddle"), .Hears = "WrongAction", .Unheard = "RightAction"},
            {.Does = Tap("Places/Wheel"), .Hears = {"MOM_13", "MOM_14", "RightAction"}, .Seconds = 6},
            {.Does = Listen("MOM_14")},
            {.Does = Idle(9.5f),
             .Hears = "MOM_11",
             .Finger = "Places/Saddle",
             .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9)}},
            {.Does = Tap("Places/Saddle"), .Hears = {"MOM_15", "MOM_16", "RightAction"}, .Finger = false, .Seconds = 6},
            {.Does = Listen("MOM_16")},
            // The seventh wrong tap in a row gives the task, when no answer to it has the floor.
            {.Does = WrongTaps(6),
             .Hears = "WrongAction",
             .Unheard = "MOM_11",
             .Rungs = {WrongRung(5)},
             .Seconds = 0.5f,
             .TriedAgain = true},
            {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_11", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
            {.Does = Tap("Places/Handlebar"), .Hears = {"MOM_17", "MOM_18", "RightAction"}, .Seconds = 6},
            {.Does = Listen("MOM_18")},
            {.Does = WrongTaps(9), .Hears = {"MOM_11", "WrongAction"}, .Rungs = {WrongRung(9)}, .TriedAgain = true},
            {.Does = Idle(10.5f), .Hears = "MOM_11", .Rungs = {IdleRung(10)}},
            {.Does = Tap("Places/Pedals"), .Ends = true, .Closing = {"MOM_19", "MOM_20"}, .Hears = "RightAction"},
        });
}

} // namespace bicycle_rules_test
