#pragma once

#include "content/cast/cat.h"
#include "content/farm/cat/audio_names.h"
#include "foundation/feature.h"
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
    static constexpr float ArrivalDistance = 0.1f;

    void OnFrame() override
    {
        const bool hasArrived = std::abs(GetX() - TargetPosition) <= ArrivalDistance;
        if (hasArrived != _isPouring)
            SetPouring(hasArrived);
        else if (!hasArrived)
            PlaceAt(MoveTowards(GetX(), TargetPosition, _cloudSpeed * Time::Delta()));
    }

    void SetPouring(bool pouring)
    {
        _isPouring = pouring;
        _rain->Rate = static_cast<float>(pouring ? _reactionRainRate : _defaultRainRate);
        if (!pouring)
            return _thunder->Stop();
        _thunder->Play();
        ZoneDestinated.Raise();
    }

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
public:
    RainGame() { Moves.Needed = 4; }

private:
    /// A cloud over the middle of the next zone still counts as near.
    static constexpr float NearCloudSlack = 0.2f;
    static constexpr float DryRestSeconds = 3;
    static constexpr float SoakedSeconds = 1;
    static constexpr float RunSpeed = 4;
    static constexpr float NormalRunSpeed = 3;
    /// The hand hangs below its tip, and the cat's feet are near the edge of the view.
    static constexpr Vec2 FingerAboveFeet{0, 1.1f};

    void OnInitialize() override
    {
        const float viewWidth = CommonData->Camera->ViewSize().x;
        _leftBorder = Data.CameraPosition.x - viewWidth / 2;
        _zoneWidth = viewWidth / static_cast<float>(_zonesCount);
        _cloud->PlaceAt(CentreOf(_zonesCount - 1));
        _cloud->SetEnabled(false);
    }

    void OnStartScenario() override
    {
        _cloud->ZoneDestinated.Add(this, &RainGame::OnCloudArrived);
        TapGame::OnStartScenario();
        _currentCatZone = ZoneOf(Data.Cat->GetNode()->Position().x);
        _cloud->TargetPosition = CentreOf(_currentCatZone);
        _cloud->SetEnabled(true);
    }

    void OnTap(const FingerHit& hit) override
    {
        TerminateTaskSound();
        const int zone = ZoneOf(hit.Point().x);
        if (std::ranges::count(SafeZones(), zone) > 0) {
            RewardTap(hit, RightSound::PlayOn);
            return RunTo(zone, [this] { StayDry(); });
        }

        PlayWrongActionSound();
        MisTapHelpInvoker.MisTap();
        if (zone != _currentCatZone) {
            const int meetingZone = (_currentCatZone + ZoneOf(_cloud->GetX())) / 2;
            _cloud->TargetPosition = CentreOf(meetingZone);
            RunTo(meetingZone, [this] { GetWet(); });
        }
    }

    void OnCloudArrived()
    {
        // A cat that is still running towards the cloud gets wet when it arrives.
        if (!_isCatRunning && ZoneOf(_cloud->GetX()) == _currentCatZone)
            GetWet();
    }

    void RunTo(int zone, Action onArrival)
    {
        AllowInput(false);
        _isCatRunning = true;
        Data.Cat->SetSkeletonScaleX(Sign(static_cast<float>(_currentCatZone - zone)));
        _currentCatZone = zone;
        IGameScenario* run = WalkStep(Data.Cat, CatPlaceIn(zone), AnimationCat::Run, NameOf(AnimationCat::Idle),
                                      RunSpeed, NormalRunSpeed);
        run->StartScenario([this, onArrival = std::move(onArrival)] {
            _isCatRunning = false;
            onArrival();
        });
    }

    void StayDry()
    {
        MisTapHelpInvoker.Reset();
        Moves.Count();
        Delay(this, DryRestSeconds, [this] {
            if (Moves.IsReached()) {
                _cloud->ZoneDestinated.RemoveAll(this);
                return End(
                    {.Closing = AudioNames::CAT_RIDER_CAT_5, .Speaker = Data.Cat, .Talk = AnimationCat::Idle_Talk});
            }
            AllowInput(true);
            _cloud->TargetPosition = CentreOf(_currentCatZone);
        });
    }

    void GetWet()
    {
        AllowInput(false);
        PlayMotherComment();
        Data.Cat->PlayLooped(AnimationCat::Afraid);
        _recovery.Kill();
        _recovery = Delay(this, SoakedSeconds, [this] { AllowInput(true); });
    }

    void FingerHelp() override
    {
        std::vector<int> zones = SafeZones();
        // The zone that the cloud is leaving is safe too, but it does not look so.
        if (zones.size() > 1)
            std::erase(zones, ZoneOf(_cloud->GetX()));
        if (zones.empty())
            return;
        // Sparkles on the dry spot say that something good waits there, where bare grass alone would not.
        const Vec2 dry = CatPlaceIn(foundation::Feature::Some(zones)) + FingerAboveFeet;
        ShowFingerAtPoint(dry);
        PlayShortParticlesAtPoint(dry);
    }

    std::vector<int> SafeZones() const
    {
        // The cat can dash past a near cloud, but would meet a far one on the way.
        const float toCloud = _cloud->GetX() - Data.Cat->GetNode()->Position().x;
        const bool isCloudFar = std::abs(toCloud) - NearCloudSlack > _zoneWidth;
        std::vector<int> zones;
        for (int zone = 0; zone < _zonesCount; ++zone) {
            const bool isTowardsCloud = (zone > _currentCatZone) == (toCloud >= 0);
            if (zone != _currentCatZone && !(isCloudFar && isTowardsCloud))
                zones.push_back(zone);
        }
        return zones;
    }

    int ZoneOf(float x) const { return static_cast<int>((x - _leftBorder) / _zoneWidth); }
    float CentreOf(int zone) const { return _leftBorder + _zoneWidth * (static_cast<float>(zone) + 0.5f); }
    Vec2 CatPlaceIn(int zone) const { return {CentreOf(zone), Data.Cat->GetNode()->Position().y}; }

    RainCloud* _cloud = nullptr;
    int _zonesCount = 3;

    int _currentCatZone = 0;
    float _leftBorder = 0;
    float _zoneWidth = 0;
    bool _isCatRunning = false;
    /// Gives the input back after a soaking. There is only ever one, so none can fire in the middle of a later run.
    Tween _recovery;

    FIELDS(MiniGame, Required(_cloud), _zonesCount)
};

REGISTER_TYPE(RainCloud);
REGISTER_TYPE(RainGame);

} // namespace content::cat
