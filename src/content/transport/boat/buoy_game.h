#pragma once

#include "content/transport/boat/audio_names.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/running/running_game.h"

namespace content::boat {

using namespace minigame;

struct BuoyGameData : templates::RunningGameData {
    BuoyGameData() = default;
    BuoyGameData(Node* boat, SkeletonRenderer* tumo) : RunningGameData{boat}, Tumo(tumo) {}

    /// Sits in the boat and paddles.
    SkeletonRenderer* Tumo = nullptr;
};

/// Tumo paddles the boat along a course of buoys. The boat stops before a buoy in its lane, the mother says which way
/// is free, and the child taps the other lane of water. Ten buoys passed win the race.
class BuoyGame : public templates::RunningGame<BuoyGameData> {
public:
    static constexpr int BuoysToPass = 10;

private:
    static constexpr float LaneChangeSeconds = 0.5f;
    static constexpr float CheerSeconds = 2;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void GameOver() override;
    void Win();
    void OnRunnerMoving() override;
    void ChangeRunnerTrack(float targetPosition, Action onComplete, float targetScale) override;
    void OnRunnerStopped() override;

    void OnObstaclePassed();
    void PlayTumoReaction() const;

    /// From a lane's line to the boat's place in it, at the lane's scale.
    float _boatVerticalOffset = -1;

    int _obstaclesPassed = 0;
    Vec3 _startScale{1};
    scenario::BaseReactionComponent* _tumoReaction = nullptr;
    Subscription _passed = Subscription::None;

    FIELDS(RunningGame, _boatVerticalOffset)
};

} // namespace content::boat
