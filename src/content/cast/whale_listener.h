#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "scenario/companion/skeleton_listeners.h"

namespace content {

using namespace engine;

/// What a swimmer's animation events splash and sound, for the scene to bind. It answers only while it is switched
/// on, and its splash rises from the water surface that the view gives it, under the point named.
class SplashEventListener : public scenario::SpineEventListener {
public:
    void PlaySplashParticle(Node* splashPoint);
    void PlaySound(AudioSource* sourceToPlay) { Play(sourceToPlay); }
    void SetWaterSurface(Node* surfaceToSet) { _waterSurface = surfaceToSet; }

protected:
    static void Play(AudioSource* source);

private:
    ParticleSystem* _splashParticle = nullptr;
    Node* _waterSurface = nullptr;

    FIELDS(SpineEventListener, Required(_splashParticle), _waterSurface)
    METHODS(SpineEventListener, &SplashEventListener::PlaySplashParticle, &SplashEventListener::PlaySound,
            &SplashEventListener::SetWaterSurface)
};

/// A whale's splashes: the scene binds its tail's and its breath's events to these, and whoever shows the whale
/// switches the listener on and off.
class WhaleSpineEventListener : public SplashEventListener {
public:
    void PlaySplashStartSound() { Play(_splashStartSoundSource); }
    void PlaySplashEndSound() { Play(_splashEndSoundSource); }

private:
    AudioSource* _splashStartSoundSource = nullptr;
    AudioSource* _splashEndSoundSource = nullptr;

    FIELDS(SplashEventListener, _splashStartSoundSource, _splashEndSoundSource)
    METHODS(SplashEventListener, &WhaleSpineEventListener::PlaySplashStartSound,
            &WhaleSpineEventListener::PlaySplashEndSound)
};

} // namespace content
