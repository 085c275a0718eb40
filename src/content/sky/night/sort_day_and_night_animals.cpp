/*
 * Shuffles the waiting places of every step at initialization, speaks two lines when the game
 * starts, and only then opens the input. A right drop glides the animal home, and its landing
 * decides whether the game goes on to another step. After the last step comes Win, which stops
 * listening and ends the game; the animals stay in the scene until DestroyAnimals is called.
 */
#include "content/sky/night/sort_day_and_night_animals.h"

namespace content::night {

using enum AudioNames;

namespace {

constexpr float DayNightOpeningPause = 1;
constexpr float SecondsAfterThePraise = 2;

} // namespace

void DayNightSortingStep::ShuffleWaitingPlaces()
{
    std::vector<const toolkit::RendererObjectPoint*> points;
    for (const NightSortingTask& task : StepTasks())
        points.push_back(&task.StartPoint());
    night::ShuffleWaitingPlaces(points);
}

void SortDayAndNightAnimals::OnInitialize()
{
    for (DayNightSortingStep& step : SortingSteps)
        step.ShuffleWaitingPlaces();
}

void SortDayAndNightAnimals::OnStartScenario()
{
    // The override of OnInitialize above leaves out the base's own setup, so it is done here,
    // before the base starts.
    SortingMiniGame::OnInitialize();
    SortingMiniGame::OnStartScenario();
    StartRoutine(Introduce());
}

Routine SortDayAndNightAnimals::Introduce()
{
    co_await Seconds(DayNightOpeningPause);
    co_await Saying(NIGHT_MOM_15);
    co_await Saying(NIGHT_MOM_17);
    InitializeStep();
}

void SortDayAndNightAnimals::InitializeStep()
{
    BaseInput.IsLock = false;
}

void SortDayAndNightAnimals::RightDecision(NightSortableAnimal* animal, DayNightSortingStep* step,
                                           NightSortingTask* task, Vec2)
{
    GlideHome(animal, *task, _movingSpeed, [this, step, task] {
        PlayShortParticlesAtPoint(Vec2(task->TargetPoint().Position()));
        PlayActionSound(ActionSound::RightAction);
        if (!LeadsOn(step))
            return;
        // Closed between steps; InitializeStep opens it again.
        BaseInput.IsLock = true;
        ToNextStep();
    });
}

void SortDayAndNightAnimals::Win()
{
    StopListening();
    End({.Seconds = SecondsAfterThePraise});
}

void SortDayAndNightAnimals::DestroyAnimals()
{
    for (DayNightSortingStep& step : SortingSteps) {
        for (NightSortingTask& task : step.StepTasks()) {
            while (!task.TaskObjects().empty()) {
                // The node is destroyed through the front entry, so this must come before that
                // entry is erased.
                engine::Destroy(task.TaskObjects().front()->GetNode());
                task.TaskObjects().erase(task.TaskObjects().begin());
            }
        }
    }
}

REGISTER_TYPE(SortDayAndNightAnimals);

} // namespace content::night
