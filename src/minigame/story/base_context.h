#pragma once

#include "minigame/mini_game_data.h"

namespace minigame {

/// What every episode's story refers to in its scene. An episode's own context adds its cast, games and voice lines.
struct BaseContext : IMiniGameDataContainer {
    Camera* MainCamera = nullptr;
    /// Covers the view during a cut.
    Renderer* FadeScreen = nullptr;
    IGameOverScreen* GameOverController = nullptr;
    minigame::ParticlePlayer* ParticlePlayer = nullptr;
    minigame::Finger* Finger = nullptr;
    CartoonAudioController* Audio = nullptr;

    IMiniGameData GetMiniGameData() const override { return {Audio, MainCamera, ParticlePlayer, Finger}; }
    AudioSource* VoiceSource() const { return Audio->VoicesSource(); }
    /// Each call may give another.
    AudioSource* CustomSoundSource() const { return Audio->GetFreeCustomSource(); }
    ActionSoundsPlayer* EffectSource() const { return Audio->ActionSoundsPlayer(); }
    scenario::BackgroundMusic* BackgroundMusic() const { return Audio->BackgroundMusic(); }

    /// Fills each of the references above that is empty or dead from the scene, so that a scene file need name none.
    /// Throws when the scene lacks one, but for the game-over screen.
    void Validate();

    RECORD_FIELDS(MainCamera, FadeScreen, GameOverController, ParticlePlayer, Finger, Audio)
};

} // namespace minigame
