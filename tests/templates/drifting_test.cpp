/*
 * Tests the parts behind drifting obstacles: a mover that carries objects to an end and runs an
 * action there, providers that divide the camera's view into spawn cells, and an obstacle that is
 * destroyed, returned to its pool and used again.
 */
#include "templates/avoid_obstacles/avoid_obstacles_game.h"
#include "templates/example_test.h"

namespace drifting_test {

using namespace templates;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

class DriftingTest : public tests::ExampleTest {};

TEST_F(DriftingTest, AMoverSkipsNothingWhateverItsEndActionsRemove)
{
    LoadScene("{Drop: {templates::ScaleAbility: , repeat: {count: 4, step: [1, 0]}}}");
    const std::vector<ScaleAbility*> drops = FindComponents<ScaleAbility>();
    VerticalObstaclesMover<ScaleAbility> mover({0, 1}, {0, 0});
    std::vector<ScaleAbility*> ended;
    const auto note = [&](ScaleAbility* drop) { ended.push_back(drop); };
    mover.BindObject(drops[0], 3, note);
    mover.BindObject(drops[1], 50, [&](ScaleAbility* drop) {
        note(drop);
        mover.RemoveObject(drops[0]);
    });
    mover.BindObject(drops[2], 50, note);
    mover.BindObject(drops[3], 3, note);
    mover.BindObject(drops[3], 50, note);
    mover.ChangeSpeed(2);
    Step();
    mover.Update();
    mover.RemoveObject(drops[0]);

    // drops[0] is slow, but its removal inside another's action runs its own action, and the
    // second removal adds nothing.
    EXPECT_THAT(ended, ElementsAre(drops[1], drops[0], drops[2]));
    // The second binding of drops[3] had no effect: speed 3, doubled, over a frame of 1/60 s takes
    // it from y 1 to 0.9, while 50 would have ended it.
    EXPECT_TRUE(Approximately(drops[3]->GetNode()->Position(), {3, 0.9f, 0}));
}

TEST_F(DriftingTest, SpawnCellsFillTheViewAndThereIsAlwaysOne)
{
    const auto* camera = Build("{at: [0, 10], Camera: }")->Attached<Camera>();
    const struct {
        float Cell, Top, Bottom;
        std::vector<float> Heights;
    } cases[] = {
        {3, 1, 0.5f, {11.875f, 7.625f}}, {3, 4, 4, {10}}, {3, 9, 9, {10}}, {12, 1, 1, {10}}, {0, 0, 0, {10}},
    };
    // The first case fits a view from y 5 to 15: the margins leave 5.5 to 14, and 8.5 / 3 gives
    // two whole cells, stretched to 4.25, with middles at 11.875 and 7.625. Too little room, or a
    // cell of zero, still gives one point at 10.
    for (const auto& [cell, top, bottom, heights] : cases) {
        const HorizontalSpawnPointsProvider provider(camera, cell, 7, top, bottom);
        std::vector<float> found;
        for (const Vec3& point : provider.GetAllSpawnPositions())
            found.push_back(point.y);
        EXPECT_THAT(found, Pointwise(FloatEq(), heights)) << cell << ", " << top << ", " << bottom;
    }

    const VerticalSpawnPointsProvider row(camera, 8, 16, 0, 4);
    ASSERT_EQ(row.GetAllSpawnPositions().size(), 2u);
    EXPECT_NEAR(row.GetSpawnPosition([](Vec3 point) { return point.x > 0; }).x, 6.41, 0.01);
}

TEST_F(DriftingTest, ADestroyedObstacleStandsUntilItIsReturnedAndThenDriftsAgain)
{
    Open("ExampleAvoidObstacles");
    ASSERT_TRUE(RunUntil([] { return FindComponent<Obstacle>() != nullptr; }));
    auto* cloud = FindComponent<Obstacle>();
    const Node* node = cloud->GetNode();
    RunFor(1);
    cloud->DestroyObstacle();
    const Vec3 place = node->Position();
    RunFor(1);
    EXPECT_TRUE(node->IsActive());
    EXPECT_EQ(node->Position(), place);

    cloud->ReturnToPool();
    EXPECT_FALSE(node->IsActive());
    // Waits on the same node, so this shows that the pool hands the obstacle out again.
    ASSERT_TRUE(RunUntil([&] { return node->IsActive(); }));
    EXPECT_FALSE(cloud->IsDestroyed());
    EXPECT_TRUE(RunUntil([&] { return node->Position().x < 10; }, 2));
}

} // namespace drifting_test
