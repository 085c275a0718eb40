#pragma once

#include "content/farm/horse/audio_names.h"
#include "templates/running/running_game_with_parallax.h"

namespace content::horse {

using namespace templates;

/// Tumo on the horse: both ride with the runner for the time of the game, and are given back to the scene after it.
class HorseRider : public RunningObject {
public:
    void SetSortingOrder(int orderToSet) override
    {
        SortAround(_mainRenderer, _renderers, orderToSet + SortingOrderOffset);
    }
    void ChangeSortingOrder(int delta) override { ShiftSortingOrders(_renderers, delta); }
    void Initialize() override;
    void CollideWithObstacle() override;
    void Stop() override { Play(_tumoIdleAnimationName, _horseIdleAnimationName); }
    void StartMoving() override { Play(_tumoWalkAnimationName, _horseWalkAnimationName); }
    void ResetRunningObject() override;

private:
    void Play(const Name& tumo, const Name& horse) const;

    SkeletonRenderer* _tumoAnimator = nullptr;
    Node* _tumoAnimatorContainer = nullptr;
    Name _tumoStopAnimationName = "Horse_Fear";
    Name _tumoWalkAnimationName = "Horse_Walk";
    Name _tumoIdleAnimationName = "Horse_Walk";
    SkeletonRenderer* _horseAnimator = nullptr;
    Node* _horseAnimatorContainer = nullptr;
    Name _horseStopAnimationName = "Jump";
    Name _horseWalkAnimationName = "Walk";
    Name _horseIdleAnimationName = "Idle";
    std::vector<Renderer*> _renderers;
    Renderer* _mainRenderer = nullptr;

    BorrowedVisual _tumo;
    BorrowedVisual _horse;

    FIELDS(RunningObject, Required(_tumoAnimator), Required(_tumoAnimatorContainer), _tumoStopAnimationName,
           _tumoWalkAnimationName, _tumoIdleAnimationName, Required(_horseAnimator), Required(_horseAnimatorContainer),
           _horseStopAnimationName, _horseWalkAnimationName, _horseIdleAnimationName, Required(_renderers),
           Required(_mainRenderer))
};

struct AvoidObstaclesGameData {};

/// Tumo rides the horse along the meadow. First the mother shows how to go round one thing in the way; then every
/// thing that comes is announced once as it comes into view, and the ride ends when enough have been passed.
class AvoidObstaclesOnHorse : public RunningGameWithParallax<AvoidObstaclesGameData> {
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnObstacleSpawned(RunningGameObstacle* obstacle) override;
    void OnTrackChangingStart() override;
    void OnRunnerMoved() override;

    Routine Tutorial();
    /// The last one needed wins the ride.
    void ObstaclePassedHandler();

    int _targetPassedObstacles = 5;
    /// How far inside the right edge of the view a thing is when it is announced.
    float _warningOffset = 3;

    float _obstaclesWarningBound = 0;
    bool _isTutorialPlaying = false;
    std::vector<RunningGameObstacle*> _activeObstacles;
    foundation::RandomList<AudioNames> _obstacleWarnings{{AudioNames::MOM_17, AudioNames::MOM_18, AudioNames::MOM_19}};
    Subscription _passed = Subscription::None;

    FIELDS(MiniGame, _targetPassedObstacles, _warningOffset)
};

} // namespace content::horse
