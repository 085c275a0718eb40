#pragma once

#include "content/sky/night/audio_names.h"
#include "content/sky/night/night_animals.h"

namespace content::night {

/// The animals of a step, whose waiting places change among themselves for each game.
class DayNightSortingStep : public templates::SortingStep<NightSortingTask> {
public:
    void ShuffleWaitingPlaces();
};

struct SortDayAndNightAnimalsGameData {};

/// Animals wait frozen at the bottom of the view: the child drags each into the area where it belongs (the scene lays
/// out where the day animals go to sleep and where the night animals wake up), and it comes alive there. When every
/// animal is in its place, the game praises the child and ends.
class SortDayAndNightAnimals : public templates::SortingMiniGame<SortDayAndNightAnimalsGameData, DayNightSortingStep,
                                                                 NightSortingTask, NightSortableAnimal> {
public:
    /// Behind the story's fade, after the game: the animals leave the scene.
    void DestroyAnimals();

private:
    /// The waiting places are drawn with the story, so that the animals wait where they did however the game was
    /// reached; they are set up when it starts.
    void OnInitialize() override;
    void OnStartScenario() override;
    /// Every animal at home: the praise ends the game.
    void Win();
    void ToNextStep() override
    {
        AdvanceSteps([this] { Win(); });
    }
    /// Every step was set up at the start: a new one only opens the input again.
    void InitializeStep() override;
    void RightDecision(NightSortableAnimal* animal, DayNightSortingStep* step, NightSortingTask* task,
                       Vec2 touchPosition) override;

    Routine Introduce();

    float _movingSpeed = 15;

    FIELDS(SortingMiniGame, _movingSpeed)
};

} // namespace content::night
