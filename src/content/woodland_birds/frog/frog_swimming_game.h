#pragma once

#include "content/cast/frog.h"
#include "templates/running/running_game.h"

namespace content::frog {

using namespace minigame;

struct FrogSwimmingData : templates::RunningGameData {
    FrogSwimmingData() = default;
    FrogSwimmingData(SkeletonRenderer* frog, std::vector<SkeletonRenderer*> frogsObstacles)
        : RunningGameData{frog->GetNode()}, Frog(frog), FrogsObstacles(std::move(frogsObstacles))
    {
    }

    SkeletonRenderer* Frog = nullptr;
    /// They sit on the first obstacles, in this order.
    std::vector<SkeletonRenderer*> FrogsObstacles;
};

/// The frog swims along the lanes of the pond, stops before what is in its way and glides to the lane that the child
/// taps. After eight obstacles it is done.
class FrogSwimmingGame : public templates::RunningGame<FrogSwimmingData> {
private:
    static constexpr int ObstaclesToPass = 8;
    static constexpr float TiltDegrees = 20;
    static constexpr float TiltSeconds = 0.3f;
    static constexpr float GlideDelay = 0.2f;
    static constexpr float GlideSeconds = 0.5f;

    void OnInitialize() override;
    void GameOver() override;
    void OnRunnerMoving() override;
    void ChangeRunnerTrack(float targetPosition, Action onComplete, float targetScale) override;
    void OnRunnerStopped() override;
    void InitializeObstacle(Node* obstacle) override;
    void OnRunnerMoved(Node* runner) override;
    void OnObstaclePassed();

    /// Added to a lane's line for the frog's place in it.
    float _frogVerticalOffset = -1;
    /// Stays with the frog: the ripples it swims in.
    Node* _frogMask = nullptr;

    std::vector<SkeletonRenderer*> _freeFrogObstacles;
    int _obstaclesPassed = 0;
    Subscription _passed = Subscription::None;

    FIELDS(RunningGame, _frogVerticalOffset, Required(_frogMask))
};

} // namespace content::frog
