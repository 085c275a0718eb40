#pragma once

#include "content/farm/cat/audio_names.h"
#include "minigame/progress_widgets.h"
#include "minigame/tap_game.h"

namespace content::cat {

using namespace minigame;

/// Drifts along the sky to an x, and pours when it is there.
class RainCloud : public Component {
public:
    float TargetPosition = 0;
    Event<> ZoneDestinated;

    float GetX() const { return GetNode()->Position().x; }
    void PlaceAt(float x) { GetNode()->SetPosition(Vec2(x, GetNode()->Position().y)); }

private:
    void OnFrame() override;
    void SetPouring(bool pouring);

    int _defaultRainRate = 10;
    int _reactionRainRate = 20;
    float _cloudSpeed = 2;
    ParticleSystem* _rain = nullptr;
    ParticleSystem* _thunder = nullptr;
    bool _isPouring = false;

    FIELDS(Component, _defaultRainRate, _reactionRainRate, _cloudSpeed, Required(_rain), Required(_thunder))
};

struct RainGameData {
    SkeletonRenderer* Cat = nullptr;
    Vec2 CameraPosition{0};
};

/// The view is a row of zones. A rain cloud follows the cat, and the child taps a dry zone for it to run to.
class RainGame : public MiniGame<RainGameData, TapGame> {
    static constexpr int MaxMoveCount = 4;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnTap(const FingerHit& hit) override;
    void FingerHelp() override;

    void OnCloudArrived();
    void RunTo(int zone, Action onArrival);
    void StayDry();
    void GetWet();
    void SayGoodbye();

    std::vector<int> SafeZones() const;
    int ZoneOf(float x) const { return static_cast<int>((x - _leftBorder) / _zoneWidth); }
    float CentreOf(int zone) const { return _leftBorder + _zoneWidth * (static_cast<float>(zone) + 0.5f); }
    Vec2 CatPlaceIn(int zone) const { return {CentreOf(zone), Data.Cat->GetNode()->Position().y}; }

    RainCloud* _cloud = nullptr;
    MiniGameCounterUI _ui;
    int _zonesCount = 3;

    int _movesCount = 0;
    int _currentCatZone = 0;
    float _leftBorder = 0;
    float _zoneWidth = 0;
    bool _isCatRunning = false;
    /// Gives the input back after a soaking. There is only ever one, so none can fire in the middle of a later run.
    Tween _recovery;

    FIELDS(MiniGame, Required(_cloud), _ui, _zonesCount)
};

} // namespace content::cat
