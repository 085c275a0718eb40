#include "content/game_rules.h"
#include "engine/render/graphics.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "playtest/player/eyes.h"

namespace monkey_rules_test {

using namespace tests;
using namespace engine;

/// Every monkey seated in the jungle's palms, wherever the tiles have carried them.
std::vector<SkeletonRenderer*> MonkeysInThePalms(GameRules& rules)
{
    std::vector<SkeletonRenderer*> monkeys;
    for (const Node* tree : rules.NodeOf("Jungle/Trees")->Children()) {
        for (const Node* seat : tree->Children()) {
            for (Node* monkey : seat->Children()) {
                if (auto* skeleton = monkey->Attached<SkeletonRenderer>())
                    monkeys.push_back(skeleton);
            }
        }
    }
    return monkeys;
}

bool IsInView(Vec2 point)
{
    constexpr float margin = 1.5f;
    const Rect view = playtest::Eyes::View();
    return point.x > view.Min.x + margin && point.x < view.Max.x - margin;
}

/// Waits for a monkey that still sits in its palm to be in view, and taps it.
Gesture TapAHidingMonkey()
{
    return Do("tap a monkey in a palm", [](GameRules& rules) {
        SkeletonRenderer* found = nullptr;
        rules.WaitUntil(
            [&] {
                for (SkeletonRenderer* monkey : MonkeysInThePalms(rules)) {
                    if (monkey->CurrentAnimation() == "Sit" && IsInView(monkey->GetNode()->Position()))
                        return (found = monkey) != nullptr;
                }
                return false;
            },
            30);
        if (!found)
            return ADD_FAILURE() << "no monkey sits in view";
        rules.TapWorld(Vec2(found->GetNode()->Position()) + Vec2(0, 0.7f));
    });
}

/// Taps a monkey that has been found and dances on the ground.
Gesture TapAFoundMonkey()
{
    return Do("tap a monkey found already", [](GameRules& rules) {
        for (SkeletonRenderer* monkey : MonkeysInThePalms(rules)) {
            if (monkey->CurrentAnimation().starts_with("Dance") && IsInView(monkey->GetNode()->Position()))
                return rules.TapWorld(Vec2(monkey->GetNode()->Position()) + Vec2(0, 0.7f));
        }
        ADD_FAILURE() << "no monkey dances in view";
    });
}

TEST_F(GameRules, MonkeyFindInTheJungle)
{
    // The monkeys that move through the jungle patter along the branches as they go.
    Play({.Scene = "Monkey",
          .Checkpoint = "t3_c10_a3_p1_Monkey_intro_1",
          .Node = "Find",
          .Seconds = 2,
          .Before = {Listen("KID_3")},
          .Task = "MOM_6",
          .AnyRow = {"PlayerTap", "step_*"}},
         {
             {.Does = Listen("MOM_4")},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Idle(6), .Hears = "MOM_4", .Finger = false, .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7)}},
             // The finger shows a monkey that hides in a palm.
             {.Does = Idle(1.5f), .Finger = "Trees", .Rungs = {IdleRung(9)}},
             // The first find: counted aloud, and then the jungle begins to move.
             {.Does = TapAHidingMonkey(), .Hears = {"RightAction", "ONE"}, .Finger = false},
             {.Does = Listen("MOM_5"), .Shows = "1/6"},
             // A monkey found already is not found again; the first such tap says the task again.
             {.Does = TapAFoundMonkey(), .Shows = "1/6", .Unheard = "RightAction", .TaskAgain = true},
             {.Does = TapAHidingMonkey(), .Shows = "2/6", .Hears = {"RightAction", "TWO"}, .Praised = false},
             {.Does = TapAHidingMonkey(), .Shows = "3/6", .Hears = {"RightAction", "THREE"}},
             {.Does = TapAHidingMonkey(), .Shows = "4/6", .Hears = {"RightAction", "FOUR"}},
             {.Does = TapAHidingMonkey(), .Shows = "5/6", .Hears = {"RightAction", "FIVE"}, .Praised = false},
             {.Does = Idle(15), .Rungs = {IdleRung(10)}, .TaskAgain = true},
             {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2),
              .Hears = "WrongAction",
              .Rungs = {WrongRung(9)},
              .TriedAgain = false,
              .TaskAgain = true},
             {.Does = TapAHidingMonkey(),
              .Ends = true,
              .Closing = {"SIX", "MOM_10"},
              .Hears = "RightAction",
              .Praised = true},
         });
}

TEST_F(GameRules, MonkeyCouples)
{
    Play({.Scene = "Monkey",
          .Checkpoint = "t3_c10_a3_p3_Monkey_couple",
          .Node = "Couples",
          .Seconds = 2.5f,
          .Task = "MOM_13",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_13"), .Hears = "MOM_11"},
             {.Does = Idle(2)},
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             {.Does = Tap("BananaOne", {0, 1.2f}),
              .Unheard = "RightAction",
              .Sees = {Plays("BananaOne", "Idle_Stay_Banana")}},
             // The same monkey again is a wrong tap; it stays picked.
             {.Does = Tap("BananaOne", {0, 1.2f}), .Unheard = "RightAction", .TriedAgain = true},
             // One of the other couple turns both back, quietly.
             {.Does = Tap("LilyOne", {0, 1.2f}),
              .Unheard = "WrongAction",
              .Sees = {Plays("LilyOne", "Idle_Stay_Lily")},
              .TriedAgain = false},
             {.Does = Idle(3),
              .Sees = {Plays("BananaOne", "Idle_Stay"), Plays("LilyOne", "Idle_Stay")},
              .Rungs = {IdleRung(5)}},
             {.Does = Tap("BananaTwo", {0, 1.2f}), .Unheard = "RightAction"},
             {.Does = Tap("BananaOne", {0, 1.2f}), .Hears = "RightAction", .Praised = false},
             {.Does = Tap("LilyTwo", {0, 1.2f})},
             {.Does = Tap("LilyOne", {0, 1.2f}), .Hears = "RightAction", .Seconds = 3, .Praised = true},
             // The second round, at new places, with its own task.
             {.Does = Listen("MOM_12")},
             {.Does = Tap("LilyOne", {0, 1.2f})},
             {.Does = Tap("LilyTwo", {0, 1.2f}), .Hears = "RightAction"},
             // The wrong taps since the first round count on: the two of it and these.
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5), WrongRung(7)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = true},
             {.Does = Tap("BananaTwo", {0, 1.2f})},
             {.Does = Idle(15), .Rungs = {IdleRung(7), IdleRung(9), IdleRung(10)}, .TaskAgain = true},
             {.Does = Tap("BananaOne", {0, 1.2f}), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

constexpr Vec2 LianaPivot{112.2f, 4.6f};
constexpr float LianaLength = 6.8f;

/// The toes of the left foot of the monkey that hangs on the liana, as the monkey is drawn: the leftmost of what is
/// seen in the lowest quarter of its picture, moved into the foot. They lie left of the line that the liana hangs
/// along, so that a pull to the right begins on the other side of it.
Vec2 FeetOfTheHangingMonkey(GameRules& rules)
{
    const Node* hold = rules.NodeOf("Liana/Hold");
    for (const Node* monkey : hold->Children()) {
        auto* skeleton = monkey->Attached<SkeletonRenderer>();
        if (!skeleton)
            continue;
        const Rect area = skeleton->Bounds();
        const Int2 size(96, static_cast<int>(96 * area.Height() / area.Width()));
        Renderer* drawn[] = {skeleton};
        const Image picture = Graphics::CaptureApart(drawn, area, size);
        const auto isSeen = [&](int x, int y) { return picture.At(x, y).A >= 128; };
        std::optional<Int2> toes;
        for (int y = 0; y < size.y / 4; ++y) {
            for (int x = 0; x < size.x && (!toes || x < toes->x); ++x) {
                if (isSeen(x, y))
                    toes = Int2(x, y);
            }
        }
        if (!toes)
            break;
        // Halfway along the foot, off its outline.
        int end = toes->x;
        while (end + 1 < size.x && isSeen(end + 1, toes->y))
            ++end;
        const Vec2 feet = area.Min + (Vec2((toes->x + end) / 2, toes->y) + 0.5f) * area.Size() / Vec2(size);
        EXPECT_LT(feet.x, hold->Position().x) << "the left foot hangs left of the liana";
        return feet;
    }
    ADD_FAILURE() << "nobody hangs on the liana";
    return hold->Position();
}

/// Takes hold of the monkey on the liana, where it hangs or by its feet, moves the finger as far as the hold point
/// goes when the liana turns round its top to a turn, and lets go.
Gesture PullTheLiana(float degrees, bool byTheFeet = false)
{
    return Do(fmt::format("pull the liana to {} degrees{}", degrees, byTheFeet ? " by the monkey's feet" : ""),
              [degrees, byTheFeet](GameRules& rules) {
                  const Vec2 hold = rules.NodeOf("Liana/Hold")->Position();
                  const Vec2 from = byTheFeet ? FeetOfTheHangingMonkey(rules) : hold;
                  const float turn = glm::radians(degrees);
                  const Vec2 to = LianaPivot + LianaLength * Vec2(std::sin(turn), -std::cos(turn));
                  rules.Hands().Drag(playtest::Eyes::ToScreen(from), playtest::Eyes::ToScreen(from + to - hold), 0.8f,
                                     0.2f);
                  rules.Hands().WaitFrames(2);
              });
}

bool SomeoneHangsOnTheLiana(GameRules& rules)
{
    return std::ranges::any_of(rules.NodeOf("Liana/Hold")->Children(), [](const Node* child) {
        auto* monkey = child->Attached<SkeletonRenderer>();
        return monkey && monkey->CurrentAnimation() == "Idle_On_Liana";
    });
}

Sight HangsOnTheLiana()
{
    return Holds("a monkey hangs on the liana", SomeoneHangsOnTheLiana);
}

Sight NotHangingOnTheLiana()
{
    return Holds("nobody hangs on the liana", [](GameRules& rules) { return !SomeoneHangsOnTheLiana(rules); });
}

/// Until the next monkey hangs on the liana.
Gesture WaitForTheNextMonkey()
{
    return Do("wait for the next monkey", [](GameRules& rules) {
        rules.WaitUntil(
            [&] {
                for (const char* name : {"Monkeys/One", "Monkeys/Two", "Monkeys/Three"}) {
                    const Node* monkey = rules.NodeOf(name);
                    if (monkey->Parent() == rules.NodeOf("Liana/Hold"))
                        return true;
                }
                return false;
            },
            20);
    });
}

TEST_F(GameRules, MonkeySwingsToTheBananas)
{
    // While a monkey swings to its place on the liana, the idle time runs: the task comes again meanwhile.
    const Move nextMonkey{.Does = WaitForTheNextMonkey(),
                          .Rungs = {IdleRung(4), IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)},
                          .TaskAgain = true};
    Play({.Scene = "Monkey",
          .Checkpoint = "t3_c10_a3_p4_Monkey_bananas",
          .Node = "Sling",
          .Seconds = 2.5f,
          .Task = "MOM_15",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_15"), .Hears = "MOM_14"},
             nextMonkey,
             {.Does = TapNothing(), .Unheard = "RightAction", .TriedAgain = true},
             // To the wrong side: the pull is called off and the monkey stays.
             {.Does = PullTheLiana(-25), .Hears = "WrongAction", .Unheard = "RightAction", .Sees = {HangsOnTheLiana()}},
             {.Does = Idle(4), .Finger = false, .Rungs = {IdleRung(4), IdleRung(5)}},
             {.Does = Idle(2.5f), .Finger = "Hold/One", .Rungs = {IdleRung(7), IdleRung(9)}, .TaskAgain = true},
             // A good pull: it lands by the bananas, and puts one on its head.
             {.Does = PullTheLiana(35),
              .Hears = "RightAction",
              .Sees = {Plays("Monkeys/One", "Sit_Happy"), NotHangingOnTheLiana()},
              .Seconds = 3,
              .Praised = true},
             nextMonkey,
             // A feeble pull still throws, short of the bananas: a try-again, and the monkey goes off sadly. A child
             // takes hold of the monkey anywhere it is drawn: by a foot left of the liana, and pulls to the right.
             {.Does = PullTheLiana(8, true),
              .Unheard = "RightAction",
              .Sees = {Plays("Monkeys/Two", "Sit_Sad")},
              .Rungs = {WrongRung(3)},
              .Seconds = 3,
              .Praised = false,
              .TriedAgain = true},
             nextMonkey,
             // The wrong moves count on from the feeble pull.
             {.Does = WrongTaps(2), .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(7)}, .TriedAgain = true},
             {.Does = WrongTaps(2), .Hears = "WrongAction", .Rungs = {WrongRung(9)}, .TriedAgain = false},
             // The last monkey gets there whatever the pull.
             {.Does = Idle(15), .TaskAgain = true},
             {.Does = PullTheLiana(8), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

/// The palm that the monkey sits on, and the next one to the right of it.
std::pair<const Node*, const Node*> PalmsOfTheMonkey(GameRules& rules)
{
    std::vector<const Node*> palms;
    for (const Node* pair : rules.NodeOf("Palms/Trees")->Children()) {
        for (const Node* palm : pair->Children())
            palms.push_back(palm);
    }
    const auto point = [](const Node* palm) { return palm->Children().front(); };
    const auto sitOn = std::ranges::find_if(palms, [&](const Node* palm) {
        return std::ranges::any_of(point(palm)->Children(),
                                   [](const Node* child) { return child->Attached<SkeletonRenderer>(); });
    });
    if (sitOn == palms.end())
        return {nullptr, nullptr};
    const float x = point(*sitOn)->Position().x;
    const Node* next = nullptr;
    for (const Node* palm : palms) {
        const float px = point(palm)->Position().x;
        if (px > x + 0.5f && (!next || px < point(next)->Position().x))
            next = palm;
    }
    return {*sitOn, next};
}

/// Waits for the monkey to sit on a palm.
const Node* SeatedOn(GameRules& rules)
{
    const Node* palm = nullptr;
    rules.WaitUntil([&] { return (palm = PalmsOfTheMonkey(rules).first) != nullptr; }, 20);
    return palm;
}

Gesture TapTheNextPalm()
{
    return Do("tap the next palm", [](GameRules& rules) {
        const Node* seat = SeatedOn(rules);
        if (!seat)
            return ADD_FAILURE() << "no monkey sits on a palm";
        const Node* next = PalmsOfTheMonkey(rules).second;
        if (!next)
            return ADD_FAILURE() << "no palm right of the monkey";
        // The child jumps faster than the palms come: it waits for the next one to come into view.
        rules.WaitUntil([&] { return IsInView(next->Position()); }, 30);
        rules.TapWorld(Vec2(next->Position()) + Vec2(0, 3));
        rules.Wait(0.3f);
        // A pulse of the hints holds taps back for a moment: the child taps again.
        if (PalmsOfTheMonkey(rules).first == seat) {
            rules.Wait(0.5f);
            rules.TapWorld(Vec2(next->Position()) + Vec2(0, 3));
        }
        rules.Wait(1);
    });
}

Gesture TapTheMonkeysPalm()
{
    return Do("tap the monkey's own palm", [](GameRules& rules) {
        if (const Node* palm = SeatedOn(rules))
            rules.TapWorld(Vec2(palm->Position()) + Vec2(0, 2));
    });
}

/// Between two palms, low down: into the void.
Gesture TapTheGap()
{
    return Do("tap the gap after the monkey's palm", [](GameRules& rules) {
        if (const Node* palm = SeatedOn(rules))
            rules.TapWorld({palm->Position().x + 2, -26});
    });
}

TEST_F(GameRules, MonkeyFromPalmToPalm)
{
    std::vector<Move> moves{
        {.Does = Listen("MOM_18"), .Hears = "MOM_19", .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)}},
        {.Does = TapAt({-0.67f, -19}), .Unheard = "RightAction", .TriedAgain = true},
        {.Does = TapTheMonkeysPalm(), .Hears = "WrongAction", .Unheard = "RightAction", .TriedAgain = false},
        {.Does = TapTheNextPalm(), .Hears = "RightAction"},
        // Into the void: the monkey falls, another comes down, and the jumps made still count; the falls leave the
        // idle time running.
        {.Does = TapTheGap(), .Unheard = "RightAction", .Finger = false, .Seconds = 5, .TaskAgain = true},
        {.Does = TapTheGap(),
         .Unheard = "RightAction",
         .Finger = "Trees/Pair4/Far",
         .Rungs = {IdleRung(7), IdleRung(9), IdleRung(10)},
         .Seconds = 5,
         .TaskAgain = true},
    };
    // The jumps do not start the idle time again: the task comes once meanwhile.
    for (int jump = 2; jump < 15; ++jump)
        moves.push_back({.Does = TapTheNextPalm(), .Hears = "RightAction", .Praised = false, .TaskAgain = jump == 5});
    // The wrong taps count on from the two before the first jump.
    moves.push_back(
        {.Does = WrongTaps(5), .Hears = "WrongAction", .Rungs = {WrongRung(5), WrongRung(7)}, .TriedAgain = true});
    moves.push_back({.Does = WrongTaps(2), .Finger = "Trees/Pair5/Near", .Rungs = {WrongRung(9)}});
    moves.push_back({.Does = TapTheNextPalm(), .Ends = true, .Hears = "RightAction", .Praised = true});
    Play({.Scene = "Monkey",
          .Checkpoint = "t3_c10_a3_p5_Monkey_jump",
          .Node = "Walk",
          .Seconds = 1,
          .Task = "MOM_19",
          .AnyRow = "PlayerTap"},
         moves);
}

TEST_F(GameRules, MonkeyParty)
{
    Play({.Scene = "Monkey",
          .Checkpoint = "gameplay_Monkey_dancing",
          .Node = "Party",
          .Seconds = 1,
          .Task = "MOM_20",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("MOM_20"), .Rungs = {IdleRung(5)}},
             {.Does = Tap("Walk/Monkeys/One", {0, 0.8f}),
              .Hears = "RightAction",
              .Sees = {Plays("Walk/Monkeys/One", "Dance")}},
             // A monkey that dances already is not started again.
             {.Does = Tap("Walk/Monkeys/One", {0, 0.8f}), .Unheard = "RightAction", .TriedAgain = false},
             {.Does = Tap("Walk/Monkeys/Two", {0, 0.8f}),
              .Hears = "RightAction",
              .Sees = {Plays("Walk/Monkeys/Two", "Dance_1")}},
             {.Does = Idle(3), .Sees = {Plays("Walk/Monkeys/One", "Idle_Stay")}},
             {.Does = Idle(6), .Finger = false, .Praised = false},
             {.Does = Idle(2.5f), .Finger = "Walk/Monkeys/Four", .Rungs = {IdleRung(9)}},
             // A tap beside the monkeys is quiet; the ladder of them says the task, and shows another monkey.
             {.Does = WrongTaps(5), .Rungs = {WrongRung(5)}, .TriedAgain = false},
             {.Does = WrongTaps(2), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = WrongTaps(2), .Finger = "Walk/Monkeys/Five", .Rungs = {WrongRung(9)}},
             // It ends by itself, 35 s after it began, with the party's fanfare, cutting the task short.
             {.Does = Idle(5),
              .Ends = true,
              .Hears = {"EndAnimalPart", "RightAction2"},
              .MayBeCut = "MOM_20",
              .Rungs = {IdleRung(14)},
              .Praised = true,
              .TaskAgain = true},
         });
}

} // namespace monkey_rules_test
