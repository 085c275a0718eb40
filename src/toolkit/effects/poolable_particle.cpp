/*
 * Plays pooled particle systems and gives them back by a timed routine. For a splash, the player
 * takes an item from the pool by key, derives its drawing order from the height, places it and
 * only then activates and plays it.
 */
#include "toolkit/effects/poolable_particle.h"

namespace toolkit {

void PoolableParticle::Play(bool returnToPoolOnEnd)
{
    _particleSystem->Play();
    // A return still pending from an earlier Play would cut this one short, so it is dropped even
    // when no new one is set.
    _return.Stop();
    if (returnToPoolOnEnd)
        _return = StartRoutine(ReturnAfter(_particleSystem->Duration()));
}

void PoolableParticle::ResetPoolItem()
{
    // Given back early, it must not give itself back again once someone else has it.
    _return.Stop();
    _particleSystem->Stop();
}

Routine PoolableParticle::ReturnAfter(float realSeconds)
{
    co_await RealSeconds(realSeconds);
    ReturnToPool();
}

void SortedPoolableParticle::InitializeItem()
{
    PoolableParticle::InitializeItem();
    GetNode()->SetRotation(FromEuler(_startRotation));
}

void SortedPoolableParticle::SetParticleOrder(int orderToSet)
{
    // The stored order is empty at first, so the first call gets through whatever its value. With
    // order 5, a layer of offset 2 is drawn at 7.
    if (std::exchange(_currentParticleOrder, orderToSet) == orderToSet)
        return;
    for (const ParticlesLayer& layer : _particleLayers) {
        for (ParticleSystem* system : layer.LayerParticles)
            system->SetSortingOrder(orderToSet + layer.LayerOffset);
    }
}

void SortedByOrderParticlesPlayer::OnCreate()
{
    // OrderAt relies on this sort from the highest anchor to the lowest. It happens once, so
    // anchors that move later must keep their order by height.
    std::ranges::stable_sort(_particleLayers, std::greater(), &SplashesLayerAnchor::LayerHeight);
}

void SortedByOrderParticlesPlayer::PlaySplashParticle(const Name& particleKey, Vec3 playPosition)
{
    SortedPoolableParticle* splash = _particlesPool->GetObjectFromPool<SortedPoolableParticle>(particleKey);
    if (!splash)
        return;
    splash->SetParticleOrder(OrderAt(playPosition.y));
    splash->GetNode()->SetPosition(playPosition);
    splash->GetNode()->SetActive(true);
    splash->Play(true);
}

int SortedByOrderParticlesPlayer::OrderAt(float height) const
{
    constexpr int behindEverything = -10000;
    int order = behindEverything;
    for (const SplashesLayerAnchor& anchor : _particleLayers) {
        // The last anchor that is not below the height wins. With anchors at 3, 1 and -1, a height
        // of 0 takes the order of the one at 1, and a height of 4 stays behind everything.
        if (anchor.LayerHeight() >= height)
            order = anchor.LayerOrder;
    }
    return order;
}

REGISTER_TYPE(PoolableParticle);
REGISTER_TYPE(SortedPoolableParticle);
REGISTER_TYPE(SortedByOrderParticlesPlayer);

} // namespace toolkit
