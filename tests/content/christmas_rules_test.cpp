#include "content/game_rules.h"
#include "engine/collision/collider.h"
#include "engine/render/renderer.h"
#include "playtest/player/eyes.h"

namespace christmas_rules_test {

using namespace engine;
using namespace tests;

TEST_F(GameRules, BuildTheSnowyPlace)
{
    Play({.Scene = "Christmas",
          .Checkpoint = "christmas_location",
          .Node = "Location",
          .Seconds = 2,
          .Task = "MOM_28",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_28"), .Hears = "MOM_27"},
             // Dropped on another part's shadow, the cottage goes back to the panel: a wrong move.
             {.Does = Drag("Cottage", "Places/Snowman"),
              .Unheard = "RightAction",
              .Sees = {NotAt("Cottage", "Places/Cottage")},
              .TriedAgain = true},
             // Picked up and let go where it was, it only shakes.
             {.Does = Tap("Fir"),
              .Hears = "WrongAction",
              .Unheard = "RightAction",
              .Sees = {NotAt("Fir", "Places/Fir")}},
             {.Does = Drag("Cottage", "Places/Cottage"),
              .Hears = "RightAction",
              .Sees = {At("Cottage", "Places/Cottage")},
              .Finger = false},
             {.Does = Idle(6), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(1.5f), .Finger = "Panel/Spot2/Fir", .Rungs = {IdleRung(9)}},
             {.Does = Idle(8), .Hears = "MOM_28", .Rungs = {IdleRung(14)}},
             // The seventh wrong tap in a row gives the task again.
             {.Does = WrongTaps(6),
              .Hears = "WrongAction",
              .Unheard = "MOM_28",
              .Rungs = {WrongRung(5)},
              .Seconds = 0.5f,
              .TriedAgain = true},
             {.Does = WhenQuiet(TapNothing()), .Hears = "MOM_28", .Rungs = {WrongRung(7)}, .Seconds = 0.5f},
             {.Does = Drag("Fir", "Places/Fir"), .Hears = "RightAction", .Sees = {At("Fir", "Places/Fir")}},
             {.Does = Drag("Snowman", "Places/Snowman"), .Hears = "RightAction", .Praised = false},
             {.Does = WrongTaps(9),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(9)},
              .TriedAgain = true,
              .TaskAgain = true},
             {.Does = Drag("Sled", "Places/Sled"),
              .Ends = true,
              .Hears = "RightAction",
              .Sees = {At("Sled", "Places/Sled")},
              .Praised = true},
         });
}

/// The tree game, from its checkpoint.
const Game TreeGame = {.Scene = "Christmas",
                       .Checkpoint = "christmas_p2_tree",
                       .Node = "TreeGame",
                       .Seconds = 2,
                       .Task = "MOM_06",
                       .AnyRow = "PlayerTap"};

/// The tree's first toy, shown by the spotlight and the finger, with the hints of a child who does not take it: the
/// other toys do not count then, and there is no hurry yet.
std::vector<Move> BeforeTheFirstToy()
{
    return {
        {.Does = Listen("MOM_06"), .Hears = "MOM_05"},
        {.Does = Idle(1.2f), .Finger = "Left/Red"},
        // While the spotlight shows the red ball, the other toys do not count.
        {.Does = Tap("Right/Blue"), .Unheard = "ONE", .TriedAgain = true},
        // The task of the seventh is not said over a try-again or the wrong sound of the same tap: the seventh comes
        // while neither is due.
        {.Does = WrongTaps(4), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .Seconds = 0.5f},
        {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
        FingerAtTheNinthWrongTap("Left/Red", "WrongAction", 0.5f),
        // The child who waits before the first toy hears the hints, and the game waits too.
        {.Does = Idle(8.5f), .Finger = "Left/Red", .Rungs = {IdleRung(5), IdleRung(8)}},
        {.Does = Idle(4), .Rungs = {IdleRung(12)}, .TaskAgain = true},
    };
}

TEST_F(GameRules, DecorateTheTree)
{
    std::vector<Move> moves = BeforeTheFirstToy();
    const std::vector<Move> decorating = {
        {.Does = Tap("Left/Red"), .Hears = {"RightAction", "ONE"}},
        // A toy dropped beside the tree goes back to its panel.
        {.Does = Drag("Right/Blue", "Right/Board"), .Unheard = "TWO", .TriedAgain = true},
        {.Does = Drag("Right/Blue", "Tree"), .Hears = {"RightAction", "TWO"}},
        // Let go with the finger beside the tree and the middle of its picture on the tree's edge, a toy is on it.
        {.Does = PutPicture(
             "Left/Bell", "with its middle on the left edge of the tree",
             [](GameRules& rules) {
                 const Rect tree = rules.BoundsOfPicture("Tree");
                 Vec2 edge(tree.Min.x, tree.Min.y + 0.35f * tree.Height());
                 while (edge.x < tree.Max.x && !IsOnPicture(*rules.NodeOf("Tree"), edge))
                     edge.x += 0.05f;
                 return edge + Vec2(0.2f, 0);
             },
             Vec2(0.05f, 0.5f)),
         .Hears = {"RightAction", "THREE"}},
        // The star fits only the top of the tree: once it is there, there is no room for another.
        {.Does = Tap("Right/Star"), .Hears = {"RightAction", "FOUR"}},
        // A wrong move, answered with the task now that the mother has tried again three times.
        {.Does = Tap("Right/Star"), .Unheard = "FIVE", .TaskAgain = true},
        {.Does = Drag("Right/Gold", "Tree"), .Hears = {"RightAction", "FIVE"}, .Praised = false},
        {.Does = Tap("Left/Candy"), .Ends = true, .Closing = {"SIX"}, .Hears = "RightAction", .Praised = true},
    };
    moves.insert(moves.end(), decorating.begin(), decorating.end());
    Play(TreeGame, moves);
}

TEST_F(GameRules, TheTreeIsDoneWhenTheChildStopsDecorating)
{
    std::vector<Move> moves = BeforeTheFirstToy();
    const std::vector<Move> stopping = {
        {.Does = Tap("Left/Red"), .Hears = {"RightAction", "ONE"}, .Praised = false},
        // A child who keeps a finger on the screen has not stopped: the pause counts from its lifting.
        {.Does = Do("hold a finger on the sky for 6 s",
                    [](GameRules& rules) {
                        const Rect view = playtest::Eyes::View();
                        rules.Hands().Press(playtest::Eyes::ToScreen(Vec2(view.Center().x, view.Max.y - 1)));
                        rules.Hands().Wait(6);
                        rules.Hands().Lift();
                    }),
         .Praised = false},
        {.Does = Idle(1), .Praised = false},
        {.Does = Idle(2), .Ends = true, .Hears = "RightAction", .Praised = true},
    };
    moves.insert(moves.end(), stopping.begin(), stopping.end());
    Play(TreeGame, moves);
}

/// Presses on the coin in the hand, pulls it by that much, rests, and lets go.
Gesture Pull(Vec2 by)
{
    return Do(fmt::format("pull the coin by ({}, {}) and let go", by.x, by.y), [by](GameRules& rules) {
        const Vec2 coin(rules.NodeOf("Hand/Palm/Coin")->Position());
        rules.Hands().Drag(playtest::Eyes::ToScreen(coin), playtest::Eyes::ToScreen(coin + by), 1, 0.6f);
        rules.Hands().WaitFrames(2);
    });
}

/// Throws a coin well, and takes hold of the next one as it falls into the hand, and pulls it back too.
Gesture PullAgainAtOnce(Vec2 by)
{
    return Do("throw a coin, and pull the next one as it falls", [by](GameRules& rules) {
        const Vec2 rest(rules.NodeOf("Hand/Palm/Coin")->Position());
        rules.Hands().Drag(playtest::Eyes::ToScreen(rest), playtest::Eyes::ToScreen(rest + by), 1, 0.6f);
        Node* falling = nullptr;
        rules.WaitUntil(
            [&] {
                for (Node* coin : rules.NodeOf("Coins")->Children()) {
                    const Vec2 at(coin->Position());
                    if (coin->IsActive() && std::abs(at.x - rest.x) < 0.2f && at.y > rest.y + 1 && at.y < rest.y + 3)
                        falling = coin;
                }
                return falling != nullptr;
            },
            3);
        if (!falling)
            return;
        const Vec2 at(falling->Position());
        rules.Hands().Drag(playtest::Eyes::ToScreen(at), playtest::Eyes::ToScreen(at + by), 0.3f, 0.1f);
    });
}

/// Presses on the hand's sleeve, where it is drawn furthest from the coin, pulls it by that much, rests, and lets go.
Gesture PullBySleeve(Vec2 by)
{
    return Do(fmt::format("pull the hand by its sleeve by ({}, {}) and let go", by.x, by.y), [by](GameRules& rules) {
        const Vec2 coin(rules.NodeOf("Hand/Palm/Coin")->Position());
        const Node* sleeve = rules.NodeOf("Hand/Sleeve");
        const Rect drawn = sleeve->Attached<Renderer>()->Bounds();
        Vec2 press = drawn.Center();
        constexpr int Steps = 20;
        for (int x = 0; x <= Steps; ++x) {
            for (int y = 0; y <= Steps; ++y) {
                const Vec2 point = drawn.Min + drawn.Size() * Vec2(x, y) / static_cast<float>(Steps);
                if (IsOnPicture(*sleeve, point) && glm::distance(point, coin) > glm::distance(press, coin))
                    press = point;
            }
        }
        ASSERT_GT(glm::distance(press, coin), 1.5f) << "the sleeve reaches that far from the coin";
        rules.Hands().Drag(playtest::Eyes::ToScreen(press), playtest::Eyes::ToScreen(press + by), 1, 0.6f);
        rules.Hands().WaitFrames(2);
    });
}

TEST_F(GameRules, ThrowTheCoinsIntoTheSock)
{
    const Vec2 wellBack{3, -0.4f}, aLittle{0.3f, 0}, halfway{1, -0.2f};
    Play({.Scene = "Christmas",
          .Checkpoint = "christmas_p4_socks",
          .Node = "Socks",
          .Seconds = 2.5f,
          .Task = "MOM_10",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_10"), .Hears = "MOM_09", .Rungs = {IdleRung(5)}},
             // Pulled too little, the hand springs back and the coin stays.
             {.Does = Pull(aLittle), .Unheard = "RightAction", .TriedAgain = true},
             // Pulled well back, the coin drops into the sock.
             {.Does = Pull(wellBack), .Hears = {"RightAction", "coin_in"}},
             {.Does = Idle(6), .Finger = false},
             {.Does = Idle(1.5f), .Finger = "Hand/Palm/Coin/Coin2", .Rungs = {IdleRung(9)}},
             {.Does = Idle(5), .Rungs = {IdleRung(12)}, .TaskAgain = true},
             {.Does = Listen()},
             // Pulled halfway, it falls short; that coin has had its throw.
             {.Does = Pull(halfway), .Unheard = "RightAction", .Finger = false, .TriedAgain = true},
             {.Does = Tap("Sock"), .Hears = "sock_tap", .Unheard = "RightAction", .TriedAgain = true},
             // A coin that still falls cannot be taken: it lands in the hand and waits for its own throw.
             {.Does = PullAgainAtOnce(wellBack), .Hears = {"RightAction", "coin_in"}, .TriedAgain = false},
             // The hand is pulled by its sleeve as by its mitten.
             {.Does = PullBySleeve(wellBack), .Hears = {"RightAction", "coin_in"}, .Praised = false},
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(9)}, .TriedAgain = true},
             // The last coin always goes in.
             {.Does = Pull(halfway), .Ends = true, .Hears = {"RightAction", "coin_in"}, .Praised = true},
         });
}

/// The pieces of the card, which the game cuts as it starts.
std::vector<Node*> CardPieces(GameRules& rules)
{
    std::vector<Node*> pieces;
    for (Node* piece : rules.NodeOf("Pieces")->Children()) {
        if (piece->IsActive() && piece->Attached<Collider>() && piece->Attached<Collider>()->IsEnabled())
            pieces.push_back(piece);
    }
    return pieces;
}

bool IsUpright(const Node* piece)
{
    return std::abs(DeltaAngle(0, piece->Angle())) < 1;
}

/// Taps one piece that is turned, once.
Gesture TurnAPiece()
{
    return Do("tap a piece that is turned", [](GameRules& rules) {
        for (Node* piece : CardPieces(rules)) {
            if (!IsUpright(piece))
                return rules.TapWorld(Vec2(piece->Position()));
        }
    });
}

/// Taps the turned pieces until all stand upright.
Gesture TurnAllPieces()
{
    return Do("turn every piece upright", [](GameRules& rules) {
        for (int taps = 0; taps < 20; ++taps) {
            const std::vector<Node*> pieces = CardPieces(rules);
            const auto turned = std::ranges::find_if(pieces, [](const Node* piece) { return !IsUpright(piece); });
            if (turned == pieces.end())
                return;
            rules.TapWorld(Vec2((*turned)->Position()));
            rules.Wait(0.4f);
        }
    });
}

TEST_F(GameRules, MendTheCard)
{
    Play({.Scene = "Christmas",
          .Checkpoint = "christmas_p6_puzzle",
          .Node = "Card",
          .Seconds = 1.5f,
          .Task = "MOM_18",
          .AnyRow = "PlayerTap"},
         {
             // While the mother explains, a tap beside the card is not counted.
             {.Does = TapNothing(), .Seconds = 0.5f, .TriedAgain = false},
             {.Does = Listen("MOM_18"), .Hears = "MOM_17"},
             {.Does = TapNothing(), .TriedAgain = true},
             {.Does = TurnAPiece()},
             {.Does = Idle(7), .Finger = false, .Rungs = {IdleRung(5)}},
             {.Does = Idle(1), .Finger = "Card/Pieces", .Rungs = {IdleRung(9)}},
             {.Does = Idle(8), .Hears = "MOM_18", .Rungs = {IdleRung(14), IdleRung(15)}},
             // Taps beside the card: try-agains, the wrong sound, the task again; the idle hints run on meanwhile.
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TaskAgain = true},
             {.Does = TurnAllPieces(), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

float SantasGlow(GameRules& rules)
{
    return rules.NodeOf("Sleigh/Santa/Glow")->Attached<Renderer>()->Alpha();
}

/// Waits until no chimney is under Santa.
Gesture WaitForTheGap()
{
    return Do("wait until Santa is dark",
              [](GameRules& rules) { rules.WaitUntil([&rules] { return SantasGlow(rules) < 0.05f; }, 20); });
}

/// The point of that part of the sleigh nearest the middle of its picture where it is drawn.
Vec2 OnItsPicture(GameRules& rules, const std::string& part)
{
    const Node* node = rules.NodeOf(part);
    const Rect drawn = node->Attached<Renderer>()->Bounds();
    std::optional<Vec2> nearest;
    constexpr int Steps = 24;
    for (int x = 0; x <= Steps; ++x) {
        for (int y = 0; y <= Steps; ++y) {
            const Vec2 point = drawn.Min + drawn.Size() * Vec2(x, y) / static_cast<float>(Steps);
            if (IsOnPicture(*node, point) &&
                (!nearest || glm::distance(point, drawn.Center()) < glm::distance(*nearest, drawn.Center())))
                nearest = point;
        }
    }
    EXPECT_TRUE(nearest) << part << " is drawn";
    return nearest.value_or(drawn.Center());
}

/// Waits until a chimney passes under Santa and he lights up, and taps that part of the sleigh: Santa, its front, a
/// reindeer.
Gesture TapWhenLit(std::string part = "Sleigh/Santa")
{
    return Do(fmt::format("tap {} as Santa lights up", part), [part](GameRules& rules) {
        rules.WaitUntil([&rules] { return SantasGlow(rules) < 0.05f; }, 20);
        rules.WaitUntil([&rules] { return SantasGlow(rules) > 0.5f; }, 20);
        rules.TapWorld(OnItsPicture(rules, part));
    });
}

/// The same, on the chimney that is lit.
Gesture TapTheLitChimney()
{
    return Do("tap the chimney as it lights up", [](GameRules& rules) {
        rules.WaitUntil([&rules] { return SantasGlow(rules) < 0.05f; }, 20);
        rules.WaitUntil([&rules] { return SantasGlow(rules) > 0.5f; }, 20);
        for (Node* house : rules.NodeOf("Town/Roofs")->Children()) {
            Node* chimney = house->Find("Chimney");
            if (chimney->Find("Glow")->Attached<Renderer>()->Alpha() > 0.5f)
                return rules.TapWorld(Vec2(chimney->Position()) + Vec2(0, 0.8f));
        }
    });
}

/// Waits until the hint finger shows Santa, as it does only while a chimney is under him.
Gesture WaitForTheFingerOnSanta()
{
    return Do("wait for the finger on Santa", [](GameRules& rules) {
        rules.WaitUntil([&] { return FingerNear("Sleigh/Santa", 2).Holds(rules); }, 60);
    });
}

TEST_F(GameRules, DropThePresentsDownTheChimneys)
{
    Play({.Scene = "Christmas",
          .Checkpoint = "christmas_p8_gift",
          .Node = "Gifts",
          .Seconds = 3,
          .Task = "MOM_23",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_23"), .Hears = "MOM_22"},
             {.Does = WaitForTheGap()},
             // With no chimney under him, Santa's present lands on a roof: it is not counted.
             {.Does = Tap("Sleigh/Santa"), .Shows = "0/5", .Unheard = "RightAction", .TriedAgain = true},
             {.Does = TapWhenLit(), .Shows = "0/5", .Seconds = 0.2f},
             // While he throws, Santa hears no taps: one present, and no try-again.
             {.Does = Tap("Sleigh/Santa"), .Shows = "1/5", .Hears = "RightAction", .TriedAgain = false},
             {.Does = TapTheLitChimney(), .Shows = "2/5", .Hears = {"RightAction", "DROP_GIFT"}},
             // The idle time runs only while a chimney is under him.
             {.Does = WaitForTheFingerOnSanta(),
              .Finger = "Sleigh/Santa",
              .Rungs = {IdleRung(5), IdleRung(9)},
              .Seconds = 0.1f},
             {.Does = Listen("MOM_23"), .Rungs = {IdleRung(12)}, .TaskAgain = true},
             // A tap on nothing is a wrong move, whether a chimney is under him or not. The finger of the ninth shows
             // Santa only while a chimney is under him.
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             // The sleigh that he sits in and the reindeer answer as Santa does.
             {.Does = TapWhenLit("Sleigh/Front"), .Shows = "3/5", .Hears = "RightAction", .Unheard = "DROP_GIFT"},
             {.Does = TapWhenLit("Sleigh/Reindeer2"),
              .Shows = "4/5",
              .Hears = {"RightAction", "DROP_GIFT"},
              .Praised = false},
             {.Does = TapWhenLit(), .Ends = true, .Hears = "RightAction", .Unheard = "DROP_GIFT", .Praised = true},
         });
}

} // namespace christmas_rules_test
