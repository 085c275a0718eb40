#pragma once

#include "content/transport/boat/audio_names.h"
#include "minigame/hinted_game.h"

namespace content::boat::fishing {

using namespace minigame;

struct FishingGameData {};

/// Fish swim up from either side, leap out of the water in an arc and swim off on the other side. A fish tapped in
/// the air is caught and counted aloud; ten catches win. A few fish of the scene take their turns again and again.
class FishingGame : public MiniGame<FishingGameData, HintedGame> {
public:
    void CheckFields() const override;

    static constexpr int MaxCatchCount = 10;
    static constexpr float LeapHeight = 2;

    /// The turn, in degrees, that sets a fish's nose along a path of that length and height; a fish that faces
    /// right (skeleton scale -1) turns the other way round than one that faces left.
    static float HeadingOf(Vec2 path, float skeletonScaleX);

private:
    static constexpr float CatchFlightSeconds = 1.5f;
    static constexpr float CheerSeconds = 2;

    struct Leap {
        Vec2 Entry{0};
        Vec2 Start{0};
        Vec2 End{0};
        Vec2 Exit{0};
    };

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    /// The last fish caught: confetti and the praise.
    void Win();
    void ResetHelpers() override;
    /// The next fish that leaps pulses.
    void PulseHelp() override { _needScaleFish = true; }
    /// The finger follows the fish that leap, until one is caught.
    void FingerHelp() override { _needShowFinger = true; }

    void SpawnNextFish();
    Leap PlanLeap(int side) const;
    void SwimIn(SkeletonRenderer* fish, const Leap& leap);
    void OnFingerDown(const FingerHit& hit);
    void RightDecision(SkeletonRenderer* fish);
    /// The first splash that is not playing, or none: then the fish leaps without one.
    SkeletonRenderer* GetFreeParticle() const;
    void Splash(Vec2 at) const;
    void FollowWithFinger(SkeletonRenderer* fish);
    SkeletonRenderer* FishAt(const Node* node) const;
    void KillSwim(SkeletonRenderer* fish);

    /// 0: the left side, where a fish enters or leaves; 1: the right.
    std::vector<Node*> _fishSpawnPoints;
    /// The two ends of the zone in which fish leap, left and right, on the water's surface.
    std::vector<Node*> _fishJumpZonePoints;
    float _fishSpawnPeriod = 4;
    float _fishSpawnYOffset = 2;
    float _fishJumpDuration = 3;
    float _jumpDistance = 3;
    /// The splashes.
    std::vector<SkeletonRenderer*> _particles;
    /// How high above the point where a fish leaves or enters the water its splash is.
    float _particleSystemOffset = 1;
    std::vector<SkeletonRenderer*> _fishes;
    /// A fish in the water is drawn under its surface, and over it in the air.
    int _orderInTheWater = 26;
    int _orderInTheAir = 32;
    /// One a catch, in order: "one" for the first.
    std::vector<AudioClip*> _countSounds;

    std::map<const Node*, Sequence> _fishSwimProcess;
    Vec3 _startFishScale{1};
    int _currentFishIndex = 0;
    Tween _spawnFishesProcessor;
    bool _needShowFinger = false;
    bool _fingerShown = false;
    bool _needScaleFish = false;

    FIELDS(MiniGame, Required(_fishSpawnPoints), Required(_fishJumpZonePoints), _fishSpawnPeriod, _fishSpawnYOffset,
           _fishJumpDuration, _jumpDistance, _particles, _particleSystemOffset, Required(_fishes), _orderInTheWater,
           _orderInTheAir, Required(_countSounds))
};

} // namespace content::boat::fishing
