/*
 * An obstacle passes taps and collisions on to the abilities found on its node and below, and each
 * ability's flags decide whether it reacts. InitializeItem collects the abilities once,
 * PrepareAbilities readies them at a spawn, and ResetPoolItem restores the obstacle itself.
 */
#include "templates/avoid_obstacles/obstacle.h"

#include "engine/tween/tweens.h"

namespace templates {

void CollidingObject::CheckFields() const
{
    if (!Attached<Collider2D>())
        throw std::invalid_argument("it needs a 2D collider on its own node");
}

void SimpleObstacleAbility::TapReaction()
{
    if (PlayOnTap())
        React();
}

void SimpleObstacleAbility::CollisionReaction()
{
    if (PlayOnCollision())
        React();
}

void ScaleAbility::Prepare()
{
    // Killed first, or a punch still running would overwrite the restored scale.
    _punch.Kill();
    GetNode()->SetLocalScale(_defaultLocalScale);
}

void ScaleAbility::React()
{
    // A second punch during the first would measure itself by an already changed scale. At scale 2
    // and power 0.4 the punch is 0.8.
    if (!_punch.IsAlive())
        _punch = PunchScale(this, GetNode()->LocalScale() * _power, _duration, {.Vibrato = _vibrato});
}

void PlayParticleAbility::Prepare()
{
    for (ParticleSystem* particles : _particles) {
        particles->Stop();
        particles->SetTime(0);
    }
}

void PlayParticleAbility::React()
{
    for (ParticleSystem* particles : _particles)
        particles->Play();
}

void Obstacle::InitializeItem()
{
    // ResetPoolItem enables the collider, so this has to be set before it.
    Collider = Attached<Collider2D>();
    _obstacleAbilities = GetNode()->FindAllBelow<ObstacleAbility>(Inactive::Include);
    ResetPoolItem();
}

void Obstacle::ResetPoolItem()
{
    SetInteractive(true);
    _isDestroyed = false;
    IsChecked = false;
    GetNode()->SetLocalPosition(Vec3(0));
    GetNode()->SetActive(false);
}

void Obstacle::DestroyObstacle()
{
    // Set before the event, so that listeners can see it: OnMoveEnd reads it to decide whether to
    // return the obstacle.
    _isDestroyed = true;
    OnDestroyed.Raise(this);
}

void Obstacle::PrepareAbilities() const
{
    std::ranges::for_each(_obstacleAbilities, &ObstacleAbility::Prepare);
}

void Obstacle::TapReaction() const
{
    std::ranges::for_each(_obstacleAbilities, &ObstacleAbility::TapReaction);
}

void Obstacle::CollisionReaction() const
{
    std::ranges::for_each(_obstacleAbilities, &ObstacleAbility::CollisionReaction);
}

REGISTER_TYPE(Obstacle);
REGISTER_TYPE(ScaleAbility);
REGISTER_TYPE(PlayParticleAbility);

} // namespace templates
