#pragma once

#include "content/savanna/hippopotamus/audio_names.h"
#include "scenario/companion/controller_override.h"
#include "templates/running/running_game_with_parallax.h"
#include "toolkit/parallax/parallax_layer.h"

namespace content::hippopotamus {

using namespace templates;

/// The boat with Tumo in it, the runner of the ride: the boat and Tumo are sorted together, with the masks that hide
/// the boat's far side.
class TumoBoatRider : public RunningObject {
public:
    void SetSortingOrder(int order) override
    {
        ChangeSortingOrder(order + SortingOrderOffset - _mainRenderer->SortingOrder());
    }
    void ChangeSortingOrder(int delta) override;
    void StartMoving() override;
    void ResetRunningObject() override { _tumoAnimator->GetNode()->SetParent(_defaultTumoParent); }
    /// Tumo fidgets while the boat waits.
    void TumoHelper() const;

    SkeletonRenderer* TumoAnimator() const { return _tumoAnimator; }

private:
    SkeletonRenderer* _tumoAnimator = nullptr;
    Node* _defaultTumoParent = nullptr;
    Renderer* _mainRenderer = nullptr;
    std::vector<Renderer*> _renderers;
    std::vector<SpriteMask*> _spriteMasks;

    FIELDS(RunningObject, Required(_tumoAnimator), _defaultTumoParent, Required(_mainRenderer), Required(_renderers),
           _spriteMasks)
};

/// A hippo in the way of the boat, up to its eyes in the water.
class HippoObstacle : public RunningSpineObstacle {
public:
    /// Blows bubbles at the child, once at a time.
    void Tap() override;
};

struct AvoidHipposGameData {};

/// Tumo rides the boat down the river among the hippos; the child taps a lane, or drags the boat, to pass each one.
/// The first hippo is the mother's example: only the lane beside it will do. After a few passed, hippos ahead drift
/// towards the boat.
class AvoidHippos : public RunningGameWithParallax<AvoidHipposGameData> {
private:
    static constexpr float RampSeconds = 1;
    static constexpr float GuidedHippoAfterSeconds = 2;
    static constexpr int GuidedHippoTrack = 1;
    static constexpr int WayRoundTheGuidedHippo = 0;
    static constexpr float EyesFollow = 3;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void Win();
    void OnRunnerStopped() override;
    void OnTrackChangingStart() override;
    void OnRunnerMoved() override;

    Routine Intro();
    void OnObstaclePassedHandler();
    void ResetIntroPart(toolkit::ParallaxLayerPart* part);

    int _targetPassedObstacles = 8;
    toolkit::ParallaxLayer* _frontLayer = nullptr;
    Node* _introPart = nullptr;
    int _passedObstaclesToShuffle = 5;
    float _shuffleObstacleDelta = 2.5f;

    bool _isTutorialPlaying = false;
    float _shuffleObstacleTimer = 0;
    float _cruisingSpeed = 0;
    TumoBoatRider* _tumoBoatRider = nullptr;
    std::optional<scenario::BoneControl> _eysControl;
    Node* _lookTarget = nullptr;
    Subscription _passed = Subscription::None;
    Subscription _switched = Subscription::None;

    FIELDS(ParallaxRunningRules, _targetPassedObstacles, Required(_frontLayer), _introPart, _passedObstaclesToShuffle,
           _shuffleObstacleDelta)
};

} // namespace content::hippopotamus
