#include "content/game_rules.h"

#include "engine/collision/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/world_text.h"
#include "playtest/player/eyes.h"
#include "templates/running/running_objects.h"

#include <fmt/ranges.h>

namespace new_year_rules_test {

using namespace tests;
using namespace engine;
namespace Eyes = playtest::Eyes;

/// Somewhere on the night sky, clear of the countdown.
constexpr Vec2 Sky{28.5f, 3};
/// On the snow below the far hills.
constexpr Vec2 OnTheSnow{28.5f, -3};

/// Every firework in the air bursts above the far hills, wherever the finger touched.
Sight FireworksInTheSky()
{
    return Holds("the fireworks burst in the sky", [](GameRules& rules) {
        const float sky = rules.NodeOf("SkyLine")->Position().y;
        return std::ranges::all_of(rules.NodeOf("Bangs")->Children(), [sky](const Node* bang) {
            return !bang->Attached<ParticleSystem>()->IsPlaying() || bang->Position().y >= sky - 0.01f;
        });
    });
}

/// The countdown in view shows the number that was said last, or is out of view while none has been said yet.
Sight CountAsSaid()
{
    return Holds("the countdown as it is said", [](GameRules& rules) {
        static const std::vector<std::string> numbers{"ONE",   "TWO",   "THREE", "FOUR", "FIVE",   "SIX",
                                                      "SEVEN", "EIGHT", "NINE",  "TEN",  "ELEVEN", "TWELVE"};
        std::optional<int> said;
        for (const std::string& clip : rules.Heard(true)) {
            if (const auto number = std::ranges::find(numbers, clip); number != numbers.end())
                said = static_cast<int>(number - numbers.begin()) + 1;
        }
        const auto* count = rules.NodeOf("Number")->Attached<WorldText>();
        const auto* plate = rules.NodeOf("Plate")->Attached<SpriteRenderer>();
        if (!said)
            return count->GetColor().a < 0.01f && plate->Alpha() < 0.01f;
        // At one the count gives way to the New Year picture.
        const bool isSeen = *said == 1 || (count->GetColor().a > 0.9f && plate->Alpha() > 0.9f);
        return isSeen && count->Text() == std::to_string(*said);
    });
}

TEST_F(GameRules, Fireworks)
{
    Play({.Scene = "NewYear",
          .Checkpoint = "new_year_p2_salute",
          .Node = "Fireworks",
          .Seconds = 1.2f,
          .AnyRow = "PlayerTap"},
         {
             // While the mother opens, the numbers that go by unsaid are not seen either; then each is seen as it
             // is said.
             {.Does = Idle(3), .Hears = {"N_Y_MOM_5", "firework"}, .Sees = {CountAsSaid()}},
             {.Does = Listen("N_Y_MOM_5"), .Hears = "TEN", .Finger = false},
             // A firework set off from the snow goes up, and bursts in the sky.
             {.Does = TapAt(OnTheSnow), .Hears = {"firework", "NINE"}, .Sees = {FireworksInTheSky()}, .Seconds = 0.3f},
             // Fireworks come a second apart at the most; a tap sooner sets off nothing.
             {.Does = TapAt(Sky + Vec2(4, 1)), .Unheard = "firework", .Sees = {CountAsSaid()}, .Seconds = 0.3f},
             {.Does = Idle(9.3f),
              .Hears = {"EIGHT", "FIVE", "FOUR", "ONE", "SEVEN", "SIX", "THREE", "TWO"},
              .Sees = {CountAsSaid()},
              .Finger = true,
              .Rungs = {IdleRung(9)}},
             // The countdown goes on whatever the child does, and its end ends the game.
             {.Does = Idle(1), .Ends = true, .Closing = {"N_Y_MOM_6"}, .Rungs = {IdleRung(10)}, .Praised = false},
         });
}

/// A tap above the bow on the lid of that box, off its picture.
Gesture TapAboveTheBowOf(std::string box)
{
    return Do("tap above the bow of " + box, [box](GameRules& rules) {
        rules.TapWorld(Vec2(rules.NodeOf(box + "/Lid")->Position()) + Vec2(0, 1.2f));
    });
}

/// Taps the first box, and each of the others a second after the one before, while the first is still opening; and
/// watches the others keep still until the first has gone.
Gesture TapInTurn(std::vector<std::string> boxes)
{
    return Do(fmt::format("tap {} a second apart", fmt::join(boxes, ", ")), [=](GameRules& rules) {
        std::vector<std::pair<const Node*, Vec3>> waiting;
        for (size_t i = 1; i < boxes.size(); ++i)
            waiting.emplace_back(rules.NodeOf(boxes[i]), rules.NodeOf(boxes[i])->LocalScale());
        const Node* first = rules.NodeOf(boxes[0]);
        const auto stillUntil = [&](float seconds, const std::function<bool()>& done) {
            rules.WaitUntil(
                [&] {
                    for (const auto& [box, size] : waiting)
                        EXPECT_EQ(box->LocalScale(), size) << box->GetName() << " moves while " << boxes[0] << " opens";
                    return done();
                },
                seconds);
        };
        rules.TapWorld(rules.AimAt(boxes[0]));
        for (size_t i = 1; i < boxes.size(); ++i) {
            stillUntil(1, [] { return false; });
            rules.TapWorld(rules.AimAt(boxes[i]));
        }
        stillUntil(6, [&] { return first->LocalScale().x < 0.01f; });
    });
}

TEST_F(GameRules, Presents)
{
    std::vector<Move> moves{
        // Before the first present the task is what the game is about; afterwards, how to open a box.
        {.Does = Idle(7.2f), .Hears = "N_Y_MOM_10", .Finger = false},
        {.Does = Idle(2), .Finger = true},
        {.Does = TapAboveTheBowOf("Blue"), .Shows = "0/4", .Unheard = "RightAction"},
        {.Does = Tap("Red"), .Shows = "1/4", .Hears = "RightAction", .Finger = false, .Praised = false},
        // An open box is gone: a tap where it stood is wrong.
        {.Does = TapAt({98.4f, -1.4f}), .Shows = "1/4", .Unheard = "RightAction"},
        {.Does = Idle(7.2f), .Hears = "N_Y_MOM_11"},
    };
    // The ninth wrong tap since the last present brings the finger, the tap beside the open box the first of them.
    for (int tap = 2; tap <= 9; ++tap)
        moves.push_back({.Does = TapNothing(), .Shows = "1/4", .Finger = tap == 9, .Seconds = 1.2f});
    // Taps on the other boxes while one is opening are none of them lost: those boxes keep still while it opens, and
    // then open one after another.
    moves.push_back({.Does = TapInTurn({"Green", "Purple", "Blue"}), .Ends = true, .Praised = true});
    Play({"NewYear", "new_year_p4_gifts", "Gifts", 4.6f}, moves);
}

/// The bar of the snowball fight is filled so far.
Sight BarAt(float share)
{
    return Holds("the bar is " + std::to_string(share) + " full", [share](GameRules& rules) {
        return std::abs(rules.NodeOf("Bar/Fill")->Attached<UiImage>()->FillAmount() - share) < 0.001f;
    });
}

/// Waits for a friend to stand up behind its wall, and taps it.
Gesture HitAFriend()
{
    return Do("hit a friend who stands", [](GameRules& rules) {
        Collider2D* standing = nullptr;
        ASSERT_TRUE(rules.WaitUntil(
            [&] {
                for (const char* kid : {"Kid0/Target", "Kid1/Target", "Kid2/Target"}) {
                    auto* target = rules.NodeOf(kid)->Attached<Collider2D>();
                    if (target->IsEnabled())
                        standing = target;
                }
                return standing != nullptr;
            },
            15))
            << "nobody stood up";
        rules.TapWorld(standing->GetNode()->Position());
    });
}

/// Taps a friend lying behind its wall, which is an ordinary throw to there.
Gesture TapAFriendWhoHides()
{
    return Do("tap a friend who hides", [](GameRules& rules) {
        for (const char* kid : {"Kid0/Target", "Kid1/Target", "Kid2/Target"}) {
            const auto* target = rules.NodeOf(kid)->Attached<Collider2D>();
            if (!target->IsEnabled())
                return rules.TapWorld(target->GetNode()->Position());
        }
        FAIL() << "everybody stands";
    });
}

TEST_F(GameRules, Snowballs)
{
    std::vector<Move> moves{
        {.Does = Listen(), .Sees = {BarAt(0)}},
        // Every throw counts a little, and lands where the finger was; but sooner than a second after the last, a
        // throw at nobody is held back.
        {.Does = TapNothing(), .Sees = {BarAt(0.05f)}, .Seconds = 0.3f},
        {.Does = TapNothing(), .Hears = "snowball_hit", .Sees = {BarAt(0.05f)}, .Seconds = 1.3f},
        {.Does = TapAFriendWhoHides(), .Hears = "snowball_miss", .Sees = {BarAt(0.1f)}, .Seconds = 1.3f},
        {.Does = Idle(15.2f), .TaskAgain = true},
        {.Does = HitAFriend(),
         .Hears = "snowball_on_friend",
         .Sees = {BarAt(0.25f)},
         .Seconds = 1.3f,
         .Praised = false},
    };
    for (const float share : {0.4f, 0.55f, 0.7f, 0.85f})
        moves.push_back({.Does = HitAFriend(), .Sees = {BarAt(share)}, .Seconds = 0.2f, .Praised = false});
    moves.push_back({.Does = HitAFriend(), .Ends = true, .Praised = true});
    Play({"NewYear", "new_year_p6_snowball", "Snowballs", 1.3f, {}, {}, "N_Y_MOM_16"}, moves);
}

float RunnerX(GameRules& rules)
{
    return rules.NodeOf("Runner")->Position().x;
}

/// The nearest thing ahead of the sled that is in view, and how far ahead it is.
std::optional<float> AheadOfTheSled(GameRules& rules)
{
    std::optional<float> nearest;
    for (const auto* thing : FindComponents<templates::RunningGameObstacle>()) {
        const float ahead = thing->GetNode()->Position().x - RunnerX(rules);
        if (ahead >= 0 && (!nearest || ahead < *nearest))
            nearest = ahead;
    }
    return nearest;
}

/// Waits until a thing is near enough to jump, but not too near, and taps in the band of the jump.
Gesture JumpOverTheNext()
{
    return Do("jump over the next thing", [](GameRules& rules) {
        ASSERT_TRUE(rules.WaitUntil(
            [&] {
                const std::optional<float> ahead = AheadOfTheSled(rules);
                return ahead && *ahead < 4 && *ahead > 3;
            },
            20))
            << "nothing came";
        rules.TapWorld({RunnerX(rules), rules.NodeOf("Runner")->Position().y + 0.2f});
    });
}

/// Gets past the next thing whichever way is open: over it while it is not too near, else round it.
Gesture GetPastTheNext()
{
    return Do("get past the next thing", [](GameRules& rules) {
        ASSERT_TRUE(rules.WaitUntil(
            [&] {
                const std::optional<float> ahead = AheadOfTheSled(rules);
                return ahead && *ahead < 4;
            },
            20))
            << "nothing came";
        const Vec2 sled = rules.NodeOf("Runner")->Position();
        rules.TapWorld(*AheadOfTheSled(rules) > 2.3f ? sled + Vec2(0, 0.2f) : sled + Vec2(1, 3.5f));
    });
}

/// Lets the sled run up to the next thing, where it stops.
Gesture WaitForTheSledToStop()
{
    return Do("wait for the sled to stop", [](GameRules& rules) {
        float last = RunnerX(rules);
        ASSERT_TRUE(rules.WaitUntil(
            [&] {
                const std::optional<float> ahead = AheadOfTheSled(rules);
                return ahead && *ahead < 2;
            },
            20))
            << "nothing came";
        last = AheadOfTheSled(rules).value_or(0);
        rules.Wait(1);
        EXPECT_NEAR(AheadOfTheSled(rules).value_or(0), last, 0.01f) << "the sled did not stop";
    });
}

/// Above the sled: it goes round the thing on the far side.
Gesture SwerveAbove()
{
    return Do("tap above the sled",
              [](GameRules& rules) { rules.TapWorld(Vec2(rules.NodeOf("Runner")->Position()) + Vec2(1, 3.5f)); });
}

/// How many things are still to pass, by a count such as "2/5"; none once the counter has gone.
int ThingsLeft(const std::string& count)
{
    const size_t slash = count.find('/');
    return slash == std::string::npos ? 0 : std::stoi(count.substr(slash + 1)) - std::stoi(count.substr(0, slash));
}

/// Gets past every thing but the last one needed, by the counter in view.
Gesture PassAllButTheLast()
{
    return Do("pass all but the last", [](GameRules& rules) {
        const auto countsLeft = [] { return ThingsLeft(GameRules::CounterText()); };
        while (countsLeft() > 1) {
            const int left = countsLeft();
            GetPastTheNext().Make(rules);
            ASSERT_TRUE(rules.WaitUntil([&] { return countsLeft() < left; }, 10)) << "not passed";
        }
        rules.Wait(1.2f);
    });
}

/// Gets past the last thing needed, and watches the sled's ride home until the game is over: no thing comes up to
/// it, which it neither jumps nor goes round any more.
Gesture GetPastTheLastAndRideHome()
{
    return Do("get past the last thing, and ride home", [](GameRules& rules) {
        GetPastTheNext().Make(rules);
        ASSERT_TRUE(rules.WaitUntil([] { return ThingsLeft(GameRules::CounterText()) == 0; }, 10)) << "not passed";
        rules.WaitUntil(
            [&] {
                const std::optional<float> ahead = AheadOfTheSled(rules);
                EXPECT_FALSE(ahead && *ahead < 0.5f) << "a thing rides into the sled, " << *ahead << " ahead";
                return !rules.IsRunning();
            },
            15);
    });
}

TEST_F(GameRules, Sled)
{
    Play({.Scene = "NewYear", .Checkpoint = "new_year_p8_sled", .Node = "Sled", .Seconds = 1.5f, .AnyRow = "PlayerTap"},
         {
             {.Does = Listen("N_Y_MOM_22"), .Hears = {"N_Y_MOM_21", "sled_ride"}, .Rungs = {IdleRung(9)}},
             // Nothing is near: a tap does nothing at all.
             {.Does = TapAt({236.18f, -31}),
              .Unheard = "N_Y_KID_23",
              .Sees = {Holds(
                  "the sled in its lane",
                  [](GameRules& rules) { return std::abs(rules.NodeOf("Runner")->Position().y - -32.1f) < 0.01f; })},
              .Seconds = 0.5f},
             {.Does = JumpOverTheNext(), .Seconds = 1.5f},
             {.Does = WaitForTheSledToStop(), .Hears = "N_Y_KID_24", .Seconds = 0.1f},
             {.Does = Idle(8.2f), .Finger = "Things/Log"},
             // Stopped in front of it, the way round is the only way; the second swerve is cheered.
             {.Does = SwerveAbove(), .Finger = false, .Seconds = 1.5f},
             {.Does = WaitForTheSledToStop(), .Hears = "N_Y_KID_24"},
             {.Does = SwerveAbove(), .Hears = {"N_Y_KID_23", "N_Y_KID_24"}, .Seconds = 1.5f},
             {.Does = PassAllButTheLast()},
             {.Does = Idle(12.5f), .Hears = "N_Y_KID_24", .Rungs = {IdleRung(12)}},
             // Nothing rides into the sled on its way home: what was still coming shrinks away.
             {.Does = GetPastTheLastAndRideHome(), .Ends = true, .Closing = {"N_Y_KID_25"}},
         });
}

} // namespace new_year_rules_test
