#include "content/farm/cat/rain_game.h"

#include "content/cast/cat.h"
#include "foundation/feature.h"

namespace content::cat {
namespace {

constexpr float CloudArrivalDistance = 0.1f;
/// A cloud over the middle of the next zone still counts as near.
constexpr float NearCloudSlack = 0.2f;
constexpr float CatRunSpeed = 4;
constexpr float CatNormalSpeed = 3;
constexpr float DryRestSeconds = 3;
constexpr float SoakedSeconds = 1;
/// The hand hangs below its tip, and the cat's feet are near the edge of the view.
constexpr Vec2 FingerAboveFeet{0, 1.1f};

} // namespace

REGISTER_TYPE(RainCloud);
REGISTER_TYPE(RainGame);

void RainCloud::OnFrame()
{
    const bool hasArrived = std::abs(GetX() - TargetPosition) <= CloudArrivalDistance;
    if (hasArrived != _isPouring)
        SetPouring(hasArrived);
    else if (!hasArrived)
        PlaceAt(MoveTowards(GetX(), TargetPosition, _cloudSpeed * Time::Delta()));
}

void RainCloud::SetPouring(bool pouring)
{
    _isPouring = pouring;
    _rain->Rate = static_cast<float>(pouring ? _reactionRainRate : _defaultRainRate);
    if (!pouring)
        return _thunder->Stop();
    _thunder->Play();
    ZoneDestinated.Raise();
}

void RainGame::OnInitialize()
{
    const float viewWidth = CommonData->Camera->ViewSize().x;
    _leftBorder = Data.CameraPosition.x - viewWidth / 2;
    _zoneWidth = viewWidth / static_cast<float>(_zonesCount);
    _cloud->PlaceAt(CentreOf(_zonesCount - 1));
    _cloud->SetEnabled(false);
}

void RainGame::OnInitializeHelpers()
{
    RegisterHints({.Finger = 9, .TaskSound = 7, .Restart = 9}, {.Finger = 7, .TaskSound = 5, .Restart = 7});
}

void RainGame::OnStartScenario()
{
    _ui.Show(_movesCount, MaxMoveCount);
    _cloud->ZoneDestinated.Add(this, &RainGame::OnCloudArrived);
    TapGame::OnStartScenario();
    _currentCatZone = ZoneOf(Data.Cat->GetNode()->Position().x);
    _cloud->TargetPosition = CentreOf(_currentCatZone);
    _cloud->SetEnabled(true);
    FingerHelp();
}

void RainGame::OnTap(const FingerHit& hit)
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

void RainGame::OnCloudArrived()
{
    // A cat that is still running towards the cloud gets wet when it arrives.
    if (!_isCatRunning && ZoneOf(_cloud->GetX()) == _currentCatZone)
        GetWet();
}

void RainGame::RunTo(int zone, Action onArrival)
{
    AllowInput(false);
    _isCatRunning = true;
    Data.Cat->SetSkeletonScaleX(Sign(static_cast<float>(_currentCatZone - zone)));
    _currentCatZone = zone;
    const SkeletonMoveScenarioData run{.Target = Data.Cat,
                                       .Point = WithZ(CatPlaceIn(zone)),
                                       .StartAnimation = AnimationCat::Run,
                                       .EndAnimation = AnimationCat::Idle,
                                       .Speed = CatRunSpeed,
                                       .NormalSpeed = CatNormalSpeed,
                                       .WaitForEnd = true};
    Make<SkeletonMoveScenario>(run)->StartScenario([this, onArrival = std::move(onArrival)] {
        _isCatRunning = false;
        onArrival();
    });
}

void RainGame::StayDry()
{
    MisTapHelpInvoker.Reset();
    _ui.UpdateView(++_movesCount, MaxMoveCount);
    Delay(this, DryRestSeconds, [this] {
        if (_movesCount == MaxMoveCount)
            return SayGoodbye();
        AllowInput(true);
        _cloud->TargetPosition = CentreOf(_currentCatZone);
    });
}

void RainGame::GetWet()
{
    AllowInput(false);
    PlayMotherComment();
    Data.Cat->PlayLooped(AnimationCat::Afraid);
    _recovery.Kill();
    _recovery = Delay(this, SoakedSeconds, [this] { AllowInput(true); });
}

void RainGame::SayGoodbye()
{
    EndPlay();
    _ui.Enable(false);
    _cloud->ZoneDestinated.RemoveAll(this);
    PlayWinParticles();
    Say(Data.Cat, AudioNames::CAT_RIDER_CAT_5, AnimationCat::Idle_Talk, AnimationCat::Idle, [this] { GameOver(); });
}

void RainGame::FingerHelp()
{
    std::vector<int> zones = SafeZones();
    // The zone that the cloud is leaving is safe too, but it does not look so.
    if (zones.size() > 1)
        std::erase(zones, ZoneOf(_cloud->GetX()));
    if (zones.empty())
        return;
    // Sparkles on the dry spot say that something good waits there, where bare grass alone would not.
    const Vec2 dry = CatPlaceIn(foundation::Feature::Some(zones));
    ShowFingerAtPoint(dry + FingerAboveFeet);
    PlayShortParticlesAtPoint(dry + FingerAboveFeet);
}

std::vector<int> RainGame::SafeZones() const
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

} // namespace content::cat
