/*
 * Drives a fish skeleton through moves, tilts and paths in simulated time and checks where it
 * ends, which way it faces and when its callbacks run. Tests of single moves build the fish
 * through Swimmer and call it directly, while the walkers are built from YAML and step along their
 * points by themselves. A horizontal skeleton scale of -1 is expected after a move to the right,
 * and 1 after a move to the left.
 */
#include "engine/core/data.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"
#include "templates/movers/skeleton_movers.h"

namespace skeleton_movers_test {

using namespace engine;
using namespace templates;

class SkeletonMoversTest : public tests::EngineTest {
protected:
    SkeletonMoversTest() { MountBundles(); }

    static SpineMovableObject* Swimmer(std::string_view fields = "{rotationSmooth: 3600, defaultRotationOffset: 10, "
                                                                 "flippedRotationOffset: -10}")
    {
        const std::string object = "{rig: characters/fish, templates::SpineMovableObject: " + std::string(fields) + "}";
        return Build(object)->Attached<SpineMovableObject>();
    }
};

TEST_F(SkeletonMoversTest, TheDrawingFacesTheWayItMoves)
{
    // A target to the right gives -1 whatever the scale was before; one to the left, or straight
    // up or down, gives 1.
    const struct {
        float Scale;
        Vec3 Target;
        float Faces;
    } cases[] = {
        {1, {3, 0, 0}, -1},  {-1, {3, 0, 0}, -1}, {1, {-3, 0, 0}, 1},
        {-1, {-3, 0, 0}, 1}, {-1, {0, 4, 0}, 1},  {1, {0, -4, 0}, 1},
    };
    for (const auto& [scale, target, faces] : cases) {
        SpineMovableObject* fish = Swimmer();
        fish->Animator()->SetSkeletonScaleX(scale);
        fish->MoveTo(target, 2, true);
        EXPECT_EQ(fish->Animator()->SkeletonScale().x, faces) << scale << " toward " << target.x << ", " << target.y;
    }
}

TEST_F(SkeletonMoversTest, AMoveTakesItsDistanceOverTheSpeedAndAnEmptyOneEndsOnTheNextTick)
{
    SpineMovableObject* fish = Swimmer();
    const Tween move = fish->MoveTo({3, 4, 0}, 2, false);
    // The distance from the origin is 5, and 5 / 2 makes 2.5 seconds.
    EXPECT_FLOAT_EQ(move.Duration(), 2.5f);
    move.Complete();
    EXPECT_EQ(fish->GetNode()->Position(), Vec3(3, 4, 0));

    int ended = 0;
    // The fish already stands at the target. The callback is attached after MoveTo has returned,
    // so the empty move must stay alive until a later tick to report its end.
    fish->MoveTo({3, 4, 0}, 2, true).OnComplete([&] { ++ended; });
    EXPECT_EQ(ended, 0);
    Step(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(SkeletonMoversTest, ATiltTakesTheOffsetOfTheFacingAfterTheTurn)
{
    SpineMovableObject* fish = Swimmer();
    fish->Animator()->SetSkeletonScaleX(1);
    const Tween up = fish->MoveWithRotation({1, 1, 0}, 1, true);
    ASSERT_TRUE(RunUntil([&] { return !up.IsAlive(); }));
    EXPECT_EQ(fish->Animator()->SkeletonScale().x, -1);
    // The way up is at 45 degrees. The fish has turned from 1 to -1, so the flipped offset of -10
    // applies; the offset of the old facing would give 55.
    EXPECT_NEAR(fish->GetNode()->Angle(), 45 - 10, 0.1);

    const Tween back = fish->MoveWithRotation({0, 0, 0}, 1, true);
    ASSERT_TRUE(RunUntil([&] { return !back.IsAlive(); }));
    EXPECT_EQ(fish->Animator()->SkeletonScale().x, 1);
    // The way back is at -135 degrees, and the default offset makes it -125, which reads as 235 in
    // Euler angles from 0 to 360.
    EXPECT_NEAR(ToEuler(fish->GetNode()->LocalRotation()).z, -135 + 10 + 360, 0.1);
}

TEST_F(SkeletonMoversTest, LevellingOutCallsBackOnceWhenItIsLevel)
{
    SpineMovableObject* fish = Swimmer("{rotationSmooth: 30, defaultRotationOffset: 0, flippedRotationOffset: 0}");
    int done = 0;
    fish->GetNode()->SetAngle(20);
    fish->ResetRotation(false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(fish->GetNode()->Angle(), 0, 1e-4);

    fish->GetNode()->SetAngle(20);
    // The reset above called back before it returned. The smooth one is still tilted after 0.3
    // seconds and must hold its callback until it is level.
    fish->ResetRotation(true, [&] { ++done; });
    RunFor(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_GT(fish->GetNode()->Angle(), 5);
    RunFor(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(fish->GetNode()->LocalRotation().z, 0);
    RunFor(1);
    EXPECT_EQ(done, 2);
}

TEST_F(SkeletonMoversTest, AWalkerGoesIntoItsPathFromEitherEndAndTurnsAboutAtTheEnds)
{
    // Aims holds the successive values of CurrentStepIndex, which is the point being walked to.
    // From point 0 a direction of -1 leads nowhere, so the first aim is 1; a start of 9 on three
    // points behaves like a start at the last one, 2.
    const struct {
        int Start, Direction;
        std::vector<int> Aims;
    } cases[] = {
        {0, -1, {1, 2, 1, 0, 1}},
        {2, 1, {1, 0, 1, 2}},
        {9, 0, {1, 0, 1}},
        {1, 1, {2, 1, 0}},
    };
    for (const auto& [start, direction, aims] : cases) {
        Node* walker = Build("{rig: characters/fish, templates::SpineMovableObject: {rotationSmooth: 90}, "
                             "templates::PathMovableSpineAnimation: {movingSpeed: 20, path: [[0, 0], [1, 0], [2, 0]], "
                             "currentStepIndex: " +
                             std::to_string(start) + ", startDirection: " + std::to_string(direction) + "}}");
        auto* path = walker->Attached<PathMovableSpineAnimation>();
        std::vector<int> seen;
        for (int frame = 0; frame < 600 && seen.size() < aims.size(); ++frame) {
            Step();
            if (seen.empty() || path->CurrentStepIndex() != seen.back())
                seen.push_back(path->CurrentStepIndex());
        }
        EXPECT_EQ(seen, aims) << start << ", " << direction;
        // Keeps this walker from going on beside the one of the next case.
        walker->SetActive(false);
    }
}

TEST_F(SkeletonMoversTest, ADisabledWalkerStopsWhereItIsAndStaysThere)
{
    Node* walker = Build("{rig: characters/fish, templates::SpineMovableObject: {rotationSmooth: 90}, "
                         "templates::PathMovableSpineAnimation: {path: [[0, 0], [4, 0]], startDirection: 1}}");
    RunFor(1);
    auto* path = walker->Attached<PathMovableSpineAnimation>();
    path->SetEnabled(false);
    const Vec3 place = walker->Position();
    EXPECT_GT(place.x, 0.5f);
    RunFor(1);
    path->SetEnabled(true);
    RunFor(1);
    // Enabling the component again does not resume the walk.
    EXPECT_EQ(walker->Position(), place);
    EXPECT_EQ(walker->Attached<SpineMovableObject>()->Animator()->SkeletonScale().x, -1);
}

TEST_F(SkeletonMoversTest, AWalkerWithoutTwoPointsIsRefused)
{
    EXPECT_THROW(Build("{rig: characters/fish, templates::PathMovableSpineAnimation: {path: [[1, 0]]}}"), ContentError);
}

} // namespace skeleton_movers_test
