#pragma once

#include "content/cast/monkey.h"
#include "engine/collision/collider.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"
#include "scenario/companion/tap_reactions.h"

namespace content::monkey {

using namespace engine;

/// A monkey that leaps from one place to another in an arc: from palm to palm, or off a liana.
class JumpingMonkey : public Component {
public:
    float JumpPower = 2;

    SkeletonRenderer* Animator() const { return _animator; }
    Collider2D* Collider() const { return _collider; }

    /// Under another node, where it stands now; with `resetTransform` at that node's place, upright.
    void SetParent(Node* parent, bool resetTransform);
    virtual void TapReaction();

protected:
    void OnCreate() override;
    /// Plays the jump, and after `prepareSeconds` leaves the ground (`onJumpStart`) to come down on the target
    /// `jumpSeconds` later (`onJumpEnd`). The flight is timed in physics steps, as the jungle scrolls.
    void Jump(Vec3 target, Action onJumpStart, Action onJumpEnd, float prepareSeconds, float jumpSeconds,
              const Name& jumpAnimation, const Name& transitionAnimation);

private:
    static constexpr float TurnUprightSeconds = 0.5f;

    SkeletonRenderer* _animator = nullptr;
    Collider2D* _collider = nullptr;
    scenario::BaseReactionComponent* _tapReaction = nullptr;

    FIELDS(Component, JumpPower)
};

/// A monkey of the palms: sits on a palm top, jumps to the next and falls when it misses.
class MonkeyJumpingTrees : public JumpingMonkey {
public:
    static constexpr float AppearSeconds = 0.8f;

    /// With itself, at the bottom of a fall.
    Event<MonkeyJumpingTrees*> OnMonkeyFellDown;

    /// From the start of the jump to its landing.
    float JumpDuration() const { return _prepareToJumpDuration + _jumpFlightDuration; }
    bool IsJumpingNow() const { return _isJumpingNow; }

    void JumpToTarget(Vec3 target, Action onJumpStart, Action onJumpEnd);
    /// Drops from above onto a point.
    void Appear(Vec3 position, Action onComplete);
    void Fall(Vec3 target, Action onComplete);
    void TapReaction() override;

private:
    void OnCreate() override
    {
        JumpingMonkey::OnCreate();
        GetJumpAnimationSettings();
    }
    /// Times the leap by the jump's own events.
    void GetJumpAnimationSettings();

    static constexpr float FallingSpeed = 10;
    static constexpr float AppearFromSeconds = 0.8f;

    float _prepareToJumpDuration = 0.25f;
    float _jumpFlightDuration = 0.5f;
    bool _isJumpingNow = false;
    Name _tapAnimation = AnimationMonkey::Tap;
    Name _idleAnimation = AnimationMonkey::Idle_Stay;
    Name _jumpAnimation = AnimationMonkey::Jump;

    FIELDS(JumpingMonkey)
};

/// A monkey of the liana: runs to the liana, climbs on, jumps off it and runs away with or without a banana.
class MonkeyJumpingLiana : public JumpingMonkey {
public:
    static constexpr float JumpOffSeconds = 0.805f;

    SkeletonRenderer* Renderer() const { return Animator(); }

    void Initialize() { Animator()->PlayLooped(AnimationMonkey::Idle_Stay); }
    void Run(Vec3 targetPosition, Vec3 targetScale, Action onComplete);
    /// Climbs up to the liana's hold point, which moves as the liana sways.
    void JumpOnLiana(Node* jumpTarget, Action onJumpStart, Action onJumpEnd);
    void JumpFromLiana(Vec3 jumpTarget, Action onJumpStart, Action onJumpEnd);
    /// Sits happily, puts a banana on its head, calls back and runs off with it.
    void HappyRunAway(Vec2 runTarget, Action onComplete);
    /// Sits sadly for a while, calls back and runs off.
    void SadRunAway(Vec2 runTarget, Action onComplete);

private:
    Routine MoveToLiana(Node* jumpTarget, Action onJumpStart, Action onJumpEnd, float prepareSeconds);
    Routine RunAway(Vec2 runTarget, Action onComplete, bool isHappy);

    static constexpr float JumpingSpeed = 6.5f;
    static constexpr float RunningSpeed = 5;
    static constexpr float PrepareToClimbSeconds = 0.21f;
    static constexpr float SadSeconds = 2;
    static constexpr float HappyRunSpeed = 5;
    static constexpr float SadRunSpeed = 7;
    static constexpr float ArrivedSquaredDistance = 0.02f;

    FIELDS(JumpingMonkey)
};

} // namespace content::monkey
