/*
 * Plays the sorting steps in turn, with each cloud and its animal tied to a pair of points, their
 * route. OnStartScenario shows the first step, and drops are then answered by RightDecision or
 * WrongDecision. A right one flies the animal to its cloud and, when that leads on, calls
 * ToNextStep, which takes the step off GameSteps and shows the next or ends the game. A wrong one
 * deals the routes of the unmatched tasks anew. Routes are dealt before anything moves, since the
 * movements read CloudPoint and AnimalPoint.
 */
#include "content/weather/cloud/sort_animal_by_cloud.h"

#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/steps/awaited_step.h"

namespace content::cloud {

using enum AudioNames;
using foundation::Feature;

namespace {

/// So small that it is not seen, and never zero.
constexpr float Unseen = 0.001f;

void Place(Node* node, SpriteRenderer* renderer, const toolkit::RendererObjectPoint& point)
{
    node->SetPosition(point.Position());
    renderer->SetSortingLayer(point.SortingLayer());
    renderer->SetSortingOrder(point.SortingOrder());
}

} // namespace

void CloudSortableAnimal::Tap()
{
    // A tap during the tap animation is ignored, so quick tapping does not start it over.
    if (scenario::SpineExtensions::GetCurrentMixAnimation(_animator) != _tapAnimationName.Text())
        scenario::PlayAnimationOnce(_animator, _tapAnimationName, _idleAnimationName);
}

void CloudSortableAnimal::Initialize()
{
    _animator->PlayLooped(_idleAnimationName);
}

void AnimalCloudSortingTask::Initialize()
{
    _cloudTransform->SetLocalScale(Vec3(0));
    for (CloudSortableAnimal* animal : TaskObjects()) {
        animal->Initialize();
        animal->GetNode()->SetLocalScale(Vec3(Unseen));
    }
}

// Puts the cloud and its animals on the task's current route and grows them together. The routes
// must be dealt before this call, as ShowTasks does.
Tween AnimalCloudSortingTask::Show(float duration)
{
    Place(_cloudTransform, _cloudRenderer, CloudPoint);
    Sequence show(_cloudTransform);
    show.Append(TweenScale(_cloudTransform, 1, duration).SetEase(Ease::OutBack));
    for (CloudSortableAnimal* animal : TaskObjects()) {
        Node* node = animal->GetNode();
        node->SetPosition(AnimalPoint.Position());
        animal->SetSortingLayer(AnimalPoint.SortingLayer());
        // This undoes the switching off in OnStartScenario, so animals answer only from the moment
        // their own step is shown.
        animal->SetInteractive(true);
        // Where it stands now is where a wrong drop sends it back to, at the full size it grows to.
        const float scale = 1;
        node->SetLocalScale(Vec3(scale));
        animal->PrepareToSorting();
        node->SetLocalScale(Vec3(Unseen));
        show.Join(TweenScale(node, scale, duration).SetEase(Ease::OutBack));
    }
    return show;
}

Tween AnimalCloudSortingTask::Hide(float duration) const
{
    Sequence hide(_cloudTransform);
    hide.Append(TweenScale(_cloudTransform, 0, duration));
    for (CloudSortableAnimal* animal : TaskObjects())
        hide.Join(TweenScale(animal->GetNode(), Unseen, duration));
    return hide;
}

// Moves only the cloud and leaves CloudPoint as it is, so a caller that wants the task to remember
// the new place sets it beforehand. The drawing order changes at once, before the flight. The time
// follows from the distance: 6 units at speed 12 take 0.5 seconds, so speed must be above zero.
Tween AnimalCloudSortingTask::MoveCloudToPoint(const toolkit::RendererObjectPoint& point, float speed) const
{
    _cloudRenderer->SetSortingLayer(point.SortingLayer());
    _cloudRenderer->SetSortingOrder(point.SortingOrder());
    const float seconds = glm::distance(Vec2(_cloudTransform->Position()), Vec2(point.Position())) / speed;
    return TweenMove(_cloudTransform, Vec2(point.Position()), seconds).SetEase(Ease::Linear);
}

void AnimalCloudSortingTask::ReviveCloud() const
{
    _heightTransformer->SetEnabled(true);
    _cloudRenderer->SetColor(_sortedCloudColor);
}

void CloudSortingStep::Initialize()
{
    // This reorders the tasks themselves inside the step, so an index or pointer taken earlier may
    // then mean another task. ShowAllClouds pairs clouds by index and so gets a random pairing.
    Feature::Shuffle(StepTasks());
    ShuffleSortingRoutes();
    InitializeTasks();
}

// Deals the routes of the unmatched tasks among those same tasks. A cloud point and its animal
// point travel as one pair, and no route is lost or used twice.
void CloudSortingStep::ShuffleSortingRoutes()
{
    std::vector<AnimalCloudSortingTask*> open;
    std::vector<std::pair<toolkit::RendererObjectPoint, toolkit::RendererObjectPoint>> routes;
    for (AnimalCloudSortingTask& task : StepTasks()) {
        // A matched task keeps its route, because its animal already sits at that cloud.
        if (task.IsCompleted())
            continue;
        open.push_back(&task);
        // The routes are copied, since the loop below overwrites the tasks they come from.
        routes.emplace_back(task.CloudPoint, task.AnimalPoint);
    }
    // Only the pointers are shuffled, while the routes keep their order. If tasks A, B, C hold
    // routes 1, 2, 3 and the pointers become C, A, B, then C gets route 1, A gets 2 and B gets 3.
    // A task may get its own route back.
    Feature::Shuffle(open);
    for (size_t i = 0; i < open.size(); ++i)
        std::tie(open[i]->CloudPoint, open[i]->AnimalPoint) = routes[i];
}

Tween CloudSortingStep::ShowTasks()
{
    ShuffleSortingRoutes();
    Sequence show(Owner::Scene());
    for (AnimalCloudSortingTask& task : StepTasks())
        show.Join(task.Show(1));
    return show;
}

Tween CloudSortingStep::HideTasks()
{
    Sequence hide(Owner::Scene());
    for (AnimalCloudSortingTask& task : StepTasks())
        hide.Join(task.Hide(1));
    return hide;
}

Tween CloudSortingStep::ShuffleClouds(float speed)
{
    // This changes the animal points too, but no animal is moved here, so after a shuffle
    // AnimalPoint no longer tells where the task's animal stands. It still belongs to the cloud's
    // new place.
    ShuffleSortingRoutes();
    Sequence moves(Owner::Scene());
    for (AnimalCloudSortingTask& task : StepTasks()) {
        if (!task.IsCompleted())
            moves.Join(task.MoveCloudToPoint(task.CloudPoint, speed));
    }
    return moves;
}

void SortAnimalByCloud::OnInitialize()
{
    // The end brings the clouds of the last two steps together.
    if (SortingSteps.size() < 2)
        throw std::invalid_argument("the game needs two steps or more");
    // The size was checked first because it is unsigned: with one step, the subtraction would wrap
    // round to a huge index. If the step before the last has 3 tasks, the last step needs at least
    // 3 tasks and the end at least 3 points.
    const size_t nextToLast = SortingSteps[SortingSteps.size() - 2].StepTasks().size();
    if (_appearCloudsPoints.size() < nextToLast || SortingSteps.back().StepTasks().size() < nextToLast)
        throw std::invalid_argument("the last step and the points of the end need as many clouds as the one before");
    SortingMiniGame::OnInitialize();
}

void SortAnimalByCloud::OnStartScenario()
{
    SortingMiniGame::OnStartScenario();
    // The animals of later steps stand unseen where this step's appear; until theirs comes they take no touch.
    for (CloudSortingStep& step : SortingSteps) {
        for (AnimalCloudSortingTask& task : step.StepTasks()) {
            for (CloudSortableAnimal* animal : task.TaskObjects())
                animal->SetInteractive(false);
        }
    }
    CurrentTaskSound = ClipOf(CLOUD_MOM_8);
    InitializeStep();
    // This comes after the loop that switches all animals off, because Show switches this step's
    // animals on again.
    CurrentStep()->ShowTasks();
    StartRoutine(Introduce());
}

Routine SortAnimalByCloud::Introduce()
{
    co_await Seconds(1);
    // One second is also how long ShowTasks grows the clouds and animals. Input opens before the
    // speech, so the child can already play while the task is being said.
    BaseInput.IsLock = false;
    co_await Saying(CLOUD_MOM_7);
    co_await Saying(CLOUD_MOM_8);
    _isIntroSpoken = true;
}

void SortAnimalByCloud::MisTap()
{
    // Until the task has been said, a wrong move costs nothing.
    if (_isIntroSpoken)
        SortingMiniGame::MisTap();
}

// Closes the animal to touch at once, but counts it and gives the effects only when it lands on
// the cloud.
void SortAnimalByCloud::RightDecision(CloudSortableAnimal* animal, CloudSortingStep* step, AnimalCloudSortingTask* task,
                                      Vec2)
{
    animal->SetInteractive(false);
    Node* node = animal->GetNode();
    const Vec2 cloud = task->CloudPoint.Position();
    const float seconds = glm::distance(Vec2(node->Position()), cloud) / _movingSpeed;
    TweenMove(node, cloud, seconds).SetEase(Ease::Linear).OnComplete([this, animal, step, task, cloud] {
        animal->SetSortingLayer(task->CloudPoint.SortingLayer());
        PlayShortParticlesAtPoint(cloud);
        PlayActionSound(ActionSound::RightAction);
        animal->IsSorted = true;
        animal->OnTargetReached({});
        ++_sortedAnimalsCount;
        const bool leadsOn = LeadsOn(step);
        // The last animal's praise is the end's.
        const bool isLast = leadsOn && GameSteps.size() == 1;
        // The test for zero must stand before the remainder, which would otherwise divide by zero.
        // With a value of 4, praise comes at the 4th and 8th animal, unless that one is the last.
        if (!isLast && _sortedAnimalsCountToPraise > 0 && _sortedAnimalsCount % _sortedAnimalsCountToPraise == 0)
            PlayPraise();
        task->ReviveCloud();
        if (leadsOn)
            ToNextStep();
    });
}

void SortAnimalByCloud::WrongDecision(CloudSortableAnimal* animal)
{
    // The distance from the start tells a drag from a plain tap. The limit is the smallest normal
    // positive float, so practically any shift counts as a drag, and an animal that has not moved
    // just plays its tap animation.
    const Vec3 away = animal->GetNode()->Position() - animal->StartPosition();
    if (glm::dot(away, away) > std::numeric_limits<float>::min()) {
        BaseInput.IsLock = true;
        // Two movements share this action, the clouds' flight and the animal's way back, and input
        // opens when both have reported. The animal sets out only after its shake.
        const Action unlock = scenario::AfterAll(2, [this] { BaseInput.IsLock = false; });
        CurrentStep()->ShuffleClouds(_movingSpeed).OnComplete(unlock);
        animal->ShakeScale(0.3f, 0.3f, [animal, unlock] { animal->ReturnToStartPosition(unlock, 20); },
                           {.BlockInteractive = true, .ForcePlay = true});
    } else {
        animal->Tap();
    }
    MisTap();
}

void SortAnimalByCloud::ToNextStep()
{
    // Fetched before the pop, since afterwards CurrentStep() no longer means the step that has to
    // be hidden.
    CloudSortingStep* finished = CurrentStep();
    BaseInput.IsLock = true;
    GameSteps.pop_front();
    if (GameSteps.empty()) {
        // The last step is not hidden: its clouds stay in view for the others to join. Input stays
        // locked from here.
        ShowAllClouds();
        End({.LastPart = [this](float praise, Action over) { StartRoutine(Closing(praise, std::move(over))); }});
        return;
    }
    finished->HideTasks().OnComplete([this] {
        InitializeStep();
        CurrentStep()->ShowTasks().OnComplete([this] { BaseInput.IsLock = false; });
    });
}

// The coroutine takes the action by value, so it keeps its own copy through the waits and can
// still call it at the end.
Routine SortAnimalByCloud::Closing(float praise, Action over)
{
    co_await Seconds(praise);
    co_await Saying(CLOUD_KID_9);
    co_await Saying(CLOUD_MOM_10);
    over();
}

Tween SortAnimalByCloud::ShowAllClouds()
{
    // The clouds of the step before the last come back, each to stand by one of the last step's.
    std::vector<AnimalCloudSortingTask>& before = SortingSteps[SortingSteps.size() - 2].StepTasks();
    std::vector<AnimalCloudSortingTask>& last = SortingSteps.back().StepTasks();
    Sequence show(this);
    for (size_t i = 0; i < before.size(); ++i) {
        Node* cloud = before[i].CloudTransform();
        cloud->SetPosition(Vec2(_appearCloudsPoints[i]->Position()));
        // Hide shrank these clouds to zero when their step was over, so they need their full size
        // back before they fly in.
        cloud->SetLocalScale(Vec3(1));
        // The animal point is the free half of the route whose cloud point the last step's cloud
        // holds, so each pair ends up on one route. The indexes are in range because OnInitialize
        // compared the sizes.
        show.Join(before[i].MoveCloudToPoint(last[i].AnimalPoint, _finalAppearSpeed));
    }
    return show;
}

REGISTER_TYPE(CloudSortableAnimal);
REGISTER_TYPE(SortAnimalByCloud);

} // namespace content::cloud
