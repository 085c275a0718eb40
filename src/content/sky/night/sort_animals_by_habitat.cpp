/*
 * Runs the game of bringing animals home, as a queue of steps drawn at random. InitializeSteps
 * fills the queue, and RightDecision reacts to an animal brought to its home: it counts the
 * arrival, then goes on dragging, moves to the next step or ends the game. LeaveStep takes the
 * finished step off the queue for both NextStep and Finale, and input stays locked from then until
 * the next step is in view.
 */
#include "content/sky/night/sort_animals_by_habitat.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "foundation/random_list.h"

namespace content::night {

using enum AudioNames;
using foundation::Feature;

namespace {

constexpr float HomesOpeningPause = 1;
constexpr float HappySeconds = 2.5f;
constexpr float FadeSeconds = 1;

} // namespace

void HabitatSortingTask::Initialize()
{
    // Hiding comes before showing, so an object in both lists ends up shown.
    for (Node* object : _objectsToDeactivate)
        object->SetActive(false);
    for (Node* object : _objectsToActivate)
        object->SetActive(true);
    NightSortingTask::Initialize();
}

void HabitatSortingStep::ShufflePlaces()
{
    std::vector<float> homes;
    std::vector<float> waits;
    for (const HabitatSortingTask& task : StepTasks()) {
        homes.push_back(task.HabitatContainer()->Position().x);
        waits.push_back(task.StartPoint().Position().x);
    }
    // Homes and waiting places are shuffled apart from each other, so an animal does not
    // necessarily wait below its own home. Only x changes hands: homes at -5, 0, 5 may come to
    // stand at 5, -5, 0, each at its old height.
    Feature::Shuffle(homes);
    Feature::Shuffle(waits);
    for (size_t i = 0; i < StepTasks().size(); ++i) {
        const HabitatSortingTask& task = StepTasks()[i];
        Node* home = task.HabitatContainer();
        home->SetPosition({homes[i], home->Position().y, 0});
        const Vec3 wait = task.StartPoint().Position();
        task.StartPoint().SetPosition({waits[i], wait.y, 0});
    }
}

void HabitatSortingStep::Show(bool show)
{
    for (HabitatSortingTask& task : StepTasks()) {
        for (NightSortableAnimal* animal : task.TaskObjects())
            animal->GetNode()->SetActive(show);
    }
}

void SortAnimalsByHabitat::CheckFields() const
{
    SortingMiniGame::CheckFields();
    // A praise count of zero would make the remainder in RightDecision divide by zero.
    if (_maxSortingStepsPerGame < 1 || _sortedAnimalsCountToPraise < 1)
        throw ContentError("the homes' game plays one step or more, and praises after one animal or more");
    for (const HabitatSortingStep& step : SortingSteps) {
        // A step moves on when an animal arrives, so one without animals would never end. The cast
        // only lets StepTasks be called; nothing is changed.
        if (const_cast<HabitatSortingStep&>(step).StepTasks().empty())
            throw ContentError("each step of the homes' game needs an animal");
    }
}

void SortAnimalsByHabitat::InitializeSteps()
{
    GameSteps.clear();
    std::vector<HabitatSortingStep*> steps;
    for (HabitatSortingStep& step : SortingSteps) {
        step.Show(false);
        steps.push_back(&step);
    }
    Feature::Shuffle(steps);
    // With 5 steps laid out and a limit of 2, two are played; with one laid out, the limit drops
    // to 1 and the loop stays in range.
    _maxSortingStepsPerGame = std::clamp(_maxSortingStepsPerGame, 0, static_cast<int>(steps.size()));
    // The places are drawn with the story, so that a game reached and one resumed begin alike.
    for (int i = 0; i < _maxSortingStepsPerGame; ++i) {
        steps[i]->ShufflePlaces();
        GameSteps.push_back(steps[i]);
    }
}

void SortAnimalsByHabitat::OnStartScenario()
{
    SortingMiniGame::OnStartScenario();
    InitializeStep();
    CurrentTaskSound = ClipOf(NIGHT_MOM_19);
    // The exchange gives the old value: the first start goes on to the spoken introduction, which
    // unlocks input at its end, and a later start unlocks it at once.
    if (std::exchange(_isTaskPlayed, true)) {
        BaseInput.IsLock = false;
        return;
    }
    StartRoutine(Introduce());
}

Routine SortAnimalsByHabitat::Introduce()
{
    co_await Seconds(HomesOpeningPause);
    co_await Saying(NIGHT_MOM_18);
    co_await Saying(NIGHT_MOM_19);
    BaseInput.IsLock = false;
}

void SortAnimalsByHabitat::InitializeStep()
{
    ResetHelpers();
    CurrentStep()->Initialize();
}

HabitatSortingTask* SortAnimalsByHabitat::GetHelpedSortingTask()
{
    HabitatSortingStep* step = CurrentStep();
    // There may be no step in play, as when Finale has emptied the queue; then there is nothing to
    // point at.
    return step ? static_cast<HabitatSortingTask*>(step->FirstOpenTask()) : nullptr;
}

void SortAnimalsByHabitat::RightDecision(NightSortableAnimal* animal, HabitatSortingStep* step,
                                         HabitatSortingTask* task, Vec2)
{
    GlideHome(animal, *task, _movingSpeed, [this, animal, step, task] {
        animal->GetNode()->SetParent(task->TargetPoint().Transform());
        animal->SetInteractive(true);
        PlayShortParticlesAtPoint(Vec2(task->TargetPoint().Position()));
        PlayActionSound(ActionSound::RightAction);
        // The count runs on across the steps: with a praise count of 3, the third, sixth and ninth
        // animals are praised.
        const bool praised = ++_sortedAnimalsCount % _sortedAnimalsCountToPraise == 0;
        // The step in play is still in the queue here, so a size of 1 means that it is the last.
        // Its praise goes through End, and the return keeps PlayPraise from adding a second one.
        if (LeadsOn(step) && GameSteps.size() == 1) {
            // The last animal home: its praise is the game's end, the animals are happy, the fireworks go up, and the
            // mother's closing line ends the game.
            End({.Confetti = false, .Praise = praised, .LastPart = [this](float, Action over) {
                     StartRoutine(Finale(std::move(over)));
                 }});
            return;
        }
        if (praised)
            PlayPraise();
        if (LeadsOn(step))
            ToNextStep();
    });
}

HabitatSortingStep* SortAnimalsByHabitat::LeaveStep()
{
    BaseInput.IsLock = true;
    HabitatSortingStep* finished = CurrentStep();
    for (HabitatSortingTask& task : finished->StepTasks()) {
        for (const NightSortableAnimal* animal : task.TaskObjects())
            animal->Happy();
    }
    // The queue holds only pointers to steps owned by SortingSteps, so the finished step can still
    // be used after it is popped.
    GameSteps.pop_front();
    return finished;
}

void SortAnimalsByHabitat::ToNextStep()
{
    // LeaveStep runs before the routine starts, so inside NextStep the current step is already the
    // new one.
    StartRoutine(NextStep(LeaveStep()));
}

Routine SortAnimalsByHabitat::Finale(Action over)
{
    LeaveStep();
    co_await Seconds(HappySeconds);
    _fireworksParticle->Play();
    co_await Saying(NIGHT_MOM_20);
    // The game is told that it is over only after the closing line; input is not unlocked again.
    over();
}

Routine SortAnimalsByHabitat::NextStep(HabitatSortingStep* finished)
{
    co_await Seconds(HappySeconds);
    co_await TweenFade(Data.FadeScreen, 1, FadeSeconds);
    // The exchange happens while the screen is dark. Input returns 4.5 seconds after the step was
    // left: 2.5 of joy and 1 for each fade.
    for (HabitatSortingTask& task : finished->StepTasks()) {
        while (!task.TaskObjects().empty()) {
            // The node is reached through the list, so it is destroyed before its entry is erased;
            // the emptied list keeps no pointer to a destroyed animal.
            engine::Destroy(task.TaskObjects().front()->GetNode());
            task.TaskObjects().erase(task.TaskObjects().begin());
        }
    }
    InitializeStep();
    co_await TweenFade(Data.FadeScreen, 0, FadeSeconds);
    BaseInput.IsLock = false;
}

REGISTER_TYPE(SortAnimalsByHabitat);

} // namespace content::night
