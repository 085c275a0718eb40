#pragma once

#include "content/farm/donkey/audio_names.h"
#include "content/farm/donkey/sound_playing_animal.h"
#include "engine/core/time.h"
#include "foundation/feature.h"
#include "minigame/mini_game.h"

namespace content::donkey {

using namespace minigame;

struct AnimalsConcertGameData {};

/// One singer of the concert.
class ConcertAnimal : public PlacedAnimal {
public:
    AudioNames AnimalSoundName() const { return _animalSoundName; }

    /// An animal that is still singing does not start again.
    void PlaySound(AudioClip* clip)
    {
        if (std::exchange(_isPlaying, true))
            return;
        _animal->Talk(clip, [this] { _isPlaying = false; });
    }

private:
    AudioNames _animalSoundName{};
    bool _isPlaying = false;

    FIELDS(PlacedAnimal, _animalSoundName)
};

/// Free play: every tap on an animal makes it sing, until a minute of play is over, counted from the child's first tap
/// on an animal. The scene's hints pulse an animal, point at one, and give the task again.
class AnimalsConcert : public MiniGame<AnimalsConcertGameData> {
public:
    void CheckFields() const override
    {
        if (_concertAnimals.empty())
            throw std::invalid_argument("a concert needs singers");
    }

private:
    static constexpr float FirstTaskDelay = 1;

    void OnInitializeHelpers() override { BaseInput.OnFingerDown.Add(this, &AnimalsConcert::OnFingerDown); }

    void OnStartScenario() override
    {
        for (const ConcertAnimal& animal : _concertAnimals)
            animal.Initialize();
        AllowInput(false);
        _hasPlayed = false;
        CurrentTaskSound = ClipOf(AudioNames::MOM_14);
        Delay(this, FirstTaskDelay, [this] {
            PlayTaskSound(true, [this] {
                TimeHelpInvoker.Reset();
                AllowInput(true);
            });
        });
    }

    void OnFrame() override
    {
        if (!ReadTouches() || IsInputLocked)
            return;
        // A child who only waits is helped along by the hints: the concert does not end before the child has played.
        if (_hasPlayed)
            _playedConcertTime += Time::Delta();
        if (_playedConcertTime >= _targetConcertDuration)
            return CelebrateAndEnd(SecondsOfPraiseAtTheEnd);
        TimeHelpInvoker.Update();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (IsInputLocked)
            return;
        TimeHelpInvoker.Reset();
        if (ConcertAnimal* touched = TouchedAmong(hit.Point(), _concertAnimals, &ConcertAnimal::Touched))
            PlayAnimalSound(*touched);
    }

    void PlayAnimalSound(ConcertAnimal& animal)
    {
        ResetHelpers();
        _hasPlayed = true;
        animal.PlaySound(ClipOf(animal.AnimalSoundName()));
    }

    void PulseHelp() override { foundation::Feature::Some(_concertAnimals).Pulse(HintPulseValue, HintPulseSeconds); }
    void FingerHelp() override { ShowFingerAtPoint(foundation::Feature::Some(_concertAnimals).Position()); }

    std::vector<ConcertAnimal> _concertAnimals;
    float _targetConcertDuration = 60;
    float _playedConcertTime = 0;
    bool _hasPlayed = false;

    FIELDS(MiniGameBase, _concertAnimals, _targetConcertDuration)
};

REGISTER_TYPE(AnimalsConcert);

} // namespace content::donkey
