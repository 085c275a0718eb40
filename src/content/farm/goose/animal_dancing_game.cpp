#include "content/farm/goose/animal_dancing_game.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "foundation/feature.h"

namespace content::goose {

REGISTER_TYPE(AnimalDancingGame);

using Mood = AnimationDescriptor::DefaultAnimationType;

void AnimalDancingGame::OnInitialize()
{
    _timer = GameTime;
    _animals.clear();
    _animalAnimationDescriptors.clear();
    _animalAnimationToAudioNames.clear();
    for (const Dancer& dancer : _dancers) {
        _animals.push_back(dancer.Animal);
        _animalAnimationDescriptors[dancer.Animal] = dancer.Animal->GetNode()->Attached<AnimationDescriptor>();
        _animalAnimationToAudioNames[dancer.Animal] = dancer.Call;
    }
    _activeAnimals.clear();
    _voiceSources = _audioSourcesContainer->AllAttached<AudioSource>();
}

void AnimalDancingGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(15, [this] { PlayTaskSound(true); });
    TimeHelpInvoker.ActionRegistration(20, [this] { ShowFinger(true); });
    TimeHelpInvoker.ActionRegistration(30, [this] { AutoClickAnimal(); });
}

void AnimalDancingGame::OnStartScenario()
{
    AllowInput(false);
    PlayTaskSound(true, [this] {
        _timer = GameTime;
        TimeHelpInvoker.Reset();
        AllowInput(true);
    });
}

void AnimalDancingGame::OnFrame()
{
    UpdateTimer();
    if (HasEnded())
        return;
    const FingerHit* press = TakePress();
    if (!press)
        return;
    SkeletonRenderer* tapped = press->Hit3D ? press->Hit3D.GetNode()->Attached<SkeletonRenderer>() : nullptr;
    if (!tapped || std::ranges::count(_animals, tapped) == 0)
        return;
    PlayShortParticlesAtPoint(press->Hit3D.Point);
    PlayAnimalDancing(tapped);
}

void AnimalDancingGame::UpdateTimer()
{
    if (HasEnded())
        return;
    _timer -= Time::Delta();
    if (_timer <= 0)
        GameOver();
}

void AnimalDancingGame::PlayAnimalDancing(SkeletonRenderer* animal)
{
    HideFinger();
    TerminateTaskSound();
    TimeHelpInvoker.Reset();
    AudioSource* source = GetFreeAudioSource();
    AnimationDescriptor* descriptor = _animalAnimationDescriptors[animal];
    if (!animal || std::ranges::count(_activeAnimals, animal) > 0 || !source || !descriptor)
        return;
    _activeAnimals.push_back(animal);
    descriptor->PlayReaction(Mood::Dance);
    StartRoutine(Dance(animal, descriptor, source, ClipOf(_animalAnimationToAudioNames[animal])));
}

Routine AnimalDancingGame::Dance(SkeletonRenderer* animal, AnimationDescriptor* descriptor, AudioSource* source,
                                 AudioClip* call)
{
    float seconds = DanceSeconds;
    if (call) {
        source->PlayClip(call);
        seconds = std::max(seconds, call->Length());
    }
    co_await Seconds(seconds);
    descriptor->PlayReaction(Mood::Idle);
    std::erase(_activeAnimals, animal);
}

AudioSource* AnimalDancingGame::GetFreeAudioSource() const
{
    const auto free = std::ranges::find_if_not(_voiceSources, &AudioSource::IsPlaying);
    return free != _voiceSources.end() ? *free : nullptr;
}

void AnimalDancingGame::ShowFinger(bool loop)
{
    if (!_pointedAnimal)
        _pointedAnimal = foundation::Feature::Random(_animals);
    ShowFingerAtPoint(Vec2(_pointedAnimal->GetNode()->Position()) + Vec2(0, FingerHeight), loop);
}

void AnimalDancingGame::AutoClickAnimal()
{
    ShowFinger(false);
    Delay(this, AutoClickSeconds, [this] {
        SkeletonRenderer* animal = std::exchange(_pointedAnimal, nullptr);
        if (HasEnded())
            return;
        // Meanwhile the child may have paused the game.
        if (IsEnabled())
            return PlayAnimalDancing(animal);
        HideFinger();
        TimeHelpInvoker.Reset();
    }).Unscaled();
}

} // namespace content::goose
