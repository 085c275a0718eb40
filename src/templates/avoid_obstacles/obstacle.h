#pragma once

#include "engine/collision/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "foundation/scene/pool_controller.h"

namespace templates {

using namespace engine;

/// A thing with a 2D collider on its node.
class CollidingObject : public Component {
public:
    float MinBoundX() const { return Collider->Bounds().Min.x; }
    float MaxBoundX() const { return Collider->Bounds().Max.x; }
    float MinBoundY() const { return Collider->Bounds().Min.y; }
    float MaxBoundY() const { return Collider->Bounds().Max.y; }

    bool IsInteractive() const { return Collider->IsEnabled(); }
    void SetInteractive(bool interactive) { Collider->SetEnabled(interactive); }

    void CheckFields() const override;

protected:
    Collider2D* Collider = nullptr;
};

/// How an obstacle answers a tap or a collision. It goes on the obstacle's node, or below it.
class ObstacleAbility : public Component {
public:
    bool PlayOnTap() const { return _playOnTap; }
    bool PlayOnCollision() const { return _playOnCollision; }

    virtual void Initialize() = 0;
    /// At each spawn.
    virtual void Prepare() = 0;
    virtual void TapReaction() = 0;
    virtual void CollisionReaction() = 0;

protected:
    void OnCreate() override { Initialize(); }

private:
    bool _playOnTap = false;
    bool _playOnCollision = false;

    FIELDS(Component, _playOnTap, _playOnCollision)
};

/// An ability with one answer for both occasions.
class SimpleObstacleAbility : public ObstacleAbility {
public:
    void Initialize() override {}
    void TapReaction() override;
    void CollisionReaction() override;

protected:
    virtual void React() = 0;
};

class ScaleAbility : public SimpleObstacleAbility {
public:
    void Initialize() override { _defaultLocalScale = GetNode()->LocalScale(); }
    void Prepare() override;

private:
    void React() override;

    /// A share of the scale.
    float _power = 0.4f;
    float _duration = 0.5f;
    int _vibrato = 4;

    Tween _punch;
    Vec3 _defaultLocalScale{1};

    FIELDS(ObstacleAbility, _power, _duration, _vibrato)
};

class PlayParticleAbility : public SimpleObstacleAbility {
public:
    void Prepare() override;

private:
    void React() override;

    std::vector<ParticleSystem*> _particles;

    FIELDS(ObstacleAbility, _particles)
};

/// A pooled thing that drifts through an `AvoidObstaclesMiniGame`.
class Obstacle : public CollidingObject, public foundation::IPoolable {
public:
    Event<Obstacle*> OnDestroyed;
    /// A mark for the game's own use, cleared in the pool.
    bool IsChecked = false;

    void InitializeItem() override;
    void ResetPoolItem() override;
    /// It stops where it is. Whoever calls this returns it to the pool when it has gone.
    virtual void DestroyObstacle();
    bool IsDestroyed() const { return _isDestroyed; }

    void PrepareAbilities() const;
    void TapReaction() const;
    void CollisionReaction() const;

protected:
    bool _isDestroyed = false;

private:
    std::vector<ObstacleAbility*> _obstacleAbilities;
};

} // namespace templates
