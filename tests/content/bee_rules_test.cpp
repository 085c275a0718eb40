#include "content/game_rules.h"

#include <numbers>

namespace bee_rules_test {

using namespace tests;
using namespace engine;

/// The bee hovers one unit above the flower's foot, or stands at a place.
Sight BeeAt(std::string bee, std::string place, Vec2 offset = {})
{
    return Holds(fmt::format("{} at {}", bee, place), [=](GameRules& rules) {
        const Vec2 at = Vec2(rules.NodeOf(place)->Position()) + offset;
        return glm::distance(Vec2(rules.NodeOf(bee)->Position()), at) < 0.3f;
    });
}

Sight HeardOneOf(std::string prefix, bool heard = true)
{
    return Holds(fmt::format("{} a line starting {}", heard ? "heard" : "did not hear", prefix), [=](GameRules& rules) {
        return std::ranges::any_of(rules.Heard(), [&](const std::string& clip) { return clip.starts_with(prefix); }) ==
               heard;
    });
}

TEST_F(GameRules, FindTheYellowFlowers)
{
    const Vec2 above = {0, 1};
    Play({.Scene = "Bee",
          .Checkpoint = "t2_c8_a3_p3_Bee_flowers",
          .Node = "Story",
          .Seconds = 3.5f,
          .AnyRow = "PlayerTap"},
         {
             // Every second wrong touch of the game sounds, right ones between them or not.
             {.Does = TapNothing(), .Unheard = "WrongAction"},
             // The first flower of each three is praised.
             {.Does = Tap("Flowers/YellowFlower1"),
              .Sees = {BeeAt("Bee", "Flowers/YellowFlower1", above)},
              .Praised = true},
             {.Does = Tap("Flowers/Flower0"), .Hears = "WrongAction"},
             // A flower visited in this set is no longer one to visit.
             {.Does = Tap("Flowers/YellowFlower1"), .Unheard = "WrongAction"},
             {.Does = Tap("Flowers/Flower2"), .Hears = "WrongAction"},
             {.Does = Idle(3), .Finger = "Flowers/YellowFlower3"},
             {.Does = Tap("Flowers/YellowFlower3"),
              .Sees = {BeeAt("Bee", "Flowers/YellowFlower3", above)},
              .Praised = false},
             // The third of the set: the bee flies off, the flowers change places, and she is back.
             {.Does = Tap("Flowers/YellowFlower5"),
              .Sees = {BeeAt("Bee", "Flowers/Wait")},
              .Seconds = 7,
              .Praised = false},
             {.Does = Tap("Flowers/YellowFlower1"),
              .Sees = {BeeAt("Bee", "Flowers/YellowFlower1", above)},
              .Praised = true},
             {.Does = Tap("Flowers/YellowFlower3"), .Praised = false},
             {.Does = Tap("Flowers/YellowFlower7"), .Seconds = 7, .Praised = false},
             {.Does = Tap("Flowers/YellowFlower5"), .Praised = true},
             {.Does = Tap("Flowers/YellowFlower7"), .Praised = false},
             {.Does = Tap("Flowers/YellowFlower3"), .Ends = true, .Praised = false},
         });
}

TEST_F(GameRules, FillTheHoneycomb)
{
    Play({.Scene = "Bee",
          .Checkpoint = "t2_c8_a3_p5_Bee_sels",
          .Node = "Story",
          .Seconds = 5,
          .Task = "BEE_MOM_12_1",
          .AnyRow = "PlayerTap"},
         {
             // The count follows the rooms filled, whichever is touched.
             {.Does = Tap("Comb/HoneyTargetComb4"),
              .Hears = "BEE_MOM_13",
              .Sees = {BeeAt("Bee", "Comb/Rest")},
              .Praised = false},
             // A full room is a wrong touch; every fourth wrong touch brings the try-again phrase.
             {.Does = Tap("Comb/HoneyTargetComb4"), .TriedAgain = false},
             {.Does = TapNothing(), .TriedAgain = false},
             {.Does = TapNothing(), .TriedAgain = false},
             {.Does = TapNothing(), .TriedAgain = true, .TaskAgain = false},
             {.Does = Tap("Comb/HoneyTargetComb0"), .Hears = "BEE_MOM_14", .Praised = false, .TriedAgain = false},
             {.Does = Idle(6), .Finger = false, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Comb/HoneyTargetComb1"},
             {.Does = Tap("Comb/HoneyTargetComb1"), .Hears = "BEE_MOM_15", .Finger = false, .Praised = false},
             {.Does = Tap("Comb/HoneyTargetComb2"), .Hears = "BEE_MOM_16", .Praised = false},
             {.Does = Tap("Comb/HoneyTargetComb3"), .Hears = "BEE_MOM_17", .Praised = false},
             {.Does = Tap("Comb/HoneyTargetComb5"), .Hears = "BEE_MOM_18", .Praised = false},
             // The last room brings the praise.
             {.Does = Tap("Comb/HoneyTargetComb6"), .Ends = true, .Closing = {"BEE_MOM_19"}, .Praised = true},
         });
}

constexpr Vec2 Centre = {240, 0};
constexpr int Dots = 40;

Vec2 DotAt(int index)
{
    const float radians = static_cast<float>(-index * 9) * std::numbers::pi_v<float> / 180;
    return Centre + 3.15f * Vec2(std::cos(radians), std::sin(radians));
}

/// The ring's dots in their order round it.
std::vector<const Node*> RingDots(GameRules& rules)
{
    std::vector<const Node*> dots;
    for (const Node* dot : rules.NodeOf("Ring")->Children()) {
        if (dot->GetName() == "Dot" && dot != rules.NodeOf("Ring/Dot"))
            dots.push_back(dot);
    }
    return dots;
}

/// The dot after the last one reached, or with none reached the one nearest the point.
int NextDot(GameRules& rules, Vec2 point)
{
    const std::vector<const Node*> dots = RingDots(rules);
    for (int i = 0; i < Dots; ++i) {
        if (dots[i]->IsActive() && !dots[(i + Dots - 1) % Dots]->IsActive())
            return i;
    }
    int nearest = 0;
    for (int i = 1; i < Dots; ++i) {
        if (glm::distance(DotAt(i), point) < glm::distance(DotAt(nearest), point))
            nearest = i;
    }
    return nearest;
}

/// Takes the bee by the middle to the next dot from outside the ring and on round the ring, dot by dot, for that many
/// dots: clockwise when the count is above zero. Then lets go.
Gesture CarryTheBee(int dots)
{
    return Do(fmt::format("carry the bee over {} dots", dots), [=](GameRules& rules) {
        auto& hands = rules.Hands();
        const Vec2 grip = rules.AimAt("Swarm/Bee0");
        const int from = NextDot(rules, grip);
        hands.Press(playtest::Eyes::ToScreen(grip));
        // Round outside the ring, and in to the dot from straight outside it.
        hands.SlideTo(playtest::Eyes::ToScreen(Centre + (DotAt(from) - Centre) * 1.4f), 0.5f);
        hands.SlideTo(playtest::Eyes::ToScreen(DotAt(from)), 0.3f);
        const int step = dots > 0 ? 1 : -1;
        for (int i = 1; i <= std::abs(dots); ++i)
            hands.SlideTo(playtest::Eyes::ToScreen(DotAt(((from + step * i) % Dots + Dots) % Dots)), 0.12f);
        hands.Lift();
    });
}

Sight DotsLeft(int count)
{
    return Holds(fmt::format("{} dots left", count), [=](GameRules& rules) {
        return std::ranges::count_if(RingDots(rules), [](const Node* dot) { return dot->IsActive(); }) == count;
    });
}

/// Where the trace begins, the bee rests with her middle on the first dot, as taking her round begins there.
Sight BeeOnTheFirstDot()
{
    return Holds("the bee on the first dot",
                 [](GameRules& rules) { return glm::distance(rules.AimAt("Swarm/Bee0"), DotAt(0)) < 0.3f; });
}

/// The hint finger has pressed on the bee and goes round along the ring, away from the first dot.
Sight FingerGoesRound()
{
    return Holds("the finger going round the ring", [](GameRules& rules) {
        const Vec2 tip = rules.NodeOf("Ring/Finger")->Position();
        return std::abs(glm::distance(tip, Centre) - 3.15f) < 0.5f && glm::distance(tip, DotAt(0)) > 1.5f;
    });
}

TEST_F(GameRules, FlyRoundTheCircle)
{
    Play({.Scene = "Bee", .Checkpoint = "t2_c8_a3_p7_Bee_circle", .Node = "Story", .Seconds = 2, .AnyRow = "PlayerTap"},
         {
             // Three touches on the grass go unheard; the fourth sounds.
             {.Does = TapNothing(), .Unheard = "WrongAction"},
             {.Does = TapNothing()},
             {.Does = TapNothing(), .Unheard = "WrongAction"},
             {.Does = TapNothing(), .Hears = "WrongAction"},
             {.Does = Idle(0), .Sees = {BeeOnTheFirstDot()}},
             {.Does = Idle(11), .Hears = "BEE_MOM_22_1", .Sees = {FingerGoesRound()}, .Finger = "Swarm/Bee0"},
             // The other way round reaches the first dot only, and the one after it, which is within reach from the
             // first.
             {.Does = CarryTheBee(-8), .Sees = {DotsLeft(38), BeeOnTheFirstDot()}},
             // Let go halfway, the bee goes back; taken again, she goes on from the next dot.
             {.Does = CarryTheBee(18), .Sees = {DotsLeft(18), BeeOnTheFirstDot()}},
             {.Does = CarryTheBee(-5), .Sees = {DotsLeft(16)}},
             {.Does = CarryTheBee(18), .Ends = true, .Praised = true},
         });
}

} // namespace bee_rules_test
