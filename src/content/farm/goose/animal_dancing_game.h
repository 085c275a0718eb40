#pragma once

#include "content/farm/goose/audio_names.h"
#include "templates/animal_actions/animal_actions_game.h"

namespace content::goose {

using namespace minigame;

struct AnimalDancingGameData {};

/// An animal of the field, and its call as it dances.
struct Dancer {
    SkeletonRenderer* Animal = nullptr;
    AudioNames Call{};

    RECORD_FIELDS(Required(Animal), Call)
};

/// Free play in the field: each tap on an animal makes it dance and call, until the time is up. A tap on one that
/// dances already only starts the hints again, and so does a tap while every voice is singing.
class AnimalDancingGame : public templates::AnimalActionsGame<AnimalDancingGameData> {
private:
    void OnInitialize() override;
    void OnFingerDown(const FingerHit& hit) override;
    const std::vector<CharacterAction>& AnimalActions() const override { return _animalActions; }

    /// Null while every voice is singing.
    IGameScenario* DanceOf(const Dancer& dancer);
    Routine Dance(const Dancer& dancer, AnimationDescriptor* moods, AudioSource* voice, Action done);

    std::vector<Dancer> _dancers;
    std::vector<CharacterAction> _animalActions;

    FIELDS(AnimalActionsRules, Required(_dancers))
};

} // namespace content::goose
