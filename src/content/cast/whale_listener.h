#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "scenario/companion/skeleton_listeners.h"

namespace content {

using namespace engine;

/// A whale's splashes: the scene binds its tail's and its breath's animation events to these. It answers only while
/// it is switched on, and its splash rises from the water surface that the view gives it, under the point named.
class WhaleSpineEventListener : public scenario::SpineEventListener {
public:
    void PlaySplashStartSound() { Play(_splashStartSoundSource); }
    void PlaySplashEndSound() { Play(_splashEndSoundSource); }
    void PlaySplashParticle(Node* splashPoint);
    void PlaySound(AudioSource* sourceToPlay) { Play(sourceToPlay); }
    void SetWaterSurface(Node* surfaceToSet) { _waterSurface = surfaceToSet; }

private:
    static void Play(AudioSource* source);

    ParticleSystem* _splashParticle = nullptr;
    Node* _waterSurface = nullptr;
    AudioSource* _splashStartSoundSource = nullptr;
    AudioSource* _splashEndSoundSource = nullptr;

    FIELDS(SpineEventListener, Required(_splashParticle), _waterSurface, _splashStartSoundSource, _splashEndSoundSource)
    METHODS(SpineEventListener, &WhaleSpineEventListener::PlaySplashStartSound,
            &WhaleSpineEventListener::PlaySplashEndSound, &WhaleSpineEventListener::PlaySplashParticle,
            &WhaleSpineEventListener::PlaySound, &WhaleSpineEventListener::SetWaterSurface)
};

} // namespace content
