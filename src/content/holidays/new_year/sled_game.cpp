/*
 * Runs a sled ride in which things scroll towards a runner that stays at one x, and a tap makes it
 * jump over them or swerve round. In a frame, touches are read first, then the scenery and the
 * things move, the distances decide what a tap may do, and a new thing may be sent in. From a tap
 * until its jump or swerve ends, _isAvoidingObstacle and the input lock are held. Passing the
 * drawn number leads to Win, which clears the way ahead, and then to RideHome, which brings the
 * sled to a stop.
 */
#include "content/holidays/new_year/sled_game.h"

#include "foundation/dev_log.h"
#include "foundation/feature.h"
#include "scenario/companion/tumo_skeleton_extensions.h"

namespace content::new_year {

REGISTER_TYPE(SleighRunner);
REGISTER_TYPE(SledGame);

namespace {

/// Within this of level, the sled counts as level.
constexpr float LevelWithin = 0.5f;

} // namespace

void SleighRunner::SetSortingOrder(int orderToSet)
{
    // Works out one shift from the main renderer and gives it to the whole list, so the layers
    // keep their order among themselves. With an offset of 0, a main renderer at 20 and a wanted
    // order of 40, a renderer at 22 goes to 42.
    ChangeSortingOrder(orderToSet + SortingOrderOffset - _mainRenderer->SortingOrder());
}

void SleighRunner::ChangeSortingOrder(int changedDelta)
{
    for (Renderer* renderer : _renderers)
        renderer->SetSortingOrder(renderer->SortingOrder() + changedDelta);
}

float SleighRunner::Tilt() const
{
    return DeltaAngle(0, _sleigh->LocalAngle());
}

void SleighRunner::SetTilt(float degrees, bool setShadowRotation)
{
    _sleigh->SetLocalAngle(degrees);
    if (setShadowRotation)
        _shadow->SetLocalAngle(degrees);
}

void SleighRunner::UpdateRotationToDirection(float speed, bool setShadowRotation)
{
    // Just the sign of speed counts, so callers can pass a height difference per frame without
    // dividing by time. With _movingRotation at 10, a rise aims at 10 degrees, a fall at -10, and
    // no change at level.
    const float target = speed > 0 ? _movingRotation : speed < 0 ? -_movingRotation : 0;
    SetTilt(LerpAngle(_sleigh->LocalAngle(), target, _rotationSpeed * Time::Delta()), setShadowRotation);
}

void SleighRunner::Jump(float jumpHeight, float jumpDuration, Action onComplete)
{
    // Read before the tween starts, because the second half has to grow the shadow back to this
    // size. A jump of 1 second spends 0.5 on each half.
    const Vec3 shadowSize = _shadow->LocalScale();
    KillTweens(_shadow);
    TweenScale(_shadow, Vec3(0), jumpDuration * 0.5f).OnComplete([this, shadowSize, jumpDuration] {
        TweenScale(_shadow, shadowSize, jumpDuration * 0.5f);
    });
    _lastSleighY = _sleigh->Position().y;
    TweenLocalJump(_sleigh, _sleigh->LocalPosition(), jumpDuration, {.Power = jumpHeight})
        .OnUpdate([this] {
            const float y = _sleigh->Position().y;
            UpdateRotationToDirection(y - std::exchange(_lastSleighY, y), true);
        })
        .OnComplete([this, onComplete = std::move(onComplete)] {
            StartStabilization();
            if (onComplete)
                onComplete();
        });
}

void SleighRunner::MoveTo(float targetPosition, int /*targetSortingOrder*/, float targetScale, Action onComplete,
                          float duration)
{
    // StabilizeRotation and the tween's update both set the tilt and would pull it two ways.
    // Nothing here starts the levelling again: the caller does that once its last leg is over.
    StopStabilization();
    _lastSleighY = _sleigh->Position().y;
    Node* node = GetNode();
    TweenScale(node, NormalScale * targetScale, duration).SetEase(Ease::OutSine);
    TweenMoveY(node, targetPosition, duration)
        .SetEase(Ease::OutSine)
        .OnUpdate([this] {
            const float y = _sleigh->Position().y;
            UpdateRotationToDirection(y - std::exchange(_lastSleighY, y), true);
        })
        .OnComplete(std::move(onComplete));
}

void SleighRunner::StartStabilization()
{
    if (!_stabilization.IsRunning())
        _stabilization = StartRoutine(StabilizeRotation(true));
}

void SleighRunner::StopStabilization()
{
    _stabilization.Stop();
    _stabilization = {};
}

Routine SleighRunner::StabilizeRotation(bool setShadowRotation)
{
    // A step takes a share of what is left, so the angle comes ever nearer to 0 without landing on
    // it, and the loop has to end at LevelWithin. A tilt of up to half a degree may remain.
    while (std::abs(Tilt()) > LevelWithin) {
        SetTilt(LerpAngle(_sleigh->LocalAngle(), 0, _rotationSpeed * Time::Delta()), setShadowRotation);
        co_await NextFrame();
    }
}

void SledGame::CheckFields() const
{
    MiniGame::CheckFields();
    // The upper end is left out of the draw, so it must be above the lower one: 4 and 7 give 4, 5
    // or 6, while 4 and 4 would leave nothing to draw.
    if (_minTargetObstaclesToPass < 1 || _maxTargetObstaclesToPass <= _minTargetObstaclesToPass)
        throw ContentError("the sled needs a range of things to pass, of at least one, the least first");
    if (_stopDistanceToObstacle <= 0 || _minDistanceToObstacle <= _stopDistanceToObstacle)
        throw ContentError("a thing must be near before it is too near");
    if (_movingSpeed <= 0 || _maxObstaclesCount < 1)
        throw ContentError("the sled must move, and something must come");
}

void SledGame::OnInitialize()
{
    _targetPassedObstacles = Random::Range(_minTargetObstaclesToPass, _maxTargetObstaclesToPass);
    Moves.Needed = _targetPassedObstacles;
    InitializeObstaclesPool();
}

void SledGame::InitializeObstaclesPool()
{
    // Without things _obstaclesPool stays null. StartRide tests for that and goes straight to the
    // win, so the game still ends.
    if (_obstacles.empty()) {
        foundation::DevLog::Error("There are no available obstacles");
        return;
    }
    foundation::Feature::Shuffle(_obstacles);
    _obstaclesPool = Make<foundation::PoolFactory>(_obstacles.front()->GetNode(), 0, _obstaclesContainer);
    for (Obstacle* obstacle : _obstacles) {
        obstacle->InitializeItem();
        obstacle->OnReturnToPool.Add(_obstaclesPool, &foundation::PoolFactory::ReturnObject);
        _obstaclesPool->AddObject(obstacle);
    }
}

void SledGame::OnInitializeHelpers()
{
    NameHint("PlayTumoHelper", [this] { PlayTumoHelper(); });
}

void SledGame::OnStartScenario()
{
    _isMoving = false;
    _isSpawnAllowed = false;
    _isAvoidingObstacle = false;
    _obstaclesPassed = 0;
    _obstaclesPassedByJumping = 0;
    _obstaclesPassedByDetour = 0;
    _obstaclesInFrontOfRunner.clear();
    BaseInput.IsLock = false;
    // The count shows once the ride begins.
    if (Moves.Counter)
        Moves.Counter->Enable(false);
    _fingerDown = BaseInput.OnFingerDown.Add(this, &SledGame::OnFingerDownHandler);
    _minJumpTouchHeight = _minJumpTouchPoint->Position().y;
    _maxJumpTouchHeight = _maxJumpTouchPoint->Position().y;
    _spawnTimer = _spawnDelta;
    InitializeViewSettings();
    InitializeTumo();
    TimeHelpInvoker.Reset();
    // The game comes in as an argument, not as a capture: a coroutine keeps its parameters in its
    // own frame, but a capture would live in the lambda object, which is gone after this statement
    // while the routine still has waits ahead.
    StartRoutine([](SledGame* game) -> Routine {
        co_await Seconds(OpeningWait);
        co_await game->Saying(Line(AudioNames::N_Y_MOM_21));
        co_await game->Saying(Line(AudioNames::N_Y_MOM_22));
        game->StartRide();
    }(this));
}

void SledGame::InitializeViewSettings()
{
    const Camera* camera = CommonData->Camera;
    const Vec2 at = camera->GetNode()->Position();
    const float halfWidth = camera->ViewSize().x * 0.5f;
    _destroyObstaclesBound = at.x - halfWidth - _destroyObstaclesOffset;
    _spawnObstaclesBound = at.x + halfWidth + _destroyObstaclesOffset;
    _obstaclesMover = std::make_unique<templates::HorizontalObstaclesMover<Obstacle>>(
        Vec2(_spawnObstaclesBound, at.y), Vec2(_destroyObstaclesBound, at.y), 3);
    _parallax->SetCameraSettings(camera);
}

void SledGame::InitializeTumo()
{
    _tumo = Data.Tumo;
    _tumoStartParent = _tumo->GetNode()->Parent();
    Node* tumo = _tumo->GetNode();
    tumo->SetParent(_runner->TumoContainer(), Keep::LocalPose);
    tumo->SetLocalPosition(Vec3(0));
    tumo->SetLocalAngle(0);
    tumo->SetLocalScale(Vec3(1));
    Node* runner = _runner->GetNode();
    _defaultVerticalPosition = runner->Position().y;
    _defaultLocalScale = runner->LocalScale().x;
    _defaultSortingOrder = _runner->SortingOrder();
    LoopAnimation(_tumo, AnimationTumo::Sit_Sleight_Leg);
}

void SledGame::StartRide()
{
    if (HasEnded())
        return;
    LoopAnimation(_tumo, AnimationTumo::Sit);
    _isMoving = true;
    Moves.Done = 0;
    Moves.Show();
    // The set speed is saved before it is zeroed, because ChangeMovingSpeed works out the later
    // speeds as a share of it.
    _defaultMovingSpeed = _movingSpeed;
    _movingSpeed = 0;
    _sledRideSoundSource->SetVolume(0);
    _sledRideSoundSource->Play();
    if (!_obstaclesPool) {
        // Nothing to ride past.
        _isAvoidingObstacle = true;
        BaseInput.IsLock = true;
        return Win();
    }
    // Spawning waits for full speed: SpawnObstacle binds a thing to the _movingSpeed of that
    // moment, so one sent in during the run-up would be given too low a speed.
    TweenValue(this, 0.0f, _defaultMovingSpeed, SpeedUpSeconds, [this](float speed) {
        ChangeMovingSpeed(speed / _defaultMovingSpeed);
    }).OnComplete([this] { _isSpawnAllowed = true; });
}

void SledGame::ChangeMovingSpeed(float speedFactor)
{
    speedFactor = std::clamp(speedFactor, 0.0f, 1.0f);
    _movingSpeed = _defaultMovingSpeed * speedFactor;
    _sledRideSoundSource->SetVolume(_rideMaxSoundVolume * speedFactor);
}

void SledGame::SetRideSound(bool playing) const
{
    if (playing)
        _sledRideSoundSource->UnPause();
    else
        _sledRideSoundSource->Pause();
}

void SledGame::OnFrame()
{
    // Touches come first, so a tap is judged by the distances that CheckObstacles measured in the
    // frame before.
    ReadTouches();
    if (_isMoving) {
        _parallax->MoveParallax(Vec3(-_movingSpeed * Time::Delta(), 0, 0));
        _obstaclesMover->Update();
    } else if (!BaseInput.IsLock && !HasEnded()) {
        TimeHelpInvoker.Update();
    }
    CheckObstacles();
    SpawnObstacle();
}

void SledGame::CheckObstacles()
{
    _isReadyToJump = false;
    _isReadyToAvoid = false;
    // Goes by index and reads the size afresh each time, because the list can change under it: a
    // passed thing is erased without moving i on, and OnObstaclePassed may call Win, which empties
    // the list and so ends the loop.
    for (size_t i = 0; i < _obstaclesInFrontOfRunner.size();) {
        Obstacle* obstacle = _obstaclesInFrontOfRunner[i];
        const float distance = obstacle->GetNode()->Position().x - RunnerX();
        if (distance < 0) {
            _obstaclesInFrontOfRunner.erase(_obstaclesInFrontOfRunner.begin() + static_cast<std::ptrdiff_t>(i));
            OnObstaclePassed();
            continue;
        }
        // With distances of 5 and 2, a thing 3.5 ahead can be jumped or gone round, and one 1.5
        // ahead stops the sled. During a jump or swerve this is skipped, or the sled would stop
        // beside the thing it is getting past.
        if (!_isAvoidingObstacle && distance < _minDistanceToObstacle) {
            _isReadyToJump = true;
            _isReadyToAvoid = true;
            if (distance < _stopDistanceToObstacle) {
                _isReadyToJump = false;
                // The sled already stands, so the sound, the helpers and Tumo's line aren't set
                // off again in every frame of the wait.
                if (!_isMoving)
                    return;
                _isMoving = false;
                SetRideSound(false);
                ResetHelpers();
                PlayTumoHelper();
            }
        }
        ++i;
    }
}

void SledGame::SpawnObstacle()
{
    // The timer runs on while another condition holds a thing back. It goes back to 0 just when
    // one is really sent in, so if the pool has none free, the next frame tries again.
    _spawnTimer += Time::Delta();
    if (!_isSpawnAllowed || _spawnTimer < _spawnDelta || _obstaclesMover->GetMovedObjectsCount() >= _maxObstaclesCount)
        return;
    auto* obstacle = dynamic_cast<Obstacle*>(_obstaclesPool->GetFreeObject());
    if (!obstacle)
        return;
    _spawnTimer = 0;
    Node* node = obstacle->GetNode();
    node->SetActive(true);
    node->SetPosition(_spawnPoint->Position());
    _obstaclesMover->BindObject(obstacle, _movingSpeed, [this](Obstacle* done) { ResetObstacle(done); });
    _obstaclesInFrontOfRunner.push_back(obstacle);
    obstacle->PrepareObstacle();
}

void SledGame::ResetObstacle(Obstacle* obstacle)
{
    std::erase(_obstaclesInFrontOfRunner, obstacle);
    obstacle->ReturnToPool();
}

void SledGame::OnObstaclePassed()
{
    ++_obstaclesPassed;
    Moves.Done = _obstaclesPassed;
    if (Moves.Counter)
        Moves.Counter->UpdateView(std::min(Moves.Done, Moves.Needed), Moves.Needed);
    // Reaching the number during a jump or swerve doesn't end the ride here: with 4 needed and the
    // fourth passed in mid-air, OnObstacleAvoidEnd calls Win on landing.
    if (_obstaclesPassed < _targetPassedObstacles)
        return;
    _isSpawnAllowed = false;
    // Passed without a jump or a swerve going on: nothing else would end the ride.
    if (!_isAvoidingObstacle && !HasEnded()) {
        _isAvoidingObstacle = true;
        BaseInput.IsLock = true;
        Win();
    }
}

void SledGame::OnFingerDownHandler(const FingerHit& hit)
{
    if (!_isReadyToAvoid || _isAvoidingObstacle || HasEnded())
        return;
    ResetHelpers();
    BaseInput.IsLock = true;
    _isAvoidingObstacle = true;
    const float y = hit.Point().y;
    // Both edges of the band are left out. A sled that has stopped is too near for a jump, so even
    // a tap inside the band then takes it round.
    if (_isReadyToJump && y > _minJumpTouchHeight && y < _maxJumpTouchHeight)
        AvoidObstacleByJump();
    else
        AvoidObstacleByDetour(y);
}

void SledGame::AvoidObstacleByJump()
{
    if (++_obstaclesPassedByJumping == CommentEvery) {
        _obstaclesPassedByJumping = 0;
        PlayAvoidObstacleReaction();
    }
    SetRideSound(false);
    _runner->Jump(_jumpPower, _jumpDuration, [this] { OnObstacleAvoidEnd(); });
}

void SledGame::AvoidObstacleByDetour(float touchPositionY)
{
    if (++_obstaclesPassedByDetour == CommentEvery) {
        _obstaclesPassedByDetour = 0;
        PlayAvoidObstacleReaction();
    }
    _isAvoidingObstacle = true;
    // The swerve may start from a standstill, so motion and sound are switched on again here.
    _isMoving = true;
    SetRideSound(true);
    const bool up = touchPositionY > _runner->GetNode()->Position().y;
    const float laneY = (up ? _topAvoidPoint : _bottomAvoidPoint)->Position().y;
    const float laneScale = up ? _topAvoidScale : _bottomAvoidScale;
    const int laneOrder = up ? _topAvoidSortingOrder : _bottomAvoidSortingOrder;
    const float half = _jumpDuration * 0.5f;
    _runner->SetSortingOrder(laneOrder);
    _runner->StopStabilization();
    // Two legs share the time of one jump: with 1 second, 0.5 out and 0.5 back. The second starts
    // when the first completes, and levelling waits for the end of both, as MoveTo stops it at the
    // start of a leg.
    _runner->MoveTo(
        laneY, laneOrder, laneScale,
        [this, half] {
            _runner->MoveTo(
                _defaultVerticalPosition, _defaultSortingOrder, _defaultLocalScale,
                [this] {
                    _runner->StartStabilization();
                    _runner->SetSortingOrder(_defaultSortingOrder);
                    OnObstacleAvoidEnd();
                },
                half);
        },
        half);
}

void SledGame::OnObstacleAvoidEnd()
{
    SetRideSound(true);
    // On this path _isAvoidingObstacle and the lock stay set, so during the ride home no tap
    // starts a jump and CheckObstacles doesn't stop the sled.
    if (_obstaclesPassed >= _targetPassedObstacles)
        return Win();
    _isAvoidingObstacle = false;
    BaseInput.IsLock = false;
}

void SledGame::ResetHelpers()
{
    HideFinger();
    TimeHelpInvoker.Reset();
}

SledGame::Obstacle* SledGame::GetHelpedObstacle() const
{
    const auto ahead = std::ranges::find_if(_obstaclesInFrontOfRunner, [this](const Obstacle* obstacle) {
        return obstacle->GetNode()->Position().x > RunnerX();
    });
    return ahead == _obstaclesInFrontOfRunner.end() ? nullptr : *ahead;
}

void SledGame::FingerHelp()
{
    if (const Obstacle* obstacle = GetHelpedObstacle())
        ShowFingerAtPoint(obstacle->GetNode()->Position());
}

void SledGame::PlayTumoHelper()
{
    Say(_tumo ? _tumo : Data.Tumo, Line(AudioNames::N_Y_KID_24), AnimationTumo::Sit_Talk, NameOf(AnimationTumo::Sit));
}

void SledGame::PlayAvoidObstacleReaction()
{
    Say(_tumo, Line(AudioNames::N_Y_KID_23), AnimationTumo::Sit_Talk, NameOf(AnimationTumo::Sit));
}

void SledGame::GameOver()
{
    // Also when the story ends it before or in the middle of the ride.
    _sledRideSoundSource->Stop();
    if (_tumo)
        _tumo->GetNode()->SetParent(_tumoStartParent, Keep::WorldPose);
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    MiniGame::GameOver();
}

void SledGame::Win()
{
    // A jump or a swerve can end after the story has stopped the ride: there is no ride home then.
    if (HasEnded())
        return;
    HideFinger();
    // Nothing more is jumped or gone round: what is still ahead of the sled shrinks away where it stands, and the
    // sled rides home past its place.
    for (Obstacle* ahead : std::exchange(_obstaclesInFrontOfRunner, {})) {
        Node* node = ahead->GetNode();
        const Vec3 size = node->LocalScale();
        // The size is put back once the thing has left the mover, because it belongs to a pool and
        // would otherwise stay shrunk to nothing for its next use.
        TweenScale(node, Vec3(0), ClearAheadSeconds).SetEase(Ease::OutQuad).OnComplete([this, ahead, node, size] {
            _obstaclesMover->RemoveObject(ahead);
            node->SetLocalScale(size);
        });
    }
    End({.Closing = AudioNames::N_Y_KID_25,
         .Speaker = _tumo,
         .Talk = AnimationTumo::Sit_Talk,
         .Idle = NameOf(AnimationTumo::Sit),
         .RunsOn = true,
         .LastPart = [this](float, Action over) { StartRoutine(RideHome(std::move(over))); }});
}

Routine SledGame::RideHome(Action over)
{
    // The sled rides on until the last things have gone, and then slows to a stop.
    _isMoving = true;
    // Things behind the sled have to scroll out, and those ahead have to finish shrinking, before
    // the count is 0. The sled must keep moving until then, since OnFrame updates the mover just
    // while _isMoving is set.
    while (_obstaclesMover && _obstaclesMover->GetMovedObjectsCount() > 0)
        co_await NextFrame();
    // Starts from the share the speed has now, so the slowing begins without a jerk; 6 of 6 gives
    // 1. The test keeps a zero out of the division.
    const float from = _defaultMovingSpeed > 0 ? _movingSpeed / _defaultMovingSpeed : 0;
    co_await TweenValue(this, from, 0.0f, SlowDownSeconds, [this](float factor) { ChangeMovingSpeed(factor); });
    _isMoving = false;
    over();
}

} // namespace content::new_year
