#include "content/game_rules.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"

namespace train_rules_test {

using namespace tests;
using namespace engine;

/// Touches that many places where nothing answers.
Gesture TapsBeside(int times)
{
    return Do(fmt::format("tap beside {} times", times), [times](GameRules& rules) {
        for (int i = 0; i < times; ++i) {
            TapNothing().Make(rules);
            rules.Wait(0.6f);
        }
    });
}

/// How much of the first cloud of smoke shows.
Sight FirstCloud(std::string what, bool isWhite)
{
    return Holds(what, [isWhite](GameRules& rules) {
        const float alpha = rules.NodeOf("Clouds/Cloud1")->Attached<SpriteRenderer>()->GetColor().a;
        return isWhite ? alpha > 0.9f : alpha < 0.1f;
    });
}

/// Presses on the chimney and follows that share of the dots, and keeps the finger there.
Gesture TraceAndHold(float share)
{
    return Do(fmt::format("trace {:.0f}% of the smoke and hold", share * 100), [share](GameRules& rules) {
        std::vector<Vec2> dots;
        const Node* line = rules.NodeOf("Line");
        for (const SpriteRenderer* dot : line->FindAllBelow<SpriteRenderer>())
            dots.emplace_back(dot->GetNode()->Position());
        std::ranges::sort(dots, {}, [from = Vec2(line->Position())](Vec2 dot) { return glm::distance(dot, from); });
        playtest::Hands& finger = rules.Hands();
        finger.Press(playtest::Eyes::ToScreen(dots.front()));
        for (size_t i = 1; i <= static_cast<size_t>(share * static_cast<float>(dots.size() - 1)); ++i) {
            finger.MoveTo(playtest::Eyes::ToScreen(dots[i]));
            finger.WaitFrames(2);
        }
    });
}

TEST_F(GameRules, DrawTheSmoke)
{
    Play({.Scene = "Train",
          .Checkpoint = "t6_c10_a1_p2_Train_steam",
          .Node = "Smoke",
          .Seconds = 0.5f,
          .Before = {Listen("MOM_10")},
          .Task = "MOM_09",
          .AnyRow = "PlayerTap"},
         {
             // The finger has shown the way.
             {.Does = Idle(3.5f), .Finger = false},
             // The smoke fills in behind the finger, and goes when the finger lifts before the top.
             {.Does = TraceAndHold(0.6f), .Hears = "LineDraw", .Sees = {FirstCloud("the first cloud white", true)}},
             {.Does = Do("lift", [](GameRules& rules) { rules.Hands().Lift(); }),
              .Sees = {FirstCloud("no cloud", false)}},
             // That was a miss, as touches away from the chimney are, and every third brings a try-again.
             {.Does = TapNothing(), .TriedAgain = false},
             {.Does = TapNothing(), .Rungs = {WrongRung(3)}, .TriedAgain = true},
             // Every third, again: the soft sound, while the try-agains keep their distance.
             {.Does = TapNothing(), .Unheard = "WrongAction", .Seconds = 1, .TriedAgain = false},
             {.Does = TapNothing(), .Unheard = "WrongAction", .Seconds = 1, .TriedAgain = false},
             {.Does = TapNothing(), .Hears = "WrongAction", .Rungs = {WrongRung(3)}},
             // The idle time runs from the end of the last stroke (while the finger was held, the child was not idle),
             // and the finger comes again every 10 s.
             {.Does = Idle(3.1f), .Finger = false, .Rungs = {IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Line", .Rungs = {IdleRung(9)}},
             {.Does = Idle(7.9f), .Finger = false, .Rungs = {IdleRung(7), IdleRung(10)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Line", .Rungs = {IdleRung(9)}},
             {.Does = Idle(15), .Hears = "MOM_09"},
             // Counted afresh since the idle hints started again, the eighth miss shows the way, and the ninth starts
             // the count again.
             {.Does = Repeat(8, TapNothing()),
              .Hears = "WrongAction",
              .Finger = "Line",
              .Rungs = {WrongRung(3), WrongRung(8)},
              .TriedAgain = true},
             // Taps do not stop the idle clock: the task comes meanwhile.
             {.Does = TapNothing(), .Hears = "MOM_09", .Rungs = {IdleRung(7), WrongRung(9)}},
             {.Does = TraceDots("Line"), .Ends = true, .Hears = "LineDraw", .Silenced = "LineDraw", .Praised = true},
         });
}

TEST_F(GameRules, CoupleTheCarriages)
{
    Play({.Scene = "Train",
          .Checkpoint = "t6_c10_a1_p3_Train_carriage",
          .Node = "Coupling",
          .Seconds = 3,
          .Before = {Listen("MOM_11"), Listen("Combine")},
          .Task = "Combine",
          .AnyRow = "PlayerTap"},
         {
             {.Does = TapNothing(), .Rungs = {IdleRung(4), IdleRung(5)}, .Seconds = 5.5f, .TriedAgain = true},
             // A carriage that is not asked for stays, and its animals answer.
             {.Does = Tap("ElephantCarriage", {0, 1}),
              .Sees = {Plays("ElephantCarriage/Elephant", "Tap")},
              .Seconds = 0.3f,
              .TriedAgain = true},
             {.Does = Drag("ElephantCarriage", "Slots/Slot1"),
              .Unheard = "RightAction",
              .Sees = {NotAt("ElephantCarriage", "Slots/Slot1", 2)}},
             // The one asked for, let go far from its place, goes back.
             {.Does = Drag("LionCarriage", "Slots/Slot4"),
              .Unheard = "RightAction",
              .Sees = {NotAt("LionCarriage", "Slots/Slot4", 2)}},
             {.Does = Drag("LionCarriage", "Slots/Slot1"),
              .Hears = {"Connect", "RightAction"},
              .Sees = {At("LionCarriage", "Slots/Slot1"), Plays("LionCarriage/Lion", "Happy")},
              .Seconds = 0.6f,
              .Praised = true,
              .TaskAgain = true},
             {.Does = Listen("Combine")},
             // From a touch on, the animals of the carriage asked for call, the task comes again, and the finger.
             {.Does = TapNothing(), .Seconds = 0.2f, .TriedAgain = true},
             {.Does = Idle(4.1f), .Sees = {Plays("ElephantCarriage/Elephant", "Tap")}, .TaskAgain = false},
             {.Does = Idle(3), .Finger = false, .Rungs = {IdleRung(7)}, .TaskAgain = true},
             {.Does = Idle(2), .Finger = "Line/Start", .Rungs = {IdleRung(9)}},
             {.Does = Drag("ElephantCarriage", "Slots/Slot2"),
              .Hears = {"Connect", "RightAction"},
              .Seconds = 4,
              .Praised = true,
              .TaskAgain = true},
             // The eighth touch beside the carriages brings the finger.
             {.Does = TapsBeside(7), .Finger = false, .Rungs = {WrongRung(5)}, .TriedAgain = true, .TaskAgain = true},
             {.Does = TapNothing(), .Finger = "Line/Start", .Rungs = {WrongRung(8)}, .Seconds = 1, .TriedAgain = true},
             {.Does = Drag("PandaCarriage", "Slots/Slot3"),
              .Hears = {"Connect", "RightAction"},
              .Seconds = 4,
              .Praised = true,
              .TaskAgain = true},
             {.Does = Drag("MonkeyCarriage", "Slots/Slot4"),
              .Ends = true,
              .Hears = {"Connect", "RightAction"},
              .Praised = true},
         });
}

/// The food that the bubble shows, once it has grown in, or empty.
std::string FoodAsked(GameRules& rules)
{
    for (const char* food : {"Meat", "Leaves", "Banana"}) {
        const Node* item = rules.NodeOf(fmt::format("Bubble/{}", food));
        if (item->IsActive() && item->LocalScale().x > 0.99f && rules.NodeOf("Bubble")->LocalScale().x > 0.99f)
            return food;
    }
    return "";
}

std::string AreaOf(const std::string& food)
{
    return food == "Meat" ? "Areas/Meat" : food == "Banana" ? "Areas/Banana" : "Areas/Leafs";
}

int PortionsLeft(GameRules& rules)
{
    int left = 0;
    for (const char* group : {"Lion", "Monkey", "Elephant"}) {
        const std::string& text =
            rules.NodeOf(fmt::format("Counters/{}/Panel/Count", group))->Attached<WorldText>()->Text();
        left += std::stoi(text.substr(1));
    }
    return left;
}

/// Waits for the next food, and taps the group that eats it, or another.
Gesture Feed(bool rightly, int times = 1)
{
    return Do(fmt::format("{} {} times", rightly ? "feed" : "feed wrongly", times), [=](GameRules& rules) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(rules.WaitUntil([&] { return !FoodAsked(rules).empty(); }, 10)) << "no food is asked for";
            rules.Wait(0.5f);
            const std::string food = FoodAsked(rules);
            const std::string other = food == "Meat" ? "Banana" : "Meat";
            rules.TapWorld(rules.AimAt(AreaOf(rightly ? food : other)));
            rules.Wait(0.8f);
        }
    });
}

/// Feeds until one portion is left.
Gesture FeedAllButOne()
{
    return Do("feed all but the last", [](GameRules& rules) {
        while (PortionsLeft(rules) > 1)
            Feed(true).Make(rules);
    });
}

Sight PortionsAre(int* count, int change)
{
    return Holds(fmt::format("{:+} portions", change), [count, change](GameRules& rules) {
        const int now = PortionsLeft(rules);
        // The first look only counts them.
        const bool holds = *count < 0 || now == *count + change;
        *count = now;
        return holds;
    });
}

TEST_F(GameRules, FeedTheAnimals)
{
    int portions = -1;
    Play({.Scene = "Train",
          .Checkpoint = "gameplay_animals_eat",
          .Node = "Dinner",
          .Seconds = 1,
          .Before = {Listen("MOM_22")},
          .Task = "MOM_22",
          .AnyRow = "PlayerTap"},
         {
             {.Does = Idle(1.5f), .Sees = {PortionsAre(&portions, 0)}},
             // A tap beside the animals counts quietly.
             {.Does = TapNothing(), .Unheard = "WrongAction", .TriedAgain = false},
             {.Does = Feed(false), .Hears = "Appear", .Sees = {PortionsAre(&portions, 0)}, .TriedAgain = true},
             {.Does = Feed(true), .Hears = {"RightAction", "Appear"}, .Sees = {PortionsAre(&portions, -1)}},
             // A food that waits too long goes, uneaten, and another comes.
             {.Does = Idle(16),
              .Hears = "Appear",
              .Sees = {PortionsAre(&portions, 0)},
              .Rungs = {IdleRung(5), IdleRung(7), IdleRung(9), IdleRung(10)},
              .TaskAgain = true},
             // Touches beside the animals: the task again at the seventh, the finger at the ninth.
             {.Does = TapsBeside(5), .Finger = false, .Rungs = {WrongRung(5)}, .TaskAgain = false},
             {.Does = TapNothing(), .Rungs = {WrongRung(7)}, .TaskAgain = true},
             {.Does = TapNothing(), .Finger = false},
             {.Does = TapNothing(), .Finger = "ElephantCarriage/Elephant", .Rungs = {WrongRung(9)}},
             {.Does = Feed(true),
              .Hears = {"Appear", "RightAction"},
              .Sees = {PortionsAre(&portions, -1)},
              .Praised = false},
             {.Does = FeedAllButOne(), .Hears = {"Appear", "RightAction"}, .Praised = false},
             {.Does = WrongTaps(10), .Hears = "Appear", .Rungs = {WrongRung(10)}, .TaskAgain = true},
             {.Does = Feed(true), .Ends = true, .Hears = "RightAction", .Praised = true},
         });
}

} // namespace train_rules_test
