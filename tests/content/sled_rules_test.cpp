#include "content/game_rules.h"

#include "engine/core/time.h"
#include "templates/running/running_objects.h"

namespace sled_rules_test {

using namespace tests;
using namespace engine;

/// How many things are still to pass, by the counter in view.
int ThingsLeft()
{
    const std::string count = GameRules::CounterText();
    const size_t slash = count.find('/');
    return std::stoi(count.substr(slash + 1)) - std::stoi(count.substr(0, slash));
}

/// How far ahead of the sled the nearest thing in front of it is.
std::optional<float> NearestAhead(GameRules& rules)
{
    std::optional<float> nearest;
    const float sled = rules.NodeOf("Runner")->Position().x;
    for (const auto* thing : FindComponents<templates::RunningGameObstacle>()) {
        const float distance = thing->GetNode()->Position().x - sled;
        if (distance >= 0 && (!nearest || distance < *nearest))
            nearest = distance;
    }
    return nearest;
}

/// Over the next thing while it is not too near, else round it.
void GetPastTheNext(GameRules& rules)
{
    ASSERT_TRUE(rules.WaitUntil(
        [&] {
            const std::optional<float> distance = NearestAhead(rules);
            return distance && *distance < 4;
        },
        20))
        << "nothing came";
    const Vec2 sled = rules.NodeOf("Runner")->Position();
    rules.TapWorld(*NearestAhead(rules) > 2.3f ? sled + Vec2(0, 0.2f) : sled + Vec2(1, 3.5f));
}

/// Waits, doing nothing, until the sled has stopped before the next thing: the things stand still.
Gesture RideUpToTheNext()
{
    return Do("ride up to the next thing, and stop before it", [](GameRules& rules) {
        std::optional<float> last;
        int still = 0;
        ASSERT_TRUE(rules.WaitUntil(
            [&] {
                const std::optional<float> distance = NearestAhead(rules);
                still = distance && last && std::abs(*distance - *last) < 1e-4f ? still + 1 : 0;
                last = distance;
                return still > 3;
            },
            20))
            << "the sled did not stop";
    });
}

TEST_F(GameRules, SledEndsWhenTheLastThingSlipsByInOneLongFrame)
{
    // A frame long enough carries the last thing from out of reach to behind the sled, with no jump or swerve to end
    // the ride after it: passing it must end the ride by itself, once.
    // The ride hums while the sled moves.
    Play({.Scene = "NewYear",
          .Checkpoint = "new_year_p8_sled",
          .Node = "Sled",
          .Seconds = 1.5f,
          .AnyRow = {"PlayerTap", "sled_ride"}},
         {
             {.Does = Listen("N_Y_MOM_22"), .Hears = "N_Y_MOM_21"},
             // Left to itself, the sled stops before a thing, and Tumo says what to do; the idle clock runs while it
             // stands: the finger shows the thing at nine seconds, and Tumo says it again at twelve.
             {.Does = RideUpToTheNext(), .Hears = "N_Y_KID_24"},
             {.Does = Idle(9.5f), .Finger = "Things", .Rungs = {IdleRung(9)}},
             {.Does = Idle(3), .Hears = "N_Y_KID_24", .Rungs = {IdleRung(12)}},
             {.Does = Do("pass all but the last",
                         [](GameRules& rules) {
                             while (ThingsLeft() > 1) {
                                 const int left = ThingsLeft();
                                 GetPastTheNext(rules);
                                 ASSERT_TRUE(rules.WaitUntil([&] { return ThingsLeft() < left; }, 10)) << "not passed";
                             }
                         }),
              // Round a thing, Tumo cheers.
              .Hears = "N_Y_KID_23"},
             {.Does = Do("let the last thing slip by in one long frame",
                         [](GameRules& rules) {
                             // Still out of reach, the sled riding on towards it.
                             ASSERT_TRUE(rules.WaitUntil(
                                 [&] {
                                     const std::optional<float> distance = NearestAhead(rules);
                                     return distance && *distance > 5 && *distance < 7;
                                 },
                                 20))
                                 << "nothing came";
                             // One frame of two seconds: twelve units at full speed.
                             Time::SetScale(120);
                             rules.Hands().WaitFrames();
                             Time::SetScale(1);
                             const bool passed = ThingsLeft() == 0;
                             ASSERT_TRUE(passed) << "the last thing was not passed";
                         }),
              .Ends = true,
              .Closing = {"N_Y_KID_25"}},
         });
}

} // namespace sled_rules_test
