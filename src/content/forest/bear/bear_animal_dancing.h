#pragma once

#include "content/cast/bear.h"
#include "content/cast/fox.h"
#include "content/cast/wolf.h"
#include "content/forest/bear/audio_names.h"
#include "scenario/companion/slot_setters.h"
#include "templates/animal_actions/animal_actions_game.h"

namespace content::bear {

using namespace minigame;

struct BearAnimalDancingGameData {
    SkeletonRenderer* Bear = nullptr;
    /// The little cub, the middle one and the biggest.
    std::vector<SkeletonRenderer*> BearCubs;
};

/// Everyone plays for a while: the fox chases its tail, the wolf howls, the mother bear stamps and growls, and the
/// cubs climb onto each other's backs and down again.
class BearAnimalDancing : public templates::AnimalActionsGame<BearAnimalDancingGameData> {
    float GameTime() const override { return 15; }
    const std::vector<CharacterAction>& AnimalActions() const override { return _animalActions; }
    void OnInitialize() override;

    IGameScenario* FoxScenario() const;
    IGameScenario* WolfScenario() const;
    IGameScenario* BearScenario() const;
    IGameScenario* BearcubsScenario();
    /// Talks with the line on a free voice; with none free, only moves.
    IGameScenario* Calling(SkeletonRenderer* who, AnimationId call, AudioNames line, Name idle) const;
    Routine Pyramid(Action done);

    SkeletonRenderer* _fox = nullptr;
    SkeletonRenderer* _wolf = nullptr;
    /// The middle cub leaps over this onto the biggest one's back.
    Node* _middleArc = nullptr;
    Node* _middleOnTop = nullptr;
    /// Where the little cub jumps from, and where it lands on the middle one.
    Node* _littleStart = nullptr;
    Node* _littleOnTop = nullptr;

    std::vector<scenario::ShadowAttachmen*> _bearcubsShadows;
    std::vector<CharacterAction> _animalActions;

    FIELDS(AnimalActionsRules, Required(_fox), Required(_wolf), Required(_middleArc), Required(_middleOnTop),
           Required(_littleStart), Required(_littleOnTop))
};

} // namespace content::bear
