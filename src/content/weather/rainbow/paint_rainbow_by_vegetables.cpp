/*
 * Runs a dragging game in which a step holds several stripes and vegetables that can be matched in
 * any order. The step scatters the vegetables over shuffled places, and the sorting template
 * reports drops to RightDecision or WrongDecision. A right drop flies the vegetable to its target,
 * paints the stripe and names the colour, and the end of that line may lead to the next step. A
 * wrong one reshuffles the vegetables not yet used. BaseInput.IsLock closes the input during a
 * reshuffle and between steps.
 */
#include "content/weather/rainbow/paint_rainbow_by_vegetables.h"

#include "content/weather/rainbow/places.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace content::rainbow {

using foundation::Feature;

namespace {

constexpr float StripeHighlightAlpha = 0.7f;
constexpr float StripeHighlightSeconds = 1;
constexpr float StripeHighlightHoldSeconds = 2;
constexpr float StopHighlightSeconds = 0.7f;
constexpr float PaintSeconds = 0.7f;
constexpr float VegetablesPraiseSeconds = 2;

} // namespace

void ColorPaintingTask::Initialize()
{
    _rainbowPartRenderer->SetAlpha(_defaultAlpha);
    SortingTask::Initialize();
}

void ColorPaintingTask::HighlightColor()
{
    // The lock lasts 1 + 2 + 1 = 4 seconds. The stripe goes back to _defaultAlpha, not to 0, as it
    // stays faintly visible until painted.
    if (std::exchange(_isHighlightLocked, true))
        return;
    Sequence highlight(_rainbowPartRenderer);
    highlight
        .Append(TweenFade(_rainbowPartRenderer, StripeHighlightAlpha, StripeHighlightSeconds).SetEase(Ease::Linear))
        .AppendPause(StripeHighlightHoldSeconds)
        .Append(TweenFade(_rainbowPartRenderer, _defaultAlpha, StripeHighlightSeconds).SetEase(Ease::Linear))
        .AppendCall([this] { _isHighlightLocked = false; });
}

void ColorPaintingTask::StopHighlight()
{
    KillTweens(_rainbowPartRenderer);
    TweenFade(_rainbowPartRenderer, _defaultAlpha, StopHighlightSeconds).OnComplete([this] {
        _isHighlightLocked = false;
    });
}

void ColorPaintingTask::PaintColor(Action onComplete)
{
    // RightDecision starts a fade back to pale as the vegetable takes off. A flight of 6 units at
    // speed 15 takes 0.4 seconds, less than the 0.7 of that fade, so it can still be running here
    // and must be killed.
    KillTweens(_rainbowPartRenderer);
    Tween paint = TweenFade(_rainbowPartRenderer, 1, PaintSeconds);
    if (onComplete)
        paint.OnComplete(std::move(onComplete));
}

void RainbowPaintingStep::CheckFields() const
{
    // Initialize and ShuffleVegetables index the places by a task counter, and this check keeps
    // them in range. Spare places are allowed. The cast only serves to reach StepTasks, whose size
    // is read and nothing changed.
    if (_vegetablesPoints.size() < const_cast<RainbowPaintingStep*>(this)->StepTasks().size())
        throw std::invalid_argument("a step needs a place for each of its vegetables");
}

void RainbowPaintingStep::Initialize()
{
    // Shuffling the places and then pairing them by index gives each vegetable a different one.
    // With more places than vegetables, the last ones in the shuffled order stay empty.
    Feature::Shuffle(_vegetablesPoints);
    std::vector<ColorPaintingTask>& tasks = StepTasks();
    for (size_t k = 0; k < tasks.size(); ++k) {
        Places::PutAt(tasks[k].Vegetable(), _vegetablesPoints[k]);
        tasks[k].Initialize();
    }
}

void RainbowPaintingStep::ShuffleVegetables(float speed, Action onComplete)
{
    Feature::Shuffle(_vegetablesPoints);
    Sequence moves(Owner::Scene());
    size_t k = 0;
    for (ColorPaintingTask& task : StepTasks()) {
        // The counter advances only for unfinished tasks. If the second of three is done, the
        // first and third take places 0 and 1. A vegetable may draw the place it already has.
        if (task.IsCompleted())
            continue;
        moves.Join(Places::MoveTo(task.Vegetable(), _vegetablesPoints[k++], speed));
    }
    // The moves are joined and share one speed, so they end at different times, and the callback
    // waits for the longest.
    if (onComplete)
        moves.AppendCall(std::move(onComplete));
}

void PaintRainbowByVegetables::OnInitializeHelpers()
{
    SortingMiniGame::OnInitializeHelpers();
    NameHint("HighlightColors", [this] { HighlightColors(); });
}

void PaintRainbowByVegetables::OnStartScenario()
{
    SortingMiniGame::OnStartScenario();
    // The story has just said the task.
    InitializeStep();
}

void PaintRainbowByVegetables::InitializeStep()
{
    SortingMiniGame::InitializeStep();
    // Lifts the lock that RightDecision sets before it moves on from a finished step.
    BaseInput.IsLock = false;
}

void PaintRainbowByVegetables::ToNextStep()
{
    AdvanceSteps([this] { CelebrateAndEnd(VegetablesPraiseSeconds); });
}

void PaintRainbowByVegetables::ResetHelpers()
{
    SortingMiniGame::ResetHelpers();
    StopHighlightColors();
}

void PaintRainbowByVegetables::PulseHelp()
{
    for (ColorPaintingTask& task : CurrentStep()->StepTasks()) {
        // Every unfinished vegetable pulses, since any of them is a right choice in this step.
        if (!task.IsCompleted())
            task.Vegetable()->Pulse(0.4f, 0.4f, 4);
    }
}

void PaintRainbowByVegetables::HighlightColors()
{
    for (ColorPaintingTask& task : CurrentStep()->StepTasks()) {
        if (!task.IsCompleted())
            task.HighlightColor();
    }
}

void PaintRainbowByVegetables::StopHighlightColors()
{
    // ResetHelpers leads here, and there may be no current step to reset.
    if (!CurrentStep())
        return;
    for (ColorPaintingTask& task : CurrentStep()->StepTasks()) {
        // A completed task is passed over, or its painted stripe would fade back to pale.
        if (!task.IsCompleted())
            task.StopHighlight();
    }
}

void PaintRainbowByVegetables::RightDecision(templates::SortableObject* vegetable, RainbowPaintingStep* step,
                                             ColorPaintingTask* task, Vec2)
{
    vegetable->IsSorted = true;
    // Closed before the flight starts, so the vegetable cannot be dragged against its own tween.
    vegetable->SetInteractive(false);
    task->StopHighlight();
    Node* node = vegetable->GetNode();
    const Vec3 target = task->TargetPoint()->Position();
    // The time follows from the distance: 30 units at speed 15 take 2 seconds. The speed is a
    // divisor and must be above 0.
    const float seconds = glm::distance(node->Position(), target) / _movingSpeed;
    Sequence flight(this);
    flight.Append(TweenMove(node, target, seconds).SetEase(Ease::Linear))
        .Join(TweenScale(node, 0, seconds).SetEase(Ease::Linear))
        .AppendCall([this, vegetable, step, task, target] {
            vegetable->OnTargetReached({});
            task->PaintColor({});
            PlayShortParticlesAtPoint(target);
            PlayActionSound(ActionSound::RightAction);
            // The child may go on dragging while the colour is named; the step ends after the line that finds it
            // complete.
            Say(task->ColorNameSpeechName(), [this, step] {
                // Each vegetable brings its own line and its own call here, so the step moves on
                // only from a call for which LeadsOn holds.
                if (!LeadsOn(step))
                    return;
                BaseInput.IsLock = true;
                ToNextStep();
            });
        });
}

void PaintRainbowByVegetables::WrongDecision(templates::SortableObject* vegetable)
{
    // A vegetable that was really dragged shakes and then sets off the reshuffle, with the input
    // locked until the last one has arrived. One that never left its start is treated as tapped,
    // and nothing changes place.
    if (vegetable->DraggableComponent()->HasLeftStartPosition()) {
        vegetable->ShakeScale(0.3f, 0.3f,
                              [this] {
                                  BaseInput.IsLock = true;
                                  CurrentStep()->ShuffleVegetables(_shuffleSpeed, [this] { BaseInput.IsLock = false; });
                              },
                              {.BlockInteractive = true, .ForcePlay = true});
    } else {
        vegetable->Tap();
    }
    MisTap();
}

REGISTER_TYPE(PaintRainbowByVegetables);

} // namespace content::rainbow
