#pragma once

#include "content/sky/night/audio_names.h"
#include "content/sky/night/night_animals.h"
#include "engine/render/particle_system.h"

namespace content::night {

/// An animal and its home; the home, and what is drawn at it, moves with its container.
class HabitatSortingTask : public NightSortingTask {
public:
    Node* HabitatContainer() const { return _habitatContainer; }
    /// Shows the objects of the home, and puts the animal to wait.
    void Initialize() override;

private:
    Node* _habitatContainer = nullptr;
    std::vector<Node*> _objectsToDeactivate;
    std::vector<Node*> _objectsToActivate;

    FIELDS(NightSortingTask, Required(_habitatContainer), _objectsToDeactivate, _objectsToActivate)
};

/// The homes of a step, and their animals; both change places among themselves for each game.
class HabitatSortingStep : public templates::SortingStep<HabitatSortingTask> {
public:
    void ShufflePlaces();
    /// The animals of a step that is not in play are hidden.
    void Show(bool show);
};

struct SortAnimalsByHabitatGameData {
    Renderer* FadeScreen = nullptr;
};

/// Animals wait frozen below their homes: the child drags each one into its own home, where it comes alive. When the
/// animals of a step are all home they are happy, the screen fades, and the next step brings other animals and homes.
class SortAnimalsByHabitat : public templates::SortingMiniGame<SortAnimalsByHabitatGameData, HabitatSortingStep,
                                                               HabitatSortingTask, NightSortableAnimal> {
public:
    void CheckFields() const override;

private:
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    /// The first animal of the step in play that is not home yet: the steps laid out but not drawn for this game
    /// have their animals hidden, and the finger must not point at those.
    HabitatSortingTask* GetHelpedSortingTask() override;
    void RightDecision(NightSortableAnimal* animal, HabitatSortingStep* step, HabitatSortingTask* task,
                       Vec2 touchPosition) override;

    Routine Introduce();
    /// The animals of the step are happy, and it leaves the queue. Gives the step.
    HabitatSortingStep* LeaveStep();
    Routine NextStep(HabitatSortingStep* finished);
    Routine Finale(Action over);

    ParticleSystem* _fireworksParticle = nullptr;
    int _maxSortingStepsPerGame = 2;
    float _movingSpeed = 15;
    int _sortedAnimalsCountToPraise = 3;

    bool _isTaskPlayed = false;
    int _sortedAnimalsCount = 0;

    FIELDS(SortingMiniGame, Required(_fireworksParticle), _maxSortingStepsPerGame, _movingSpeed,
           _sortedAnimalsCountToPraise)
};

} // namespace content::night
