/*
 * Runs a game in which pooled clouds drift left over Tumo and dark ones are tapped away. The
 * parallax layer reports each part that comes round again; the part's old clouds go back to the
 * pool and random new ones take its places. _activeClouds lists the clouds taken from the pool,
 * and both the rain check in each frame and the help choose from it. A destroyed cloud leaves its
 * part at once but stays active until its particles are gone. The last cloud needed ends the game
 * with Tumo walking off.
 */
#include "content/weather/rain/blow_clouds.h"

#include "engine/core/time.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/steps/awaited_step.h"

namespace content::rain {

using enum AudioNames;

void Cloud::InitializeItem()
{
    _defaultParent = GetNode()->Parent();
    _defaultScale = GetNode()->LocalScale();
    // A cloud counts as dark only with both particle systems set, so code behind an _isDark check
    // may use either without testing it.
    _isDark = _rainParticle && _destroyParticle;
    GetNode()->SetActive(false);
}

void Cloud::ResetPoolItem()
{
    // A cloud blown away in mid-pulse comes back at its own size, ready to pulse again, and with no rain to stop.
    _rainEnd.Kill();
    _scaleTween.Kill();
    // Tweens are killed before the scale is restored, or a running pulse would write over it. The
    // flags are then reset by hand, since a killed tween cannot be relied on to clear them.
    KillTweens(GetNode());
    GetNode()->SetLocalScale(_defaultScale);
    _isScaleLocked = false;
    _isRaining = false;
    _isDestroyed = false;
    GetNode()->SetParent(_defaultParent, Keep::LocalPose);
    GetNode()->SetLocalPosition(Vec3(0));
    // Destroy switches off the collider and the renderer, so a reused cloud needs both back on.
    _collider->SetEnabled(true);
    _cloudRenderer->SetEnabled(true);
    if (_isDark) {
        _rainParticle->Stop();
        _rainParticle->Clear();
        _rainParticle->SetTime(0);
        _destroyParticle->Stop();
        _destroyParticle->SetTime(0);
    }
    // The source is borrowed from the shared audio, so it is handed back silent, at full volume
    // and with no fade still acting on it.
    if (AudioSource* source = std::exchange(_rainSoundSource, nullptr)) {
        KillTweens(source);
        source->Stop();
        source->SetVolume(1);
    }
}

void Cloud::StartRain(AudioSource* source, AudioClip* clip)
{
    // StopRain leaves _isRaining set and only ResetPoolItem clears it, which is what holds a cloud
    // to one shower per trip.
    if (!_isDark || _isRaining)
        return;
    _rainSoundSource = source;
    source->SetClip(clip);
    source->SetVolume(1);
    source->SetPlaybackTime(0);
    source->Play();
    constexpr float rainSeconds = 3;
    _rainEnd = Delay(this, rainSeconds, [this] { StopRain(); });
    _isRaining = true;
    _rainParticle->Play();
}

void Cloud::StopRain()
{
    _rainEnd.Kill();
    if (_rainParticle)
        _rainParticle->Stop();
    AudioSource* source = _rainSoundSource;
    if (!source)
        return;
    // StopRain can come twice, from the three-second delay and from Destroy; the newer fade
    // replaces the older one.
    KillTweens(source);
    TweenVolume(source, 0, 1).OnComplete([this, source] {
        source->Stop();
        source->SetVolume(1);
        // Forgets the source only if it is still the one being faded, so a source given to the
        // cloud since then is kept.
        if (_rainSoundSource == source)
            _rainSoundSource = nullptr;
    });
}

void Cloud::Destroy()
{
    if (!_isDark)
        return;
    StopRain();
    // Set before the event is raised, so listeners already see the cloud as destroyed.
    _isDestroyed = true;
    KillTweens(GetNode());
    // The layer part drops the cloud from its list on this event. Otherwise a part that came round
    // again would return the cloud to the pool in the middle of its puff.
    OnDestroyed.Raise(this);
    // The collider goes off so that a cloud cannot be tapped and counted twice. The node itself
    // stays active, because the particles and the routine still have to run on it.
    _collider->SetEnabled(false);
    _cloudRenderer->SetEnabled(false);
    _destroyParticle->Play();
    _rainParticle->Stop();
    StartRoutine(WaitParticlesEnd());
}

Routine Cloud::WaitParticlesEnd()
{
    // Waits for the puff to end and for the last raindrops to vanish, as returning earlier would
    // clear them in mid-air.
    while (_destroyParticle->IsPlaying() || _rainParticle->ParticleCount() > 0)
        co_await NextFrame();
    ReturnToPool();
}

void Cloud::Pulse(float value, float duration, int vibrato)
{
    // Pulse and ShakeScale share this lock: whichever starts first runs to its end and the other
    // is ignored meanwhile.
    if (std::exchange(_isScaleLocked, true))
        return;
    _scaleTween =
        PunchScale(GetNode(), Vec3(value), duration, {.Vibrato = vibrato, .Elasticity = 1}).OnComplete([this] {
            _isScaleLocked = false;
        });
}

void Cloud::ShakeScale(float duration, float value, int vibrato)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    CompleteTweens(GetNode());
    // Needs the engine:: prefix, since the member function of the same name hides the free one
    // here.
    _scaleTween =
        engine::ShakeScale(GetNode(), Vec3(value), duration, {.Vibrato = vibrato, .Randomness = 90, .FadeOut = true})
            .OnComplete([this] { _isScaleLocked = false; });
}

void CloudsParallaxLayerPart::Initialize()
{
    ParallaxLayerPart::Initialize();
    _cloudsOnPart.clear();
    _cloudsOnPart.reserve(_cloudsPoints.size());
}

void CloudsParallaxLayerPart::AddCloudToPart(Cloud* cloud)
{
    if (_cloudsOnPart.size() >= _cloudsPoints.size())
        return;
    // The number of clouds present serves as the index of the next place, which works only on a
    // part filled from empty. With three places and the first cloud gone, the count is 2 and would
    // point at the place still held by the third. RefillFieldPart therefore clears the part first.
    Node* point = _cloudsPoints[_cloudsOnPart.size()];
    _cloudsOnPart.push_back(cloud);
    cloud->GetNode()->SetParent(point, Keep::LocalPose);
    cloud->GetNode()->SetLocalPosition(Vec3(0, Random::Range(-_cloudsHeightOffset, _cloudsHeightOffset), 0));
    cloud->GetNode()->SetActive(true);
    cloud->OnDestroyed.Add(this, &CloudsParallaxLayerPart::RemoveCloudFromPart);
}

void CloudsParallaxLayerPart::RemoveCloudFromPart(Cloud* cloud)
{
    cloud->OnDestroyed.Remove(this, &CloudsParallaxLayerPart::RemoveCloudFromPart);
    std::erase(_cloudsOnPart, cloud);
}

void CloudsParallaxLayerPart::ClearCloudsOnPart()
{
    // RemoveCloudFromPart erases from this same vector, so the loop takes the front each time
    // instead of iterating.
    while (!_cloudsOnPart.empty()) {
        Cloud* cloud = _cloudsOnPart.front();
        RemoveCloudFromPart(cloud);
        cloud->ReturnToPool();
    }
}

void BlowClouds::OnInitialize()
{
    _activeClouds.reserve(16);
    // Each task fills the pool with a group and adds its key to the list that RefillFieldPart
    // draws from.
    for (const foundation::BasePoolTask& task : _cloudsPoolTasks) {
        _pool->AddGroupToPool(task);
        _cloudsSpawnKeys.Add(task.ItemKey());
    }
    Moves.Needed = _targetBlownCloudsCount;
}

void BlowClouds::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&BlowClouds::OnFingerDownHandler);
    InitializeParallax();
    _isMovingAllowed = true;
    Moves.Hide();
    StartRoutine(Introduce());
}

Routine BlowClouds::Introduce()
{
    co_await Seconds(1);
    co_await Saying(RAIN_MOM_20);
    BaseInput.IsLock = false;
    // Rain waits for the spoken task as the touches do, so no cloud rains before the child can
    // act.
    _isRainAllowed = true;
    Moves.Show();
}

void BlowClouds::InitializeParallax()
{
    const Rect view = CommonData->Camera->ViewBounds();
    _leftScreenBound = view.Min.x;
    _rightScreenBound = view.Max.x;
    _parallax->SetCameraSettings(CommonData->Camera);
    _parallax->Initialize();
    _cloudsLayer->OnPartSwitched.Add(this, &BlowClouds::RefillFieldPart);
    // The first fill is done by hand; from then on the event refills a part when it is switched.
    for (toolkit::ParallaxLayerPart* part : _cloudsLayer->Parts())
        RefillFieldPart(part);
    _currentParallaxSpeed = _minParallaxSpeed;
}

void BlowClouds::OnFrame()
{
    // The sky drifts from the start, before the task is said.
    if (ReadTouches() && IdleClockRuns())
        TimeHelpInvoker.Update();
    // The step is scaled by the frame time, so the pace does not depend on the frame rate: speed
    // 1.5 over 0.02 seconds moves the sky 0.03 to the left.
    if (_isMovingAllowed)
        _parallax->MoveParallax(Vec3(-_currentParallaxSpeed * Time::Delta(), 0, 0));
    if (_isRainAllowed)
        CheckRain();
}

void BlowClouds::RefillFieldPart(toolkit::ParallaxLayerPart* layerPart)
{
    auto* part = dynamic_cast<CloudsParallaxLayerPart*>(layerPart);
    if (!part)
        return;
    part->ClearCloudsOnPart();
    for (int i = 0; i < part->PartCapacity(); ++i) {
        auto* cloud = _pool->GetObjectFromPool<Cloud>(_cloudsSpawnKeys.Get());
        // With nothing to be had from the pool, the remaining places of this part stay empty until
        // its next round.
        if (!cloud)
            return;
        _activeClouds.push_back(cloud);
        // Subscribed on each take from the pool and removed on each return, so a reused cloud
        // never carries the handler twice.
        cloud->OnReturnToPool.Add(this, &BlowClouds::ResetCloudHandler);
        part->AddCloudToPart(cloud);
    }
}

void BlowClouds::ResetCloudHandler(foundation::IPoolable* item)
{
    item->OnReturnToPool.Remove(this, &BlowClouds::ResetCloudHandler);
    std::erase(_activeClouds, item);
}

void BlowClouds::CheckRain()
{
    const float from = TumoX();
    const float to = _tumoRainBound->Position().x;
    for (Cloud* cloud : _activeClouds) {
        const float x = cloud->GetNode()->Position().x;
        // Rain starts between Tumo and the bound to his right. With Tumo at 0 and the bound at 3,
        // a dark cloud at 2 starts, one at 4 is still too far off and one at -1 has passed him.
        if (!cloud->IsDark() || cloud->IsRaining() || cloud->IsDestroyed() || x > to || x < from)
            continue;
        cloud->StartRain(CommonData->Audio->GetFreeCustomSource(), ClipOf(RAIN_SOUND));
        StartRoutine(TumoReceiveRain(1));
    }
}

Routine BlowClouds::TumoReceiveRain(float delay)
{
    if (IGameScenario* tap = std::exchange(_tapReaction, nullptr))
        tap->TerminateScenario();
    // Set before the delay, so a tap in the second before the water reaches him no longer starts a
    // tap animation that would clash with the laugh.
    _isTumoReceivingWater = true;
    AudioSource* source = CommonData->Audio->GetFreeCustomSource();
    co_await Seconds(delay);
    // Each step is made before it is awaited: a temporary inside an awaited expression is not safe to rely on.
    IGameScenario* laugh = Make<scenario::SkeletonAnimationTalkScenario>(
        scenario::SkeletonAnimationTalkScenarioData{.Character = _tumo,
                                                    .TalkAnimation = AnimationTumo::Idle_Laugh,
                                                    .IdleAnimation = NameOf(AnimationTumo::Idle),
                                                    .Source = source,
                                                    .Clip = ClipOf(RAIN_KID_21),
                                                    .ParentComponent = this,
                                                    .WaitForEnd = true});
    co_await scenario::Perform(laugh);
    IGameScenario* shake = Make<scenario::SkeletonAnimationScenario>(
        scenario::SkeletonAnimationScenarioData{.SkeletonAnimation = _tumo,
                                                .Animation = AnimationTumo::Rain_Water,
                                                .WaitForEnd = true,
                                                .TransitionAnimationName = NameOf(AnimationTumo::Idle)});
    co_await scenario::Perform(shake);
    _isTumoReceivingWater = false;
}

void BlowClouds::TumoTapReaction()
{
    if (_isTumoReceivingWater || scenario::SpineExtensions::GetCurrentMixAnimation(_tumo) == NameOf(AnimationTumo::Tap))
        return;
    _tapReaction = Make<scenario::SkeletonAnimationScenario>(
        scenario::SkeletonAnimationScenarioData{.SkeletonAnimation = _tumo,
                                                .Animation = AnimationTumo::Tap,
                                                .WaitForEnd = true,
                                                .TransitionAnimationName = NameOf(AnimationTumo::Idle)});
    // The callback compares against its own copy, so it clears _tapReaction only while that still
    // refers to this reaction and not to a later one.
    IGameScenario* reaction = _tapReaction;
    reaction->StartScenario([this, reaction] {
        if (_tapReaction == reaction)
            _tapReaction = nullptr;
    });
}

void BlowClouds::OnFingerDownHandler(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    Cloud* cloud = hit.Hit2D.Attached<Cloud>();
    if (!cloud) {
        // Tumo is tested by his own rectangle when no cloud was hit. He reacts, but the tap still
        // counts as a miss.
        if (IsTouched(*_tumoTapRect->GetNode(), hit.Point()))
            TumoTapReaction();
        return MisTap();
    }
    if (!cloud->IsDark()) {
        cloud->ShakeScale(0.4f, 0.4f, 7);
        return MisTap();
    }
    ResetHelpers();
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(hit.Point());
    cloud->Destroy();
    const bool won = Moves.Count();
    // Every second cloud speeds up the sky: with the default five needed, that is after the second
    // and the fourth.
    if (Moves.Done % 2 == 0)
        IncreaseSpeed();
    if (won)
        Win();
}

void BlowClouds::IncreaseSpeed()
{
    const float faster = _currentParallaxSpeed + _changingSpeedDelta;
    // A step that would reach the maximum is dropped, not clamped. With the defaults 1, 0.5 and 2,
    // the first step gives 1.5, and a second from there would give 2 and is skipped.
    if (faster >= _maxParallaxSpeed)
        return;
    _speedUp =
        TweenValue(this, _currentParallaxSpeed, faster, 1, [this](float speed) { _currentParallaxSpeed = speed; });
}

void BlowClouds::Win()
{
    // Keeps Tumo dry during the praise. The sky goes on drifting, as _isMovingAllowed stays set.
    _isRainAllowed = false;
    BaseInput.IsLock = true;
    StopListening();
    End({.LastPart = [this](float praise, Action over) { StartRoutine(WalkOff(praise, std::move(over))); }});
}

Routine BlowClouds::WalkOff(float praise, Action over)
{
    co_await Seconds(praise);
    const float walkSeconds = 2;
    const Vec2 from = _tumo->GetNode()->Position();
    // The speed is derived from the distance so that the walk takes two seconds: 6 units give 3 a
    // second. The game is reported over after 1.5 seconds, while he is still walking.
    const float speed = glm::distance(from, Vec2(_endWalkTarget->Position())) / walkSeconds;
    StartRoutine(Walking(_tumo, _endWalkTarget->Position(), AnimationTumo::Walk, NameOf(AnimationTumo::Walk), speed));
    co_await Seconds(1.5f);
    over();
}

std::vector<Cloud*> BlowClouds::GetHelpedClouds() const
{
    std::vector<Cloud*> helped;
    for (Cloud* cloud : _activeClouds) {
        const float x = cloud->GetNode()->Position().x;
        // Only a dark cloud whose centre is strictly inside the view is worth pointing out; one
        // still beyond the edge could not be tapped.
        if (cloud->IsDark() && !cloud->IsDestroyed() && x > _leftScreenBound && x < _rightScreenBound)
            helped.push_back(cloud);
    }
    return helped;
}

void BlowClouds::PulseHelp()
{
    for (Cloud* cloud : GetHelpedClouds())
        cloud->Pulse(0.4f, 0.4f, 4);
}

void BlowClouds::FingerHelp()
{
    const std::vector<Cloud*> helped = GetHelpedClouds();
    // Clouds move left, so one to the right of Tumo is still on its way to him; with none there,
    // no finger is shown.
    const auto cloud =
        std::ranges::find_if(helped, [this](const Cloud* cloud) { return cloud->GetNode()->Position().x > TumoX(); });
    if (cloud == helped.end())
        return;
    _helpedCloud = *cloud;
    _isNeedFingerHelp = true;
    // An earlier follower is stopped first, or two routines would set the finger's position in the
    // same frame.
    _fingerHelper.Stop();
    _fingerHelper = StartRoutine(FingerFollower());
    Finger* finger = CommonData->Finger;
    finger->InitInPoint(_helpedCloud->GetNode()->Position()).OnComplete([this, finger] {
        finger->TapAnimation();
        _fingerEnd = Delay(this, 2, [this, finger] {
            _isNeedFingerHelp = false;
            _fingerHelper.Stop();
            finger->Hide();
        });
    });
}

Routine BlowClouds::FingerFollower()
{
    // The finger drifts along with its cloud.
    while (_isNeedFingerHelp && _helpedCloud && !_helpedCloud->IsDestroyed()) {
        CommonData->Finger->GetNode()->SetPosition(Vec2(_helpedCloud->GetNode()->Position()));
        co_await NextFrame();
    }
}

void BlowClouds::ResetHelpers()
{
    _isNeedFingerHelp = false;
    _fingerHelper.Stop();
    // A hide left over from this help would otherwise take away a finger shown by a later one.
    _fingerEnd.Kill();
    HintedGame::ResetHelpers();
}

REGISTER_TYPE(Cloud);
REGISTER_TYPE(CloudsParallaxLayerPart);
REGISTER_TYPE(BlowClouds);

} // namespace content::rain
