/*
 * Plays a parallax running game in which the runner is an object with its own animations. The game
 * tells the runner when to start and when to stop, and the runner chooses the loop to play. Passed
 * obstacles are counted towards the goal.
 */
#include "examples/cheering.h"
#include "templates/running/running_game_with_parallax.h"

namespace examples::running_parallax {

using namespace templates;

class Jogger : public RunningObject {
public:
    // The offset is added to the order asked for, so the figure keeps its distance from that order
    // on any track.
    void SetSortingOrder(int orderToSet) override { _figure->SetSortingOrder(orderToSet + SortingOrderOffset); }
    void StartMoving() override { LoopAnimation(_figure, AnimationTumo::Run); }
    void CollideWithObstacle() override { LoopAnimation(_figure, AnimationTumo::Idle); }
    void Stop() override { LoopAnimation(_figure, AnimationTumo::Dance); }

private:
    SkeletonRenderer* _figure = nullptr;

    FIELDS(RunningObject, Required(_figure))
};

class JogGame : public Counting<RunningGameWithParallax<>> {
    void OnStartScenario() override
    {
        Counting::OnStartScenario();
        ObstaclePassed.Add(this, &JogGame::CountAndEndAtGoal);
        // The first obstacle is forced only after the counter has subscribed, so that passing it
        // counts.
        ForceSpawnObstacle(StartTrack);
    }

    void OnRunnerStartMoving() override { Runner->StartMoving(); }
    void OnWon() override { Runner->Stop(); }
};

struct Story : ExampleStory<JogGame> {};

REGISTER_TYPE(Jogger);
REGISTER_TYPE(JogGame);
REGISTER_TYPE(Story);

} // namespace examples::running_parallax
