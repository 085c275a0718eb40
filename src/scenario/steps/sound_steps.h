#pragma once

#include "scenario/audio/background_music.h"
#include "scenario/audio/environment_sounds.h"

namespace scenario {

struct PlaySoundScenarioData {
    AudioClip* Clip = nullptr;
    /// Without one the step is silent, and a waiting step completes in the next frame that runs.
    AudioSource* Source = nullptr;
    /// Hosts the wait, which ends unfinished when it is deactivated. Without one the step waits by itself.
    Component* ParentComponent = nullptr;
    bool WaitForEnd = false;
    bool IsLoop = false;
};

/// Plays a clip. A waiting step is done when the source has fallen silent, for whatever reason, and the game runs.
class PlaySoundScenario final : public StoryStep {
public:
    class KillSoundScenario final : public StoryStep {
    public:
        explicit KillSoundScenario(PlaySoundScenario* sound) : _playSoundScenario(sound) {}

    private:
        void OnStart() override;

        PlaySoundScenario* _playSoundScenario;
    };

    explicit PlaySoundScenario(PlaySoundScenarioData data) : _data(data) {}

    /// Stops the source unless it has been given another clip since. A waiting step still completes.
    void Kill();
    const PlaySoundScenarioData& Data() const { return _data; }

private:
    void OnStart() override;
    void OnTerminate() override { Kill(); }
    Routine WaitForSilence(Action done);

    PlaySoundScenarioData _data;
};

struct BackgroundSoundScenarioData {
    BackgroundMusic* BackgroundPlayer = nullptr;
    float TransitionPeriod = 2;
    bool UseDefaultMusic = false;
    AudioClip* CustomBackgroundMusic = nullptr;
};

class BackgroundSoundScenario final : public StoryStep {
public:
    explicit BackgroundSoundScenario(BackgroundSoundScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    BackgroundSoundScenarioData _data;
};

struct EnvironmentSoundScenarioData {
    scenario::EnvironmentSoundsPlayer* EnvironmentSoundsPlayer = nullptr;
    std::optional<scenario::EnvironmentSoundType> EnvironmentSoundType;
    /// Played when there is no type.
    AudioClip* CustomSound = nullptr;
    float TransitionPeriod = 0;
    bool Loop = true;
};

class EnvironmentSoundScenario final : public StoryStep {
public:
    explicit EnvironmentSoundScenario(EnvironmentSoundScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    EnvironmentSoundScenarioData _data;
};

} // namespace scenario
