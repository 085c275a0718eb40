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
        // Each number is seen for as long as it is the last said, one too; when the count is over, it gives way to
        // the New Year picture.
        const bool isOver = rules.NodeOf("Finale")->Attached<ParticleSystem>()->IsPlaying();
        const bool isSeen = (*said == 1 && isOver) || (count->GetColor().a > 0.9f && plate->Alpha() > 0.9f);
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
             {.Does = Idle(8.8f),
              .Hears = {"EIGHT", "FIVE", "FOUR", "SEVEN", "SIX", "THREE", "TWO"},
              .Sees = {CountAsSaid()},
              .Finger = "Field",
              .Rungs = {IdleRung(9)}},
             // One stays as long as the others, and is still seen once it has been said.
             {.Does = Listen("ONE"), .Hears = "ONE", .Sees = {CountAsSaid()}, .Rungs = {IdleRung(10)}},
             // The countdown goes on whatever the child does, and its end ends the game; one stays on the plate
             // as the clock comes over it.
             {.Does = Idle(1), .Ends = true, .Closing = {"N_Y_MOM_6"}, .Sees = {CountAsSaid()}, .Praised = false},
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
        {.Does = Idle(7.2f), .Hears = "N_Y_MOM_10", .Finger = false, .Rungs = {IdleRung(5), IdleRung(7)}},
        {.Does = Idle(2), .Finger = "Purple", .Rungs = {IdleRung(9)}},
        {.Does = TapAboveTheBowOf("Blue"), .Shows = "0/4", .Unheard = "RightAction"},
        {.Does = Tap("Red"), .Shows = "1/4", .Hears = "RightAction", .Finger = false, .Praised = false},
        // An open box is gone: a tap where it stood is wrong.
        {.Does = TapAt({98.4f, -1.4f}), .Shows = "1/4", .Unheard = "RightAction", .TriedAgain = true},
        {.Does = Idle(7.2f), .Hears = "N_Y_MOM_11"},
    };
    // The ninth wrong tap since the last present brings the finger, the tap beside the open box the first of them;
    // the mother's answers are spaced out, and the task comes again on the seventh and the ninth.
    for (int tap = 2; tap <= 9; ++tap) {
        Move move{.Does = TapNothing(), .Shows = "1/4", .Finger = false, .Seconds = 1.2f, .TriedAgain = tap % 4 == 2};
        if (tap == 4)
            move.Hears = "WrongAction";
        if (tap == 5)
            move.Rungs = {WrongRung(5)};
        if (tap == 7 || tap == 9) {
            move.Hears = "N_Y_MOM_11";
            move.Rungs = {WrongRung(tap)};
        }
        if (tap == 9)
            move.Finger = "Green";
        moves.push_back(move);
    }
    // Taps on the other boxes while one is opening are none of them lost: those boxes keep still while it opens, and
    // then open one after another.
    moves.push_back(
        {.Does = TapInTurn({"Green", "Purple", "Blue"}), .Ends = true, .Hears = "RightAction", .Praised = true});
    Play({.Scene = "NewYear",
          .Checkpoint = "new_year_p4_gifts",
          .Node = "Gifts",
          .Seconds = 4.6f,
          .AnyRow = "PlayerTap"},
         moves);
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
    // A snowball lands with a thud, and then a miss, or the friend it hit laughs.
    const Clips friendHit{"RightAction", "snowball_hit", "snowball_on_friend"};
    std::vector<Move> moves{
        {.Does = Listen(), .Sees = {BarAt(0)}},
        // Every throw counts a little, and lands where the finger was; but sooner than a second after the last, a
        // throw at nobody is held back.
        {.Does = TapNothing(), .Sees = {BarAt(0.05f)}, .Seconds = 0.3f},
        {.Does = TapNothing(), .Hears = {"snowball_hit", "snowball_miss"}, .Sees = {BarAt(0.05f)}, .Seconds = 1.3f},
        {.Does = TapAFriendWhoHides(),
         .Hears = {"snowball_hit", "snowball_miss"},
         .Sees = {BarAt(0.1f)},
         .Seconds = 1.3f},
        // The friends throw back meanwhile, at the window; a child who waits hears the task again.
        {.Does = Idle(15.2f),
         .Hears = {"snowball_throw", "snowball_on_screen"},
         .Rungs = {IdleRung(15)},
         .TaskAgain = true},
        {.Does = HitAFriend(), .Hears = friendHit, .Sees = {BarAt(0.25f)}, .Seconds = 1.3f, .Praised = false},
        {.Does = HitAFriend(), .Hears = "RightAction", .Sees = {BarAt(0.4f)}, .Seconds = 0.2f, .Praised = false},
    };
    for (const float share : {0.55f, 0.7f, 0.85f})
        moves.push_back(
            {.Does = HitAFriend(), .Hears = friendHit, .Sees = {BarAt(share)}, .Seconds = 0.2f, .Praised = false});
    moves.push_back({.Does = HitAFriend(), .Ends = true, .Hears = friendHit, .Praised = true});
    Play({.Scene = "NewYear",
          .Checkpoint = "new_year_p6_snowball",
          .Node = "Snowballs",
          .Seconds = 1.3f,
          .Task = "N_Y_MOM_16",
          .AnyRow = "PlayerTap"},
         moves);
}

} // namespace new_year_rules_test
