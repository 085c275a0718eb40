/*
 * Runs a steering game in which the world moves and the jellyfish stays at one x: each frame the
 * parallax shifts left by the current speed, while obstacles are spawned past the right edge of
 * the view and head for a bound past the left one. The game hands its skeleton to the driven
 * object at the start, and gives it back to its former parent shortly after the win. A collision
 * runs through the driven object, which plays its reaction and later recovers; the game listens to
 * both moments and scales the speeds of water, obstacles and jellyfish together. Input, collisions
 * and spawning open only after the spoken introduction, and the win closes them again.
 */
#pragma once

#include "content/cast/jellyfish.h"
#include "content/sea/jellyfish/audio_names.h"
#include "engine/core/time.h"
#include "minigame/mini_game.h"
#include "templates/avoid_obstacles/avoid_obstacles_game.h"
#include "toolkit/parallax/parallax.h"

namespace content::jellyfish {

using namespace minigame;

/// The jellyfish that the child leads through the water. It leans the way it goes, and shivers when cold water
/// touches it; on the first touch, and then now and then, it says so.
class DrivenJellyfish : public templates::AvoidingObject {
public:
    // Takes over a skeleton from elsewhere in the scene. Its local position, scale and rotation
    // are all overwritten, so only _animatorOffset decides where it sits on this object. The voice
    // may be null; the spoken reaction then plays silently.
    void SetAnimator(SkeletonRenderer* animator, AudioSource* voice)
    {
        if (_bubblesParticle) {
            _bubblesParticle->Clear();
            _bubblesParticle->Play();
        }
        // Stopped before the pose is set, since a tween still running on the node could write over
        // it.
        KillTweens(animator->GetNode());
        animator->GetNode()->SetParent(GetNode(), Keep::LocalPose);
        animator->GetNode()->SetLocalPosition(Vec3(_animatorOffset, 0));
        animator->GetNode()->SetLocalScale(1);
        animator->GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
        _animator = animator;
        _voiceSource = voice;
    }

private:
    void OnCreate() override
    {
        AvoidingObject::OnCreate();
        // One short of the threshold, so that the very first touch speaks. With 3 the count starts
        // at 2, the first touch makes it 3 and resets it to 0, and the next two touches only
        // shiver.
        _receivedObstacles = _receiveObstaclesToTalk - 1;
    }

    // The levelling routine and MoveTo both turn the same body, so the routine must stop before a
    // drag steers it.
    void StartDrag() override { _stabilizeRotation.Stop(); }
    void StopDrag() override { _stabilizeRotation = StartRoutine(Stabilize()); }

    void MoveTo(Vec2 targetPosition) override
    {
        // A target at exactly the present height counts as down.
        const float tilt = targetPosition.y > GetNode()->Position().y ? _moveUpRotationZ : _moveDownRotationZ;
        // The step grows with the frame time: at speed 3.5, a frame of 0.02 seconds gives a factor
        // of 0.07.
        Rb->MoveRotation(LerpAngle(Angle(), tilt, _movingRotationSpeed * Time::Delta()));
        AvoidingObject::MoveTo(targetPosition);
    }

    float Angle() const { return GetNode()->Angle(); }

    Routine Stabilize()
    {
        while (std::abs(Mod360(_idleRotationZ) - Mod360(Angle())) > 0.5f) {
            Rb->MoveRotation(LerpAngle(Angle(), _idleRotationZ, _stabilizationRotationSpeed * Time::Delta()));
            co_await NextFrame();
        }
    }

    // Floor rounds down, so negative angles wrap upward: for -12 it gives -1, and the result is
    // -12 + 360 = 348.
    static float Mod360(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

    void CollideWithObstacle(templates::Obstacle* obstacle) override
    {
        AvoidingObject::CollideWithObstacle(obstacle);
        obstacle->SetInteractive(false);
        ++_receivedObstacles;
        SetInteractive(false);
        // Copied into the delayed callbacks below, because they run after this method has
        // returned. Until it runs, the jellyfish stays non-interactive.
        const auto recover = [this] {
            RestoreFromCollision();
            SetInteractive(true);
        };
        // With no skeleton there is no reaction to wait for, so recovery is immediate and the
        // count is not reset.
        if (!_animator)
            return recover();
        if (_receivedObstacles < _receiveObstaclesToTalk) {
            LoopAnimation(_animator, AnimationJellyfish::Cold);
            Delay(this, _reactionDuration, [this, recover] {
                LoopAnimation(_animator, AnimationJellyfish::Swim);
                recover();
            });
            return;
        }
        _receivedObstacles = 0;
        LoopAnimation(_animator, AnimationJellyfish::Cold_Talk);
        if (_voiceSource && _obstacleReactionSpeech)
            _voiceSource->PlayClip(_obstacleReactionSpeech);
        // The clip's length sets the wait even when there is no voice to play it; without a clip
        // the usual reaction time serves.
        const float seconds = _obstacleReactionSpeech ? _obstacleReactionSpeech->Length() : _reactionDuration;
        Delay(this, seconds, [this, recover] {
            LoopAnimation(_animator, AnimationJellyfish::Swim);
            recover();
        });
    }

    Vec2 _animatorOffset{0};
    ParticleSystem* _bubblesParticle = nullptr;
    float _movingRotationSpeed = 3.5f;
    float _stabilizationRotationSpeed = 2;
    float _moveDownRotationZ = -12;
    float _moveUpRotationZ = 12;
    float _idleRotationZ = 0;
    AudioClip* _obstacleReactionSpeech = nullptr;
    /// The complaint comes on every so-many-th touch.
    int _receiveObstaclesToTalk = 3;
    float _reactionDuration = 2;
    int _receivedObstacles = 0;
    SkeletonRenderer* _animator = nullptr;
    AudioSource* _voiceSource = nullptr;
    // Kept from StopDrag so that the next StartDrag can stop the routine.
    RoutineHandle _stabilizeRotation;

    FIELDS(AvoidingObject, _animatorOffset, _bubblesParticle, _movingRotationSpeed, _stabilizationRotationSpeed,
           _moveDownRotationZ, _moveUpRotationZ, _idleRotationZ, _obstacleReactionSpeech, _receiveObstaclesToTalk,
           _reactionDuration)
};

REGISTER_TYPE(DrivenJellyfish);

struct DriveJellyfishInWaterGameGameData {};

/// The jellyfish swims on while the water flows by, and the child leads it up and down round the cold water that
/// comes the other way, for a while from the first steer.
class DriveJellyfishInWater : public templates::AvoidObstaclesMiniGame<DriveJellyfishInWaterGameGameData> {
private:
    /// From the win to the end, while the jellyfish swims on.
    static constexpr float WinSeconds = 2;

    void OnStartScenario() override
    {
        BaseInput.IsLock = true;
        _playedTime = 0;
        Speed = _maxParallaxSpeed;
        // Read before SetAnimator changes the parent; afterwards it would name the jellyfish's own
        // node, and the skeleton could not be given back.
        _defaultAnimatorParent = _jellyfishAnimator->GetNode()->Parent();
        _jellyfish->SetAnimator(_jellyfishAnimator, VoiceSource());
        _jellyfish->GetNode()->SetPosition(Vec2(_jellyfishStartPoint->Position()));
        _parallax->SetCameraSettings(CommonData->Camera);
        AvoidObstaclesMiniGame::OnStartScenario();
        _dumped = _jellyfish->OnCollideWithObstacle.Add(this, [this] { DumpSpeed(); });
        _restored = _jellyfish->OnRestoreFromCollision.Add(this, [this] { RestoreSpeed(); });
        CurrentTaskSound = ClipOf(AudioNames::MOM_26);
        After(1, [this] {
            Say(AudioNames::MOM_25, [this] {
                // The first obstacle comes in at the jellyfish's own height, straight towards it.
                // This needs _spawnObstaclesBound, so SetSpawnPositions must have run by now.
                ForceSpawnObstacle({_spawnObstaclesBound, _jellyfish->GetNode()->Position().y, 0});
                Say(AudioNames::MOM_26, [this] {
                    FingerHelp();
                    BaseInput.IsLock = false;
                    _jellyfish->SetAllowReceivingObstacles(true);
                    IsSpawnAllowed = true;
                });
            });
        });
    }

    void SetSpawnPositions() override
    {
        const Camera* camera = CommonData->Camera;
        const float x = camera->GetNode()->Position().x;
        const float halfWidth = camera->ViewBounds().Size().x / 2;
        // One offset serves both sides. With the camera at x 0, a view 20 wide and an offset of 2,
        // obstacles start at 12 and end at -12, both outside the view.
        _destroyObstaclesBound = x - halfWidth - _destroyObstaclesOffset;
        _spawnObstaclesBound = x + halfWidth + _destroyObstaclesOffset;
        PointsProvider = std::make_unique<templates::HorizontalSpawnPointsProvider>(
            camera, _spawnCellSize, _spawnObstaclesBound, _topScreenSpawnOffset, _bottomScreenSpawnOffset);
        const float y = camera->GetNode()->Position().y;
        ObstaclesMover = std::make_unique<templates::HorizontalObstaclesMover<templates::Obstacle>>(
            Vec2(_spawnObstaclesBound, y), Vec2(_destroyObstaclesBound, y));
    }

    void SetAvoidingBounds() override
    {
        const Camera* camera = CommonData->Camera;
        // Equal bounds pin x to the start point, leaving only vertical steering.
        MinAvoidingBoundX = MaxAvoidingBoundX = _jellyfishStartPoint->Position().x;
        // Size() counts as half the view's height: with the camera at y 0, a size of 5 and an
        // offset of 2, the range is -3 to 3. The offset must stay below the size, or the minimum
        // passes the maximum.
        MinAvoidingBoundY = camera->GetNode()->Position().y - camera->Size() + _jellyfishScreenOffset;
        MaxAvoidingBoundY = camera->GetNode()->Position().y + camera->Size() - _jellyfishScreenOffset;
    }

    void OnFrame() override
    {
        // The swim lasts its time from the child's first steer.
        if (!BaseInput.IsLock && !HasEnded() && HasSteered()) {
            _playedTime += Time::Delta();
            if (_gameDuration <= _playedTime)
                Win();
        }
        // Outside the condition above, so the water also flows during the introduction and after
        // the win.
        _parallax->MoveParallax({-Speed * Time::Delta(), 0, 0});
        AvoidObstaclesMiniGame::OnFrame();
    }

    void DumpSpeed()
    {
        Speed *= _dumpMultiplier;
        ObstaclesMover->ChangeSpeed(_dumpMultiplier);
        _jellyfish->MultiplySpeed(_dumpMultiplier);
    }

    void RestoreSpeed()
    {
        // Dividing by the present speed undoes whatever DumpSpeed has built up: 3 doubled to 6
        // gives 0.5, and doubled twice to 12 gives 0.25. Neither _maxParallaxSpeed nor
        // _dumpMultiplier may be zero, as Speed is the divisor.
        const float factor = _maxParallaxSpeed / Speed;
        Speed = _maxParallaxSpeed;
        ObstaclesMover->ChangeSpeed(factor);
        _jellyfish->MultiplySpeed(factor);
    }

    void Win()
    {
        BaseInput.IsLock = true;
        _jellyfish->SetAllowReceivingObstacles(false);
        IsSpawnAllowed = false;
        // With both handlers gone, a recovery still pending at the win no longer changes the
        // speeds.
        _jellyfish->OnCollideWithObstacle.Remove(_dumped);
        _jellyfish->OnRestoreFromCollision.Remove(_restored);
        End({.RunsOn = true, .LastPart = [this](float, Action over) {
                 After(WinSeconds, [this, over] {
                     // The world pose is kept so that the skeleton does not jump on screen when it
                     // changes parent, and this is done before the end is reported through over.
                     _jellyfishAnimator->GetNode()->SetParent(_defaultAnimatorParent, Keep::WorldPose);
                     over();
                 });
             }});
    }

    /// Seconds of play that win.
    float _gameDuration = 30;
    float _playedTime = 0;
    /// How far from the top and the bottom of the view the jellyfish stays.
    float _jellyfishScreenOffset = 2;
    DrivenJellyfish* _jellyfish = nullptr;
    SkeletonRenderer* _jellyfishAnimator = nullptr;
    Node* _jellyfishStartPoint = nullptr;
    Node* _defaultAnimatorParent = nullptr;
    toolkit::Parallax* _parallax = nullptr;
    float _maxParallaxSpeed = 3;
    /// The world goes this much faster while the jellyfish shivers.
    float _dumpMultiplier = 2;
    float _destroyObstaclesOffset = 2;
    float _topScreenSpawnOffset = 1.5f;
    float _bottomScreenSpawnOffset = 1.5f;
    float _spawnCellSize = 2.5f;
    float _destroyObstaclesBound = 0;
    float _spawnObstaclesBound = 0;
    Subscription _dumped = Subscription::None;
    Subscription _restored = Subscription::None;

    FIELDS(AvoidObstaclesMiniGame, _gameDuration, _jellyfishScreenOffset, Required(_jellyfish),
           Required(_jellyfishAnimator), Required(_jellyfishStartPoint), Required(_parallax), _maxParallaxSpeed,
           _dumpMultiplier, _destroyObstaclesOffset, _topScreenSpawnOffset, _bottomScreenSpawnOffset, _spawnCellSize)
};

REGISTER_TYPE(DriveJellyfishInWater);

} // namespace content::jellyfish
