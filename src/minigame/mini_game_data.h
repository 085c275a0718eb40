#pragma once

#include "minigame/finger.h"
#include "minigame/particle_player.h"
#include "scenario/audio/cartoon_audio_controller.h"

namespace minigame {

/// The scene's shared services, as every mini-game gets them. A game's own record may derive from this.
struct IMiniGameData {
    CartoonAudioController* Audio = nullptr;
    engine::Camera* Camera = nullptr;
    minigame::ParticlePlayer* ParticlePlayer = nullptr;
    minigame::Finger* Finger = nullptr;
};

class IMiniGameDataContainer {
public:
    virtual IMiniGameData GetMiniGameData() const = 0;

protected:
    ~IMiniGameDataContainer() = default;
};

} // namespace minigame
