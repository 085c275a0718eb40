/*
 * Runs a free-play concert in which a touched animal sings, with no wrong choices. After a short
 * delay and the spoken task, input opens; frames then add up playing time and advance the hints
 * until the target duration ends the game. Touches restart the hint clock, and each animal guards
 * itself against singing over its own song.
 */
#include "content/farm/donkey/animals_concert.h"

#include "engine/core/time.h"
#include "foundation/feature.h"

namespace content::donkey {
namespace {

constexpr float FirstTaskDelay = 1;

} // namespace

REGISTER_TYPE(AnimalsConcert);

void ConcertAnimal::PlaySound(AudioClip* clip, Action onComplete)
{
    // While a song plays, a new request is dropped together with its callback.
    if (std::exchange(_isPlaying, true))
        return;
    _animal->Talk(clip, [this, onComplete = std::move(onComplete)] {
        // Cleared before the callback runs, so that the callback can start the next song.
        _isPlaying = false;
        if (onComplete)
            onComplete();
    });
}

void AnimalsConcert::CheckFields() const
{
    if (_concertAnimals.empty())
        throw std::invalid_argument("a concert needs singers");
}

void AnimalsConcert::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(7, [this] { PulseHelp(); });
    TimeHelpInvoker.ActionRegistration(9, [this] { FingerHelp(); });
    TimeHelpInvoker.ActionRegistration(14, [this] {
        PlayTaskSound();
        // Starts the cycle over: pulse at 7, finger at 9, task at 14, then the next pulse 7 later.
        TimeHelpInvoker.Reset();
    });
    BaseInput.OnFingerDown.Add(this, &AnimalsConcert::OnFingerDown);
}

void AnimalsConcert::OnStartScenario()
{
    for (const ConcertAnimal& animal : _concertAnimals)
        animal.Initialize();
    AllowInput(false);
    CurrentTaskSound = ClipOf(AudioNames::MOM_14);
    Delay(this, FirstTaskDelay, [this] {
        PlayTaskSound(true, [this] {
            // Hints count from the moment the child can act, not from the start of the speech.
            TimeHelpInvoker.Reset();
            AllowInput(true);
        });
    });
}

void AnimalsConcert::OnFrame()
{
    // Time stands still while input is locked, so speech does not shorten the concert.
    if (!ReadTouches() || IsInputLocked || _isConcertPlayed)
        return;
    _playedConcertTime += Time::Delta();
    if (_playedConcertTime >= _targetConcertDuration) {
        // Raised before the celebration so that later frames cannot end the game twice.
        _isConcertPlayed = true;
        return CelebrateAndEnd(SecondsOfPraiseAtTheEnd);
    }
    TimeHelpInvoker.Update();
}

void AnimalsConcert::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked || _isConcertPlayed)
        return;
    // Even a touch that misses every animal postpones the hints.
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    // Among overlapping animals, the first in the list sings.
    const auto touched = std::ranges::find_if(
        _concertAnimals, [point](const ConcertAnimal& animal) { return animal.IsAnimalTouched(point); });
    if (touched != _concertAnimals.end())
        PlayAnimalSound(*touched);
}

void AnimalsConcert::PlayAnimalSound(ConcertAnimal& animal)
{
    // Runs even if the animal is still singing and ignores the request, so the finger hides either
    // way.
    ResetHelpers();
    animal.PlaySound(ClipOf(animal.AnimalSoundName()));
}

void AnimalsConcert::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    TimeHelpInvoker.Reset();
    HideFinger();
}

void AnimalsConcert::PulseHelp()
{
    foundation::Feature::Some(_concertAnimals).Pulse(HintPulseValue, HintPulseSeconds);
}

void AnimalsConcert::FingerHelp()
{
    ShowFingerAtPoint(foundation::Feature::Some(_concertAnimals).Position());
}

} // namespace content::donkey
