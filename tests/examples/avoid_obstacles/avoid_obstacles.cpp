/*
 * Has a bee dodge clouds that come in from the right, and counts those that get past it unhit. Bee
 * and game share the cloud's IsChecked flag: a hit sets it in CollideWithObstacle, and OnFrame
 * counts a passed cloud only while it is unset. At the goal the game is won, and the bee takes no
 * more hits.
 */
#include "examples/cheering.h"
#include "templates/avoid_obstacles/avoid_obstacles_game.h"

namespace examples::avoid_obstacles {

using namespace templates;

class Bee : public AvoidingObject {
    void CollideWithObstacle(Obstacle* obstacle) override
    {
        AvoidingObject::CollideWithObstacle(obstacle);
        // A cloud that was hit does not count.
        obstacle->IsChecked = true;
        // Ends a wobble still running, so that a second hit within 0.6 seconds does not start from
        // a tilted bee.
        CompleteTweens(GetNode());
        PunchRotation(this, {0, 0, 30}, 0.6f);
    }
};

class FlightGame : public Counting<AvoidObstaclesMiniGame<>> {
    static constexpr float CloudSize = 2.4f;

    void OnStartScenario() override
    {
        Counting::OnStartScenario();
        AvoidingObject->OnCollideWithObstacle.Add(this, [this] { PlayWrongActionSound(); });
        AvoidingObject->SetAllowReceivingObstacles(true);
        IsSpawnAllowed = true;
    }

    void SetSpawnPositions() override
    {
        constexpr float counterHeight = 1.2f;
        constexpr float groundHeight = 3;
        const Rect view = CommonData->Camera->ViewBounds();
        // One cloud size beyond the view, so that clouds neither appear nor vanish in sight.
        const Vec2 start = view.Max + CloudSize;
        PointsProvider = std::make_unique<HorizontalSpawnPointsProvider>(CommonData->Camera, CloudSize, start.x,
                                                                         counterHeight, groundHeight);
        ObstaclesMover = std::make_unique<HorizontalObstaclesMover<Obstacle>>(start, view.Min - CloudSize);
    }

    void SetAvoidingBounds() override
    {
        MinAvoidingBoundX = -7;
        MaxAvoidingBoundX = 2;
        MinAvoidingBoundY = -2;
        MaxAvoidingBoundY = 3.2f;
    }

    void OnFrame() override
    {
        AvoidObstaclesRules::OnFrame();
        for (Obstacle* cloud : ActiveObstacles) {
            // Passed means that the cloud's right edge is left of the bee's left edge. The
            // exchange runs only then, and marks the cloud so that it counts once.
            if (cloud->MaxBoundX() < AvoidingObject->MinBoundX() && !std::exchange(cloud->IsChecked, true)) {
                PlayActionSound(ActionSound::RightAction);
                // Leaves after one cloud. Another that passed in the same frame is still unmarked
                // and counts in the next.
                return CountAndEndAtGoal();
            }
        }
    }

    void OnWon() override { AvoidingObject->SetAllowReceivingObstacles(false); }
};

struct Story : ExampleStory<FlightGame> {};

REGISTER_TYPE(Bee);
REGISTER_TYPE(FlightGame);
REGISTER_TYPE(Story);

} // namespace examples::avoid_obstacles
