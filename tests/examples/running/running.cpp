/*
 * Plays a running game in which a cat changes tracks among bales and the passed obstacles are
 * counted towards a goal. The story supplies the runner node, and the cat's skeleton is looked up
 * below it. Bales are collected as they are initialized and sorted again together with the runner
 * on each of its moves.
 */
#include "examples/cheering.h"
#include "templates/running/running_game.h"

namespace examples::running {

using namespace templates;

class RunGame : public Counting<RunningGame<>> {
    void OnInitialize() override
    {
        ObstaclePassed.Add(this, &RunGame::CountAndEndAtGoal);
        Counting::OnInitialize();
    }

    void InitializeObstacle(Node* obstacle) override { _bales.push_back(obstacle); }
    void OnRunnerMoving() override { LoopAnimation(Cat(), "Run"); }
    void OnWon() override { LoopAnimation(Cat(), "Happy"); }

    void OnRunnerStopped() override
    {
        // A runner can also stop once the game has ended. Returning here keeps Idle from replacing
        // the Happy loop started by OnWon.
        if (HasEnded())
            return;
        RunningRules::OnRunnerStopped();
        LoopAnimation(Cat(), "Idle");
    }

    void OnRunnerMoved(Node* runner) override
    {
        SortByHeight(runner);
        std::ranges::for_each(_bales, SortByHeight);
    }

    void ChangeRunnerTrack(float targetPosition, Action onComplete, float targetScale) override
    {
        constexpr float seconds = 0.4f;
        LoopAnimation(Cat(), "Run");
        TweenScale(Data.Runner, targetScale, seconds);
        // The completion callback hangs on the vertical move alone. The scale tween has the same
        // length, so both finish together.
        TweenMoveY(Data.Runner, targetPosition, seconds).OnComplete(std::move(onComplete));
    }

    static void SortByHeight(const Node* thing)
    {
        // Negating y draws lower things in front: y = -2 gives order 2, while y = 3 gives -3.
        // Heights that round to the same whole number share an order.
        thing->FindBelow<Renderer>()->SetSortingOrder(RoundToInt(-thing->Position().y));
    }

    SkeletonRenderer* Cat() const { return Data.Runner->FindBelow<SkeletonRenderer>(); }

    std::vector<Node*> _bales;
};

class Story : public ExampleStory<RunGame> {
    RunningGameData GameData() override { return {_runner}; }

    Node* _runner = nullptr;

    FIELDS(ExampleStory, Required(_runner))
};

REGISTER_TYPE(RunGame);
REGISTER_TYPE(Story);

} // namespace examples::running
