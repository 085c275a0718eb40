#pragma once

#include "content/weather/rain/audio_names.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/mini_game.h"
#include "templates/follow_line/follow_line_game.h"
#include "toolkit/effects/poolable_particle.h"
#include "toolkit/parallax/parallax.h"

namespace content::rain {

using namespace minigame;

/// One puddle: the dotted way over it, where Tumo stands before it, where he lands, and where a short jump lands.
struct JumpStep {
    templates::LineHelper JumpTrajectory;
    Node* StartPoint = nullptr;
    Node* EndPoint = nullptr;
    Node* FailJumpPoint = nullptr;

    RECORD_FIELDS(JumpTrajectory, Required(StartPoint), Required(EndPoint), Required(FailJumpPoint))
};

/// The tracing of one jump line. A lift of the finger is told to the puddle game, which may make Tumo jump short.
class JumpingPuddleFollowLineGame : public templates::FollowLineGame {
public:
    Event<Vec3> OnFollowLineStopped;

private:
    void OnFollowStopped(Vec3 touchPosition) override;
    /// Tumo swells.
    void PulseHelp() override;

    SkeletonRenderer* _tumo = nullptr;
    bool _isScaleLocked = false;

    FIELDS(FollowLineGame, Required(_tumo))
};

struct JumpOverPuddlesGameData {};

/// Tumo walks along a wet path. Before each puddle a dotted line shows his jump: traced to its end, he jumps over;
/// let go too soon, he lands in the puddle with a splash. Either way he goes on, and the game ends after the last.
class JumpOverPuddles : public SteppedMiniGame<JumpOverPuddlesGameData, JumpStep*> {
private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnDisable() override;
    void OnFrame() override;
    void GameOver() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    Routine Introduce();
    void MoveToJumpPoint(Vec2 target, Action done);
    void FollowLineStoppedHandler(Vec3 liftPoint);
    void Jump(const std::vector<Vec3>& path, Action done);
    void State_Event(Playback& playback, const AnimationEvent& event);
    void PlayStepSplashParticle();
    void Counted();
    void Win();
    /// Tumo and the mother speak after the praise.
    Routine Closing(float praise, Action over);
    AudioSource* FreeSource() const { return CommonData->Audio->GetFreeCustomSource(); }

    toolkit::TrackingCameraParallax* _backgroundParallax = nullptr;
    Node* _startPoint = nullptr;
    std::vector<JumpStep> _jumpSteps;
    SkeletonRenderer* _tumo = nullptr;
    ParticleSystem* _splashParticle = nullptr;
    std::vector<Node*> _stepSplashPoints;
    JumpingPuddleFollowLineGame* _followLineGame = nullptr;
    Node* _stepSplashParticlePrefab = nullptr;
    /// Units of the jump's way a second.
    float _movingSpeed = 5;

    foundation::PoolFactory* _stepSplashParticlePool = nullptr;
    int _waterStepsCount = 0;
    Node* _cameraTransform = nullptr;
    Vec2 _cameraOffset{0};
    bool _isJumping = false;

    FIELDS(MiniGameBase, Required(_backgroundParallax), Required(_startPoint), Required(_jumpSteps), Required(_tumo),
           Required(_splashParticle), Required(_stepSplashPoints), Required(_followLineGame),
           Required(_stepSplashParticlePrefab), _movingSpeed)
};

} // namespace content::rain
