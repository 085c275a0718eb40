/*
 * Checks which landing zones a throw game accepts when its scene loads, and when ThrowZone counts
 * an arc as a landing. The first test loads whole scenes through LoadZone; the second asks
 * ThrowZone directly, with one fixed arc from the origin.
 */
#include "templates/example_test.h"
#include "templates/throw_item/throw_zone.h"

namespace throw_test {

using namespace templates;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ThrowTest : public tests::ExampleTest {
protected:
    /// With the default strength, from the origin.
    static void LoadZone(std::string_view start, std::string_view end)
    {
        LoadScene(fmt::format(R"({{
            Start: {}, End: {}, Cat: {{rig: characters/cat}}, Arc: {{LineRenderer: }},
            Game: {{examples::throw_item::LeapGame: {{leaps: [[Cat, Start, End]], jumper: Cat, cat: Cat,
                                                      trajectoryRenderer: Arc}}}}}})",
                              start, end));
    }
};

TEST_F(ThrowTest, LoadingRefusesAZoneThatNoPullCanHit)
{
    MountBundles();
    const auto outOfReach = ThrowsMessage<std::exception>(HasSubstr("no throw from"));
    EXPECT_THAT([] { LoadZone("[1, 2.4]", "[3, 2.4]"); }, outOfReach);
    EXPECT_THAT([] { LoadZone("[6, 0.5]", "[9, 0.5]"); }, outOfReach);
    EXPECT_THAT([] { LoadZone("[2, 0]", "[2, 1]"); }, ThrowsMessage<std::exception>(HasSubstr("upright")));
    // These two pass by not throwing. The second zone lies to the left and slopes, so neither
    // direction nor level is a reason to refuse.
    LoadZone("[2, 1]", "[4, 1]");
    LoadZone("[-2, 1]", "[-4, 0.5]");
}

TEST_F(ThrowTest, AThrowCountsOnlyWhenItComesDownInTheZoneFromOutside)
{
    // It is 0.8 high at x = 1 and x = 4, after 0.2 and 0.8 seconds.
    const ThrowArc arc{.Speed = std::sqrt(50.0f), .Angle = Pi / 4};
    const auto landing = [&](Vec2 start, Vec2 end) { return ThrowZone(start, end, {0, 0}).LandingTime(arc); };

    EXPECT_NEAR(landing({5, 0.8f}, {3, 0.8f}).value_or(0), 0.8, 1e-4);
    // The zone slopes from 0.3 to 1.3 and is 0.8 high at x = 4, just where the arc comes down.
    EXPECT_NEAR(landing({3, 0.3f}, {5, 1.3f}).value_or(0), 0.8, 1e-4);
    EXPECT_FALSE(landing({0.5f, 0.8f}, {5, 0.8f})) << "it rises through the zone";
    EXPECT_FALSE(landing({4.5f, 0.8f}, {6, 0.8f})) << "it falls short";
    EXPECT_FALSE(landing({2, 1.3f}, {3, 1.3f})) << "it stays below";
}

} // namespace throw_test
