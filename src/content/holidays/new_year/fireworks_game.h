#pragma once

#include "content/holidays/new_year/audio_names.h"
#include "content/holidays/new_year/custom_audio_source_pool.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/world_text.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/mini_game.h"
#include "toolkit/effects/poolable_particle.h"

namespace content::new_year {

using namespace minigame;
using NewYearGameAudio = New_yearGameAudio;

struct FireworksGameData {
    NewYearGameAudio* Audio = nullptr;
    CustomAudioSourcePool* AudioSourcesPool = nullptr;
};

/// The countdown to the New Year runs on the sky, and each tap sets off a firework where the finger touches. At one
/// the New Year picture comes out, at zero the big display goes off, and the game ends: it lasts as long as the
/// countdown, whatever the child does.
class FireworksGame : public MiniGame<FireworksGameData> {
public:
    void CheckFields() const override;

private:
    static constexpr float FingerAfterSeconds = 9;
    static constexpr float RestartAfterSeconds = 10;
    static constexpr float TutorialFingerSeconds = 2;
    static constexpr float FinalBangs[] = {1.5f, 3};
    static constexpr float EndSeconds = 5;
    /// How long the countdown takes to come into view with the first number said.
    static constexpr float CountdownAppearSeconds = 0.3f;
    /// From the last number to the New Year clock.
    static constexpr float NewYearFadeSeconds = 0.6f;
    /// Whole offsets from the camera at which the finger shows, the upper ends left out.
    static constexpr int FingerMinX = -7, FingerMaxX = 6, FingerMinY = -4, FingerMaxY = 3;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void Win();

    void UpdateCountdownView();
    /// The number and what it stands on, which the child sees only while the numbers are said.
    void ShowCountdown(bool shown, float seconds);
    Vec2 GetRandomFingerPosition() const;
    void OnFingerDown(const FingerHit& hit);
    void ShowFireworks(Vec2 position);
    void PlayFireworksSound();
    void OnCountdownUpdated(int countdown);
    void FingerHelp();

    WorldText* _countdownView = nullptr;
    int _startCountdownValue = 16;
    /// Seconds for each number; also how long the picture takes to come out.
    float _countdownTimeScale = 1.2f;
    /// The n-th is said as the countdown reaches n.
    std::vector<AudioClip*> _countdownSounds;
    AudioClip* _fireworkSound = nullptr;
    float _fireworksSoundVolume = 0.5f;
    SpriteRenderer* _newYearView = nullptr;
    /// Fade as the picture comes.
    std::vector<SpriteRenderer*> _newYearViewFaders;
    ParticleSystem* _finalFireworks = nullptr;
    toolkit::PoolableParticle* _fireworksParticles = nullptr;
    std::vector<Color> _fireworksColors;
    Node* _fireworksContainer = nullptr;
    /// The least time between two fireworks of the child's.
    float _timeBetweenFireworks = 1;
    /// Where the sky begins, if the scene says: a firework set off lower, on the ground, bursts at this height.
    Node* _skyLine = nullptr;

    float _countdown = 0;
    int _countdownInt = 0;
    bool _canPlayCountdownVoice = false;
    bool _isCountdownShown = false;
    std::optional<float> _lastFireworksParticleTime;
    foundation::PoolFactory* _fireworksParticlesPool = nullptr;
    Subscription _fingerDown = Subscription::None;

    FIELDS(MiniGame, Required(_countdownView), _startCountdownValue, _countdownTimeScale, _countdownSounds,
           Required(_fireworkSound), _fireworksSoundVolume, Required(_newYearView), _newYearViewFaders,
           Required(_finalFireworks), Required(_fireworksParticles), Required(_fireworksColors),
           Required(_fireworksContainer), _timeBetweenFireworks, _skyLine)
};

} // namespace content::new_year
