/*
 * Runs a street where the child lights the dark lamps while cars drive by. _darkPosts points at
 * the lamps still to light: setup fills it, each right touch removes one, and the game can end
 * once it is empty. Cars and routes are lent out through their IsEmployed flags, which a ride sets
 * at its start and clears on arrival. The lists of lamps, cars and routes must not be resized
 * during play, as pointers and references to their elements are kept.
 */
#include "content/sky/night/light_on_posts.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace content::night {

using foundation::Feature;

namespace {

// Shared by both ways of turning on, so lamps lit at the start look the same as those the child
// lights.
constexpr float LitAlpha = 0.7f;
constexpr float LightUpSeconds = 1;
constexpr float LampsSecondsAfterTheLast = 2;

} // namespace

void StreetLamp::Initialize() const
{
    Light->SetColor(Light->GetColor().WithAlpha(0));
}

void StreetLamp::TurnOn(bool useTween) const
{
    if (useTween)
        TweenFade(Light, LitAlpha, LightUpSeconds).SetEase(Ease::Linear);
    else
        Light->SetColor(Light->GetColor().WithAlpha(LitAlpha));
}

void StreetLamp::Pulse(float value, float duration)
{
    // The exchange takes the lock and tells whether it was already held. A second punch would
    // measure the head in mid-swing, as its size comes from the current scale.
    if (std::exchange(_isScaleLocked, true))
        return;
    // The lock is released on kill and not on completion, so a punch cut short doesn't leave the
    // lamp locked.
    PunchScale(Head, Head->LocalScale() * value, duration, {.Vibrato = 4, .Elasticity = 1}).OnKill([this] {
        _isScaleLocked = false;
    });
}

void RidingCar::SetSkin(const std::string& skin) const
{
    SkeletonRenderer* skeleton = Car->Animator();
    skeleton->SetSkin(skin);
    skeleton->ResetSlots();
    // Resetting the slots restores the skeleton's own attachments, so the shadow is put back after
    // that and before the pose is applied.
    ShadowAttachment->Reapply();
    skeleton->ApplyPose();
}

void RidingCar::RideRoute(CarRoute& route)
{
    // A delayed fade left from an earlier ride could otherwise silence the engine in the middle of
    // this one.
    KillTweens(EngineSource);
    IsEmployed = true;
    route.IsEmployed = true;
    Node* car = Car->GetNode();
    car->SetPosition(route.StartPoint->Position());
    // Out on the road only while it drives: where it waits, a wide window of the street or of the yard beside it would
    // show it.
    car->SetActive(true);
    const Vec3 end = route.EndPoint->Position();
    const float seconds = glm::distance(Vec2(car->Position()), Vec2(end)) / Speed;
    Car->MoveTo(end, Speed, true).SetEase(Ease::Linear).OnComplete([this, &route, car] {
        car->SetActive(false);
        IsEmployed = false;
        route.IsEmployed = false;
    });
    EngineSource->SetVolume(0);
    EngineSource->Play();
    TweenVolume(EngineSource, EngineVolume, 0.3f * seconds);
    // The sound rises over the first 30% of the ride, holds, and falls over the last 30%. For 20
    // units at speed 4 the ride takes 5 s: full volume at 1.5 s, falling from 3.5 s to silence at
    // 5 s.
    TweenVolume(EngineSource, 0, 0.3f * seconds).SetDelay(0.7f * seconds).OnComplete([this] { EngineSource->Stop(); });
}

void RidingCar::StopEngine() const
{
    // The rise and the delayed fall of the ride are dropped first, or they would pull the volume
    // against this fade. The car itself drives on.
    KillTweens(EngineSource);
    TweenVolume(EngineSource, 0, 0.5f);
}

void LightOnPosts::CheckFields() const
{
    MiniGame::CheckFields();
    if (_targetLightsCount < 1 || _targetLightsCount > static_cast<int>(_availablePosts.size()))
        throw ContentError("the lamps' game lights between one and every lamp of the street");
    // Every lamp lit is counted aloud, and the end waits for the last number.
    if (static_cast<int>(_counterClips.size()) < _targetLightsCount)
        throw ContentError("the lamps' game needs a spoken number for each lamp to light");
    if (_minCarSpawnDelta <= 0 || _maxCarSpawnDelta < _minCarSpawnDelta)
        throw ContentError("the pause between two cars must be positive");
}

void LightOnPosts::OnInitialize()
{
    Moves.Needed = _targetLightsCount;
    Moves.Done = 0;
    _currentCarSpawnDelta = engine::Random::Range(_minCarSpawnDelta, _maxCarSpawnDelta);
    _randomizedCarsSkins = foundation::RandomList<std::string>(_availableSkins);
    // The timer starts somewhere inside the first pause, so the first car needn't wait all of it:
    // with a pause of 6 s and a start at 4, it is due after 2 s.
    _carSpawnTimer = engine::Random::Range(0.0f, _currentCarSpawnDelta);
    _darkPosts.clear();
    for (StreetLamp& post : _availablePosts)
        _darkPosts.push_back(&post);
    Feature::Shuffle(_darkPosts);
    // The surplus is lit from the front of the shuffled list, so which lamps start lit is random.
    // With ten lamps and six to light, four are lit at once and six stay dark.
    while (static_cast<int>(_darkPosts.size()) > _targetLightsCount) {
        _darkPosts.front()->TurnOn(false);
        _darkPosts.erase(_darkPosts.begin());
    }
    for (const StreetLamp* post : _darkPosts)
        post->Initialize();
}

void LightOnPosts::OnStartScenario()
{
    ListenTo(&LightOnPosts::OnFingerDown);
}

void LightOnPosts::OnFrame()
{
    MiniGame::OnFrame();
    if (!HasEnded())
        RoadLifespan();
}

void LightOnPosts::RoadLifespan()
{
    _carSpawnTimer += Time::Delta();
    if (_carSpawnTimer < _currentCarSpawnDelta)
        return;
    // The pause starts over before anything free is looked for, so when every car or every route
    // is taken, this turn is skipped and a whole new pause begins.
    _carSpawnTimer = 0;
    _currentCarSpawnDelta = engine::Random::Range(_minCarSpawnDelta, _maxCarSpawnDelta);
    std::vector<RidingCar*> cars;
    for (RidingCar& car : _cars) {
        if (!car.IsEmployed)
            cars.push_back(&car);
    }
    std::vector<CarRoute*> routes;
    for (CarRoute& route : _carsRoutes) {
        if (!route.IsEmployed)
            routes.push_back(&route);
    }
    if (cars.empty() || routes.empty())
        return;
    RidingCar* car = Feature::Some(cars);
    car->RideRoute(*Feature::Some(routes));
    car->SetSkin(_randomizedCarsSkins.Get());
}

void LightOnPosts::OnFingerDown(const FingerHit& hit)
{
    const Vec2 point = hit.Point();
    // Only dark lamps are searched, so touching a lit one is a wrong move.
    StreetLamp* post = TouchedAmong(point, _darkPosts, [](const StreetLamp* lamp) { return lamp->Post; });
    if (!post)
        return MisTap();
    ResetHelpers();
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(point);
    post->TurnOn(true);
    // Moves.Done is read before Moves.Count raises it, so the third lamp takes clip 2. CheckFields
    // guarantees a clip for each lamp to light, which keeps the index in range.
    Speak(_counterClips.at(Moves.Done), [this] { CheckAllLit(); });
    std::erase(_darkPosts, post);
    Moves.Count();
    // Touches are shut off with the last lamp, while the end itself still waits for its number to
    // be spoken.
    if (_darkPosts.empty())
        BaseInput.IsLock = true;
}

void LightOnPosts::CheckAllLit()
{
    // Counts that overlap may each come here; only the first with every lamp lit ends the game.
    if (HasEnded() || !_darkPosts.empty())
        return;
    StopEngines();
    Moves.FadeOut();
    StopListening();
    End({.Seconds = LampsSecondsAfterTheLast});
}

void LightOnPosts::StopEngines() const
{
    for (const RidingCar& car : _cars)
        car.StopEngine();
}

void LightOnPosts::ParkCars() const
{
    for (const RidingCar& car : _cars) {
        car.StopEngine();
        CompleteTweens(car.Car->GetNode());
        // Hides every car at once, whether riding or waiting, unlike StopEngines, which only fades
        // the sound.
        car.Car->GetNode()->SetActive(false);
    }
}

void LightOnPosts::GameOver()
{
    // Also when the story ends the game before its lamps are lit.
    StopEngines();
    MiniGame::GameOver();
}

void LightOnPosts::PulseHelp()
{
    // All the dark lamps pulse together, each by half its head's scale; one still pulsing ignores
    // the call.
    for (StreetLamp* post : _darkPosts)
        post->Pulse(0.5f, 0.4f);
}

void LightOnPosts::FingerHelp()
{
    // The finger shows the head of a dark lamp, which the child touches; the lamp's own place is the foot of its post.
    if (!_darkPosts.empty())
        ShowFingerAtPoint(Vec2(Feature::Some(_darkPosts)->Head->Position()));
}

REGISTER_TYPE(LightOnPosts);

} // namespace content::night
