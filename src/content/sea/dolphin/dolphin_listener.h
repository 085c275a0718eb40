#pragma once

#include "content/cast/whale_listener.h"

namespace content::dolphin {

using namespace engine;

/// A dolphin's leaps: its splash and its jump sound, and a merry call now and then. The scene binds the leap's events
/// to these. Each leap counts once, however often the listener was switched on.
class DolphinSpineEventListener : public SplashEventListener {
public:
    void PlayJumpSound()
    {
        ++_jumpsCount;
        Play(_jumpSoundSource);
    }
    /// Only once in so many leaps.
    void PlayFunSound()
    {
        if (_jumpsCount < _funSoundProbability)
            return;
        _jumpsCount = 0;
        Play(_funSoundSource);
    }

private:
    AudioSource* _jumpSoundSource = nullptr;
    AudioSource* _funSoundSource = nullptr;
    /// Leaps counted before the call may come.
    int _funSoundProbability = 2;
    int _jumpsCount = 0;

    FIELDS(SplashEventListener, _jumpSoundSource, _funSoundSource, _funSoundProbability)
    METHODS(SplashEventListener, &DolphinSpineEventListener::PlayJumpSound, &DolphinSpineEventListener::PlayFunSound)
};

} // namespace content::dolphin
