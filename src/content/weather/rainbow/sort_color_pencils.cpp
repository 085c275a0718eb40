/*
 * Runs a dragging game with one pencil per step, while all the pencils lie out from the start.
 * InitializeSteps scatters them, InitializeStep opens the input and asks the question, and a drop
 * ends in RightDecision or WrongDecision. A right drop flies the pencil to its place and speaks,
 * and that line's end may lead to ToNextStep. The list of places is shuffled again after each
 * wrong drag.
 */
#include "content/weather/rainbow/sort_color_pencils.h"

#include "content/weather/rainbow/places.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace content::rainbow {

using foundation::Feature;

namespace {

constexpr float PencilsPraiseSeconds = 2;

} // namespace

void SortColorPencils::CheckFields() const
{
    SortingMiniGame::CheckFields();
    // Each step supplies one pencil, so the steps are counted here. InitializeSteps and
    // ShufflePencils rely on this when they index the places.
    if (_pencilsPoints.size() < SortingSteps.size())
        throw std::invalid_argument("the game needs a place for each pencil");
}

void SortColorPencils::InitializeSteps()
{
    Feature::Shuffle(_pencilsPoints);
    GameSteps.clear();
    for (size_t k = 0; k < SortingSteps.size(); ++k) {
        PencilsSortingStep& step = SortingSteps[k];
        // The pointer refers to an element of SortingSteps, so that vector must keep its size
        // while GameSteps is in use.
        GameSteps.push_back(&step);
        Places::PutAt(step.Pencil(), _pencilsPoints[k]);
        step.Initialize();
    }
}

void SortColorPencils::OnStartScenario()
{
    SortingMiniGame::OnStartScenario();
    InitializeStep();
}

void SortColorPencils::InitializeStep()
{
    SortingMiniGame::InitializeStep();
    BaseInput.IsLock = false;
    CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeech());
    // The child may answer while the question is still being asked.
    PlayTaskSound(true, [this] {
        // The question may finish after the game has ended, and the input must not be opened again
        // then.
        if (!HasEnded())
            BaseInput.IsLock = false;
    });
}

void SortColorPencils::ToNextStep()
{
    AdvanceSteps([this] { CelebrateAndEnd(PencilsPraiseSeconds); });
}

void SortColorPencils::PulseHelp()
{
    for (PencilsSortingTask& task : CurrentStep()->StepTasks()) {
        if (!task.IsCompleted())
            task.Pencil()->Pulse(0.4f, 0.4f, 4);
    }
}

void SortColorPencils::RightDecision(templates::SortableObject* pencil, PencilsSortingStep* step,
                                     PencilsSortingTask* task, Vec2)
{
    pencil->IsSorted = true;
    // Closed before the flight, so the pencil cannot be picked up on its way.
    pencil->SetInteractive(false);
    Node* node = pencil->GetNode();
    const Node* place = task->TargetPoint();
    const Vec3 target = place->Position();
    const float seconds = glm::distance(node->Position(), target) / _movingSpeed;
    Sequence flight(this);
    // The pencil stays in view, so it takes the size and turn of its place as it moves. All three
    // tweens last equally long, and 30 units at speed 15 take 2 seconds.
    flight.Append(TweenMove(node, target, seconds).SetEase(Ease::Linear))
        .Join(TweenScale(node, place->LocalScale(), seconds).SetEase(Ease::Linear))
        .Join(TweenRotate(node, Places::AnglesOf(place->Rotation()), seconds).SetEase(Ease::Linear))
        .AppendCall([this, pencil, step, task, target] {
            // The drawing order changes only on arrival, so the pencil flies with the order it had
            // before.
            pencil->SetSortingOrder(_installedSortingOrder);
            PlayShortParticlesAtPoint(target);
            PlayActionSound(ActionSound::RightAction);
            Say(step->TaskCompleteSpeech(), [this, step] {
                if (!LeadsOn(step))
                    return;
                BaseInput.IsLock = true;
                ToNextStep();
            });
        });
}

void SortColorPencils::WrongDecision(templates::SortableObject* pencil)
{
    // Only a pencil that was dragged away from its start causes a reshuffle, which begins after
    // the shake. The mistake below is counted at once in either case.
    if (pencil->DraggableComponent()->HasLeftStartPosition()) {
        pencil->ShakeScale(0.3f, 0.3f,
                           [this] {
                               BaseInput.IsLock = true;
                               ShufflePencils(_shuffleSpeed, [this] { BaseInput.IsLock = false; });
                           },
                           {.BlockInteractive = true, .ForcePlay = true});
    } else {
        pencil->Tap();
    }
    MisTap();
}

void SortColorPencils::ShufflePencils(float speed, Action onComplete)
{
    Feature::Shuffle(_pencilsPoints);
    Sequence moves(this);
    size_t k = 0;
    // Goes through all the steps, not just the current one, because pencils of later steps lie
    // about too. With five steps and two completed, the other three take places 0 to 2 of the new
    // order.
    for (PencilsSortingStep& step : SortingSteps) {
        if (step.IsCompleted())
            continue;
        moves.Join(Places::MoveTo(step.Pencil(), _pencilsPoints[k++], speed));
    }
    if (onComplete)
        moves.AppendCall(std::move(onComplete));
}

REGISTER_TYPE(SortColorPencils);

} // namespace content::rainbow
