/*
 * Runs a ride that opens with a lesson and goes on as a count of passed obstacles. Tutorial keeps
 * the input locked until the arrow is shown; the first change of track then ends the lesson,
 * allows spawning and starts the count from 0. From there OnObstacleSpawned lists what
 * OnRunnerMoved is to announce, and ObstaclePassedHandler ends the ride once Moves is full.
 */
#include "content/farm/horse/avoid_obstacles_on_horse.h"

namespace content::horse {
namespace {

constexpr float SecondsBeforeTheFirstLine = 1;
constexpr float SecondsBeforeTheWarning = 0.7f;
constexpr float CheerSeconds = 2;
constexpr int TutorialTrack = 1;
constexpr int WayRoundTheTutorialObstacle = 0;

} // namespace

REGISTER_TYPE(HorseRider);
REGISTER_TYPE(AvoidObstaclesOnHorse);

void HorseRider::Initialize()
{
    RunningObject::Initialize();
    // Both visuals stay borrowed until ResetRunningObject, so each Take needs its GiveBack.
    _tumo.Take(_tumoAnimator, _tumoAnimatorContainer);
    _horse.Take(_horseAnimator, _horseAnimatorContainer);
}

void HorseRider::CollideWithObstacle()
{
    PlayAnimationOnce(_tumoAnimator, AnimationId(_tumoStopAnimationName, CharacterWithMixer::Tumo),
                      _tumoIdleAnimationName);
    PlayAnimationOnce(_horseAnimator, _horseStopAnimationName, _horseIdleAnimationName);
}

void HorseRider::ResetRunningObject()
{
    _tumo.GiveBack();
    _horse.GiveBack();
}

void HorseRider::Play(const Name& tumo, const Name& horse) const
{
    LoopAnimation(_tumoAnimator, AnimationId(tumo, CharacterWithMixer::Tumo));
    LoopAnimation(_horseAnimator, horse);
}

void AvoidObstaclesOnHorse::OnInitialize()
{
    Moves.Needed = _targetPassedObstacles;
    _passed = ObstaclePassed.Add(this, &AvoidObstaclesOnHorse::ObstaclePassedHandler);
}

void AvoidObstaclesOnHorse::OnStartScenario()
{
    // With the view's right edge at 9 and an offset of 3 the bound is 6: an obstacle at 6.1 waits,
    // one at 6 is announced.
    _obstaclesWarningBound = CommonData->Camera->ViewBounds().Max.x - _warningOffset;
    Runner->Initialize();
    Runner->SetScale(GetScaleForTrack(StartTrack));
    BaseInput.IsLock = true;
    ParallaxRunningRules::OnInitialize();
    ParallaxRunningRules::OnStartScenario();
    IsSpawnAllowed = false;
    CurrentTaskSound = ClipOf(AudioNames::HORSE_20);
    StartRoutine(Tutorial());
}

Routine AvoidObstaclesOnHorse::Tutorial()
{
    co_await Seconds(SecondsBeforeTheFirstLine);
    co_await Saying(AudioNames::MOM_16);
    // Set before the spawn, so that OnObstacleSpawned leaves this obstacle off the list and no
    // second warning is given for it.
    _isTutorialPlaying = true;
    ForceSpawnObstacle(TutorialTrack);
    co_await Seconds(SecondsBeforeTheWarning);
    co_await Saying(AudioNames::MOM_18);
    ShowArrow();
    TaskTrackIndex = WayRoundTheTutorialObstacle;
    BaseInput.IsLock = false;
}

void AvoidObstaclesOnHorse::OnTrackChangingStart()
{
    if (!_isTutorialPlaying)
        return;
    _isTutorialPlaying = false;
    IsSpawnAllowed = true;
    TaskTrackIndex = lanes::None;
    Moves.Done = 0;
}

void AvoidObstaclesOnHorse::OnObstacleSpawned(RunningGameObstacle* obstacle)
{
    if (!_isTutorialPlaying && !HasEnded())
        _activeObstacles.push_back(obstacle);
}

void AvoidObstaclesOnHorse::OnRunnerMoved()
{
    if (_isTutorialPlaying || HasEnded())
        return;
    std::erase_if(_activeObstacles, [this](const RunningGameObstacle* obstacle) {
        if (obstacle->GetNode()->Position().x > _obstaclesWarningBound)
            return false;
        // The warning stands in as the task sound for one playing; the ride's own task is put back
        // afterwards.
        AudioClip* task = std::exchange(CurrentTaskSound, ClipOf(_obstacleWarnings.Get()));
        PlayTaskSound();
        CurrentTaskSound = task;
        return true;
    });
}

void AvoidObstaclesOnHorse::ObstaclePassedHandler()
{
    if (!Moves.Count())
        return;
    BaseInput.IsLock = true;
    SetIsMoving(false);
    // Stop sets both idle animations while the visuals are still borrowed; only then are they
    // given back.
    Runner->Stop();
    Runner->ResetRunningObject();
    ObstaclePassed.Remove(std::exchange(_passed, Subscription::None));
    CelebrateAndEnd(CheerSeconds);
}

} // namespace content::horse
