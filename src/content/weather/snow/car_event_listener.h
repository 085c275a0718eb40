#pragma once

#include "engine/audio/audio_source.h"
#include "scenario/companion/skeleton_listeners.h"
#include "scenario/steps/sound_steps.h"

namespace content::snow {

using namespace engine;

/// The side-view car's sounds, which its animations call by their events: the engine that starts and ticks over, and
/// the horn.
class CarEventListener : public scenario::SpineEventListener {
public:
    /// The starter, and then the engine ticking over, once or on and on.
    void StartEngine(bool loop);
    void PlaySignal();

private:
    AudioSource* _signalSoundSource = nullptr;
    AudioSource* _engineSoundSource = nullptr;
    AudioClip* _startEngineSound = nullptr;
    AudioClip* _idleEngineSound = nullptr;

    FIELDS(SpineEventListener, Required(_signalSoundSource), Required(_engineSoundSource), Required(_startEngineSound),
           Required(_idleEngineSound))
    METHODS(SpineEventListener, &CarEventListener::StartEngine, &CarEventListener::PlaySignal)
};

} // namespace content::snow
