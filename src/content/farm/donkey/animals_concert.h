#pragma once

#include "content/farm/donkey/audio_names.h"
#include "content/farm/donkey/sound_playing_animal.h"
#include "minigame/mini_game.h"

namespace content::donkey {

using namespace minigame;

struct AnimalsConcertGameData {};

/// One singer of the concert.
class ConcertAnimal : public PlacedAnimal {
public:
    AudioNames AnimalSoundName() const { return _animalSoundName; }
    /// An animal that is still singing does not start again.
    void PlaySound(AudioClip* clip, Action onComplete = {});

private:
    AudioNames _animalSoundName{};
    bool _isPlaying = false;

    FIELDS(PlacedAnimal, _animalSoundName)
};

/// Free play: every tap on an animal makes it sing, until a minute of play is over.
class AnimalsConcert : public MiniGame<AnimalsConcertGameData> {
public:
    void CheckFields() const override;

private:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;

    void OnFingerDown(const FingerHit& hit);
    void PlayAnimalSound(ConcertAnimal& animal);
    void ResetHelpers();
    void PulseHelp();
    void FingerHelp();

    std::vector<ConcertAnimal> _concertAnimals;
    float _targetConcertDuration = 60;
    float _playedConcertTime = 0;
    bool _isConcertPlayed = false;

    FIELDS(MiniGameBase, _concertAnimals, _targetConcertDuration)
};

} // namespace content::donkey
