#pragma once

#include "content/cast/deer.h"
#include "content/cast/frog.h"
#include "content/cast/owl.h"
#include "content/woodland_birds/owl/audio_names.h"
#include "templates/animal_actions/animal_actions_game.h"

namespace content::owl {

using namespace minigame;

struct OwlAnimalsDancingGameData {
    SkeletonRenderer* Owl = nullptr;
};

/// The animals' concert at night: a tapped deer, owl or frog sings its song, and a frog dances after it, until the
/// time is up. When every voice is singing, an animal only moves, and keeps the pose that its move ends in.
class OwlAnimalsDancingGame : public templates::AnimalActionsGame<OwlAnimalsDancingGameData> {
private:
    void OnInitialize() override;
    const std::vector<CharacterAction>& AnimalActions() const override { return _animalActions; }
    bool Use3dColliders() const override { return false; }

    IGameScenario* DeerScenario();
    IGameScenario* OwlScenario();
    IGameScenario* FrogScenario(SkeletonRenderer* frog);

    SkeletonRenderer* _deer = nullptr;
    std::vector<SkeletonRenderer*> _frogs;
    std::vector<CharacterAction> _animalActions;

    FIELDS(AnimalActionsRules, Required(_deer), _frogs)
};

} // namespace content::owl
