#pragma once

#include "content/farm/goose/audio_names.h"
#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::goose {

using namespace minigame;

struct AnimalDancingGameData {};

/// An animal of the field, and its call as it dances.
struct Dancer {
    SkeletonRenderer* Animal = nullptr;
    AudioNames Call{};

    RECORD_FIELDS(Required(Animal), Call)
};

/// Free play in the field: each tap on an animal makes it dance and call, until the time is up.
class AnimalDancingGame : public MiniGame<AnimalDancingGameData> {
private:
    static constexpr float GameTime = 40;
    /// The least time an animal dances, however short its call.
    static constexpr float DanceSeconds = 3;
    static constexpr float FingerHeight = 1;
    static constexpr float AutoClickSeconds = 2;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;

    void UpdateTimer();
    void PlayAnimalDancing(SkeletonRenderer* animal);
    Routine Dance(SkeletonRenderer* animal, AnimationDescriptor* descriptor, AudioSource* source, AudioClip* call);
    AudioSource* GetFreeAudioSource() const;
    void ShowFinger(bool loop);
    void AutoClickAnimal();

    std::vector<Dancer> _dancers;
    Node* _audioSourcesContainer = nullptr;

    std::vector<SkeletonRenderer*> _animals;
    std::map<SkeletonRenderer*, AnimationDescriptor*> _animalAnimationDescriptors;
    std::map<SkeletonRenderer*, AudioNames> _animalAnimationToAudioNames;
    std::vector<AudioSource*> _voiceSources;
    std::vector<SkeletonRenderer*> _activeAnimals;
    SkeletonRenderer* _pointedAnimal = nullptr;
    float _timer = GameTime;

    FIELDS(MiniGameBase, Required(_dancers), Required(_audioSourcesContainer))
};

} // namespace content::goose
