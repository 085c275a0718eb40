#pragma once

#include "content/sky/night/audio_names.h"
#include "content/sky/night/night_animals.h"

namespace content::night {

/// The animals of a step, whose waiting places change among themselves when the game begins.
class DayNightSortingStep : public templates::SortingStep<NightSortingTask> {
public:
    void Initialize() override;
};

struct SortDayAndNightAnimalsGameData {};

/// Animals wait frozen at the bottom of the view: the child drags the day animals to the sunny side, where they go
/// to sleep, and the night animals to the moon, where they wake up. When every animal is in its place, the game
/// praises the child and ends.
class SortDayAndNightAnimals : public templates::SortingMiniGame<SortDayAndNightAnimalsGameData, DayNightSortingStep,
                                                                 NightSortingTask, NightSortableAnimal> {
public:
    /// Behind the story's fade, after the game: the animals leave the scene.
    void DestroyAnimals();

private:
    void OnInitialize() override {}
    void OnStartScenario() override;
    void GameOver() override;
    /// Every step was set up at the start: a new one only opens the input again.
    void InitializeStep() override;
    void RightDecision(NightSortableAnimal* animal, DayNightSortingStep* step, NightSortingTask* task,
                       Vec2 touchPosition) override;

    Routine Introduce();
    /// They come out in their places when the view has cleared.
    void ShowAnimals(bool show);

    float _movingSpeed = 15;
    bool _areAllAnimalsSorted = false;

    FIELDS(SortingMiniGame, _movingSpeed)
};

} // namespace content::night
