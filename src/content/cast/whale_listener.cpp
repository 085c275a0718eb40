/*
 * Moves one particle system to the splash point and plays it there; null points and null sound
 * sources are skipped.
 */
#include "content/cast/whale_listener.h"

namespace content {

REGISTER_TYPE(WhaleSpineEventListener);

void SplashEventListener::PlaySplashParticle(Node* splashPoint)
{
    if (!splashPoint)
        return;
    // With no surface set, the splash starts at the point's own height.
    const float surface = _waterSurface ? _waterSurface->Position().y : splashPoint->Position().y;
    _splashParticle->GetNode()->SetPosition({splashPoint->Position().x, surface, 0});
    _splashParticle->Play(ParticleReach::WithChildren);
}

void SplashEventListener::Play(AudioSource* source)
{
    if (source)
        source->Play();
}

} // namespace content
