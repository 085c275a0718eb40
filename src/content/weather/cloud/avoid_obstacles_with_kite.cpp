/*
 * Steers a kite past obstacles while the sky scrolls left, and counts those that pass it.
 * OnStartScenario measures the view, binds the kite's collision events to DumpSpeed and
 * RestoreSpeed, and leaves input locked until Introduce has spoken its lines. From then on OnFrame
 * scrolls the parallax and CheckObstacle counts, until enough passes lead to Win, which undoes
 * what Introduce switched on. Speed, the obstacle mover and the kite's own speed have to change by
 * the same factor, or the sky and the obstacles drift apart.
 */
#include "content/weather/cloud/avoid_obstacles_with_kite.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace content::cloud {

using enum AudioNames;
using templates::Obstacle;

// NameOf turns these into the animation names React plays, so renaming one changes which animation
// is asked for.
ENUM(AnimationKite, Damage, Fly);

void DrivenKite::TurnTowards(float angle, float rate)
{
    // Covers a share of the remaining angle each frame: at rate 3.5 and a 0.02 s frame that is 7%,
    // so 0 towards 12 moves 0.84. The turn slows as it nears its goal.
    Rb->MoveRotation(LerpAngle(GetNode()->Angle(), angle, rate * Time::Delta()));
}

void DrivenKite::MoveTo(Vec2 targetPosition)
{
    // A target at the kite's own height counts as down.
    const bool up = targetPosition.y > GetNode()->Position().y;
    TurnTowards(up ? _moveUpRotationZ : _moveDownRotationZ, _movingRotationSpeed);
    AvoidingObject::MoveTo(targetPosition);
}

void DrivenKite::StartDrag()
{
    // Otherwise the levelling routine would pull against the tilt that MoveTo gives.
    _stabilization.Stop();
}

void DrivenKite::StopDrag()
{
    // Stopping the old routine first keeps two of them from turning the body at once.
    _stabilization.Stop();
    _stabilization = StartRoutine(StabilizeRotation());
}

Routine DrivenKite::StabilizeRotation()
{
    // The eased turn gets close without quite arriving, so the loop ends within half a degree of
    // idle instead of waiting for equality.
    while (std::abs(DeltaAngle(GetNode()->Angle(), _idleRotationZ)) > 0.5f) {
        TurnTowards(_idleRotationZ, _stabilizationRotationSpeed);
        co_await NextFrame();
    }
}

void DrivenKite::CollideWithObstacle(Obstacle* obstacle)
{
    AvoidingObject::CollideWithObstacle(obstacle);
    // Both sides stop being interactive. React gives this back to the kite after
    // _reactionDuration; the obstacle is not switched on again here.
    obstacle->SetInteractive(false);
    SetInteractive(false);
    StartRoutine(React());
}

Routine DrivenKite::React()
{
    _animator->PlayLooped(NameOf(AnimationKite::Damage));
    co_await Seconds(_reactionDuration);
    _animator->PlayLooped(NameOf(AnimationKite::Fly));
    SetInteractive(true);
    RestoreFromCollision();
}

void PlaySoundAbility::Initialize()
{
    _soundSource->Stop();
    // A looping source would stay in IsPlaying, and PlaySound would then skip each later request.
    _soundSource->SetLooping(false);
}

void PlaySoundAbility::PlaySound() const
{
    // A touch while the sound still runs is dropped; it does not restart the clip.
    if (!_soundSource->IsPlaying())
        _soundSource->Play();
}

void PlaySoundAbility::TapReaction()
{
    if (PlayOnTap())
        PlaySound();
}

void PlaySoundAbility::CollisionReaction()
{
    if (PlayOnCollision())
        PlaySound();
}

void ShakeRotation::TapReaction()
{
    if (PlayOnTap())
        PunchRotation();
}

void ShakeRotation::CollisionReaction()
{
    if (PlayOnCollision())
        PunchRotation();
}

void ShakeRotation::PunchRotation()
{
    // exchange returns the old value, so a second punch during the wobble is ignored and cannot
    // start from a tilted rotation. The completion callback opens the lock again.
    if (std::exchange(_isRotationLocked, true))
        return;
    engine::PunchRotation(GetNode(), _punchRotation, _duration, {.Vibrato = _vibrato, .Elasticity = 1})
        .OnComplete([this] { _isRotationLocked = false; });
}

// Works out the bounds that SetSpawnPositions and Win read later. With a view from -10 to 10 and
// an offset of 2, obstacles spawn at 12 and are cleared at -12, and the kite leaves towards 15.
void AvoidObstaclesWithKite::SetViewSettings()
{
    const Camera* camera = CommonData->Camera;
    const Vec2 eye = camera->GetNode()->Position();
    const Rect view = camera->ViewBounds();
    _destroyObstaclesBound = view.Min.x - _destroyObstaclesOffset;
    _spawnObstaclesBound = view.Max.x + _destroyObstaclesOffset;
    _kiteFlyAwayBound = view.Max.x + 5;
    // Height of the lowest sky spawn above the bottom edge of the view: with the eye at 0, a
    // camera size of 5 and the point at -2, this gives 3.
    _bottomScreenSpawnOffset = _minSkyObstaclesHeightPoint->Position().y - (eye.y - camera->Size());
}

void AvoidObstaclesWithKite::OnStartScenario()
{
    BaseInput.IsLock = true;
    Speed = _maxParallaxSpeed;
    _kite->GetNode()->SetPosition(Vec2(_kiteStartPoint->Position()));
    // Must come before SetSpawnPositions runs, since the bounds are still 0 until then.
    SetViewSettings();
    _parallax->SetCameraSettings(CommonData->Camera);
    AvoidObstaclesMiniGame::OnStartScenario();
    _kite->OnCollideWithObstacle.Add(this, &AvoidObstaclesWithKite::DumpSpeed);
    _kite->OnRestoreFromCollision.Add(this, &AvoidObstaclesWithKite::RestoreSpeed);
    Moves.Needed = _targetAvoidedObstacles;
    Moves.Hide();
    CurrentTaskSound = ClipOf(CLOUD_MOM_18);
    StartRoutine(Introduce());
}

Routine AvoidObstaclesWithKite::Introduce()
{
    co_await Seconds(1);
    co_await Saying(CLOUD_MOM_18);
    // One straight ahead of the kite, to show what comes.
    ForceSpawnObstacle(Vec3(_spawnObstaclesBound, _kite->GetNode()->Position().y, 0));
    co_await Saying(CLOUD_MOM_19);
    co_await Saying(CLOUD_MOM_20);
    FingerHelp();
    Moves.Show();
    // Steering, collisions, spawning and counting start together after the spoken lines. Win turns
    // the same four off, so a new switch belongs in both places.
    BaseInput.IsLock = false;
    _kite->SetAllowReceivingObstacles(true);
    IsSpawnAllowed = true;
    _isCheckingObstaclesAllowed = true;
}

void AvoidObstaclesWithKite::SetSpawnPositions()
{
    const Camera* camera = CommonData->Camera;
    const float eye = camera->GetNode()->Position().y;
    PointsProvider = std::make_unique<templates::HorizontalSpawnPointsProvider>(
        camera, _spawnCellSize, _spawnObstaclesBound, _topScreenSpawnOffset, _bottomScreenSpawnOffset);
    ObstaclesMover = std::make_unique<templates::HorizontalObstaclesMover<Obstacle>>(
        Vec2(_spawnObstaclesBound, eye), Vec2(_destroyObstaclesBound, eye), 3);
}

void AvoidObstaclesWithKite::SetAvoidingBounds()
{
    const Camera* camera = CommonData->Camera;
    // Equal limits pin the kite's x to its start point, which leaves it just the vertical way to
    // move.
    MinAvoidingBoundX = MaxAvoidingBoundX = _kiteStartPoint->Position().x;
    MinAvoidingBoundY = _minFlyingHeightPoint->Position().y;
    MaxAvoidingBoundY = camera->GetNode()->Position().y + camera->Size() - _kiteTopScreenOffset;
}

bool AvoidObstaclesWithKite::IsLandKind(const Name& key) const
{
    // Kinds are compared by pool key, not by node. With an empty prefab list every key counts as a
    // sky kind.
    return std::ranges::any_of(_landObstaclesPrefabs,
                               [&key](Node* prefab) { return foundation::PoolKeyOf(prefab) == key; });
}

Vec3 AvoidObstaclesWithKite::GetObstacleSpawnPosition(const Name& spawnedObstacleKey)
{
    // Land kinds share one fixed point on the ground; the rest get a random place from the
    // provider.
    if (IsLandKind(spawnedObstacleKey))
        return _landObstaclesSpawnPoint->Position();
    return PointsProvider->GetRandomSpawnPosition();
}

void AvoidObstaclesWithKite::ForceSpawnObstacle(Vec3 spawnPosition)
{
    // Takes the first kind that is not a land one, because the caller picks a height in the air.
    // Without such a kind, or when the pool gives none, nothing spawns.
    const auto sky = std::ranges::find_if(
        ObstacleTasks, [this](const foundation::BasePoolTask& task) { return !IsLandKind(task.ItemKey()); });
    if (sky == ObstacleTasks.end())
        return;
    if (auto* obstacle = ObstaclesPool->GetObjectFromPool<Obstacle>(sky->ItemKey()))
        InitializeSpawnedObstacle(obstacle, spawnPosition);
}

void AvoidObstaclesWithKite::OnFrame()
{
    // Runs whatever the game flags say, so the sky keeps moving through the introduction and the
    // final flight.
    _parallax->MoveParallax(Vec3(-Speed * Time::Delta(), 0, 0));
    AvoidObstaclesRules::OnFrame();
    if (_isCheckingObstaclesAllowed)
        CheckObstacle();
}

void AvoidObstaclesWithKite::CheckObstacle()
{
    const float x = _kite->GetNode()->Position().x;
    for (Obstacle* obstacle : ActiveObstacles) {
        // An obstacle level with the kite already counts as passed.
        if (obstacle->IsChecked || obstacle->IsDestroyed() || obstacle->GetNode()->Position().x > x)
            continue;
        // Marked even when the pass does not count, so it is not looked at again next frame.
        obstacle->IsChecked = true;
        // The sky goes by whether or not the child plays: what passes counts from the first steer on. Two that pass in
        // one frame make one win.
        if (HasSteered() && Moves.Count())
            return Win();
    }
}

void AvoidObstaclesWithKite::DumpSpeed()
{
    // With the defaults Speed goes from 3 to 6, and the mover and the kite get the same factor of
    // 2.
    Speed *= _dumpMultiplier;
    ObstaclesMover->ChangeSpeed(_dumpMultiplier);
    _kite->MultiplySpeed(_dumpMultiplier);
}

void AvoidObstaclesWithKite::RestoreSpeed()
{
    // Must be taken before Speed is reset. After a hit it is 3 / 6 = 0.5, which cancels the
    // doubling in the mover and the kite, as they take factors and not absolute speeds.
    // _dumpMultiplier must not be 0.
    const float back = _maxParallaxSpeed / Speed;
    Speed = _maxParallaxSpeed;
    ObstaclesMover->ChangeSpeed(back);
    _kite->MultiplySpeed(back);
}

void AvoidObstaclesWithKite::Win()
{
    BaseInput.IsLock = true;
    IsSpawnAllowed = false;
    Moves.Hide();
    _kite->SetAllowReceivingObstacles(false);
    _isCheckingObstaclesAllowed = false;
    _kite->OnCollideWithObstacle.RemoveAll(this);
    _kite->OnRestoreFromCollision.RemoveAll(this);
    // Nothing pulls the kite back while it flies away.
    IsDragging = false;
    _kite->ResetAutoMovement();
    // Starts the levelling routine, so the kite flies off untilted.
    _kite->StopDrag();
    End({.LastPart = [this](float praise, Action over) {
        StartRoutine(WaitingThen(praise, [this] { Say(CLOUD_MOM_21); }));
        // The end is reported when the four-second flight is done, not when the spoken line is.
        TweenMoveX(_kite->GetNode(), _kiteFlyAwayBound, 4).SetEase(Ease::Linear).OnComplete(std::move(over));
    }});
}

REGISTER_TYPE(DrivenKite);
REGISTER_TYPE(PlaySoundAbility);
REGISTER_TYPE(ShakeRotation);
REGISTER_TYPE(AvoidObstaclesWithKite);

} // namespace content::cloud
