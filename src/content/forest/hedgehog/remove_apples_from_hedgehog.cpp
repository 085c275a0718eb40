/*
 * Lets the child drag apples off the hedgehog into baskets, with a task for each basket and all of
 * them in one step. OnStartScenario opens the input and starts Opening, whose speech runs beside
 * the play; until it ends, _isTaskPlaying keeps mistakes from being counted. A drop goes to
 * RightDecision or WrongDecision, and the landing that completes the step leads through ToNextStep
 * to Closing, which praises, lets the hedgehog speak and ends the game.
 */
#include "content/forest/hedgehog/remove_apples_from_hedgehog.h"

#include "content/cast/hedgehog.h"
#include "scenario/steps/awaited_step.h"

namespace content::hedgehog {

REGISTER_TYPE(RemoveApplesFromHedgehog);

using enum AudioNames;

namespace {

constexpr float OpeningPause = 1;
constexpr float LineHelpSeconds = 1.3f;
constexpr float LineHideSeconds = 0.5f;
constexpr float WrongShakeSeconds = 0.3f;
constexpr float WrongShakeStrength = 0.3f;
constexpr float ReturnSpeed = 20;

} // namespace

void ApplesSortingTask::Initialize()
{
    for (SortableObject* apple : TaskObjects()) {
        apple->GetNode()->SetParent(HedgehogApplesContainer);
        apple->SetInteractive(true);
        apple->PrepareToSorting();
    }
    // The area is optional here: a task without one still gets its apples ready.
    if (_sortingArea)
        _sortingArea->PrepareSelectionArea();
}

void ApplesSortingTask::RightSortingReaction()
{
    // An apple that lands while the basket still sways adds no second punch; OnKill frees the
    // lock.
    if (std::exchange(_isRotationLocked, true))
        return;
    PunchRotation(_applesBasket, {0, 0, -7}, 1, {.Vibrato = 5, .Elasticity = 1}).OnKill([this] {
        _isRotationLocked = false;
    });
}

void ApplesSortingTask::TapReaction()
{
    // A lock apart from the one for the sway, so a swaying basket can still answer a tap.
    if (std::exchange(_isScaleLocked, true))
        return;
    ShakeScale(_applesBasket, Vec3(0.4f), 0.4f, {.Vibrato = 10, .Randomness = 90, .FadeOut = true}).OnKill([this] {
        _isScaleLocked = false;
    });
}

void RemoveApplesFromHedgehog::CheckFields() const
{
    SortingMiniGame::CheckFields();
    // RightDecision advances only while _areAllApplesSorted is false and then sets it, so a second
    // step would find it already set and never be left.
    if (SortingSteps.size() != 1)
        throw std::invalid_argument("the apples come off the hedgehog in one step, a task for each basket");
}

void RemoveApplesFromHedgehog::OnStartScenario()
{
    SortingMiniGame::OnStartScenario();
    // The apples can be picked while the task is told.
    BaseInput.IsLock = false;
    // Raised before Opening starts, so that MisTap drops mistakes from the first touch on.
    _isTaskPlaying = true;
    _hedgehog->GetNode()->SetPosition(_hedgehogStartPoint->Position());
    _hedgehog->GetNode()->SetLocalScale(_hedgehogStartPoint->LocalScale());
    _hedgehogSelectionArea->PrepareSelectionArea();
    InitializeSteps();
    InitializeStep();
    CurrentTaskSound = ClipOf(MOM_8_1);
    StartRoutine(Opening());
}

Routine RemoveApplesFromHedgehog::Opening()
{
    co_await Seconds(OpeningPause);
    co_await Saying(MOM_8);
    // Shown between the two lines, so the path appears as the second one begins.
    LineHelp();
    co_await Saying(MOM_8_1);
    _isTaskPlaying = false;
}

void RemoveApplesFromHedgehog::InitializeSteps()
{
    for (ApplesSortingStep& step : SortingSteps) {
        GameSteps.push_back(&step);
        // Given before Initialize, because ApplesSortingTask::Initialize hangs its apples on a
        // container.
        step.SetApplesContainer(_hedgehogApplesContainer);
        step.Initialize();
    }
}

void RemoveApplesFromHedgehog::LineHelp()
{
    const ApplesSortingTask* task = GetHelpedSortingTask();
    if (!task)
        return;
    const std::vector<SortableObject*> apples = task->GetUnsortedTaskObjects();
    // With every apple of the task sorted the list is empty, and front() on it would be undefined.
    if (!apples.empty())
        _lineHelper->Show(apples.front()->GetNode()->Position(), task->GetTargetPosition(), LineHelpSeconds);
}

void RemoveApplesFromHedgehog::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (SortableObject* apple = hit.Hit2D.Attached<SortableObject>()) {
        if (!apple->IsSorted)
            return StartDrag(apple, hit.Point());
        apple->Tap();
    }
    // A sorted apple comes here too, after its tap. Baskets and the hedgehog's body are looked for
    // by area, and only when the touch hit no node.
    if (hit.Hit2D.GetNode())
        return MisTap();
    MisTap();
    ApplesSortingTask* basket = TouchedBasket(hit.Point());
    // The hedgehog shakes its head for a touch on itself or on a basket; only the basket also
    // shakes.
    if (basket || _hedgehogSelectionArea->IsPointInSelectionArea(hit.Point()))
        HedgehogWrongDecisionReaction();
    if (basket)
        basket->TapReaction();
}

ApplesSortingTask* RemoveApplesFromHedgehog::TouchedBasket(Vec2 point)
{
    ApplesSortingStep* step = CurrentStep();
    if (!step)
        return nullptr;
    for (ApplesSortingTask& task : step->StepTasks()) {
        if (task.IsBasketTouched(point))
            return &task;
    }
    return nullptr;
}

void RemoveApplesFromHedgehog::RightDecision(SortableObject* apple, ApplesSortingStep* step, ApplesSortingTask* task,
                                             Vec2 /*touch*/)
{
    // Untouchable until it lands. The sorted mark, the sound and the check for the end wait for
    // the landing too, and the flag lets ToNextStep run just once.
    apple->SetInteractive(false);
    apple->OnTargetReached([this, apple, step, task] {
        apple->SetInteractive(true);
        apple->IsSorted = true;
        task->RightSortingReaction();
        apple->GetNode()->SetActive(false);
        PlayShortParticlesAtPoint(apple->GetNode()->Position());
        PlayActionSound(ActionSound::RightAction);
        if (!_areAllApplesSorted && task->IsCompleted() && step->IsCompleted()) {
            _areAllApplesSorted = true;
            ToNextStep();
        }
    });
}

void RemoveApplesFromHedgehog::WrongDecision(SortableObject* apple)
{
    toolkit::DraggableObject* draggable = apple->DraggableComponent();
    // An apple that was moved shakes and then flies home, where the container takes it back. One
    // that never left its place was merely tapped and gets the answer to a tap. Both count as a
    // mistap.
    if (draggable->HasLeftStartPosition()) {
        apple->ShakeScale(WrongShakeSeconds, WrongShakeStrength,
                          [this, apple] {
                              apple->ReturnToStartPosition(
                                  [this, apple] { apple->GetNode()->SetParent(_hedgehogApplesContainer); },
                                  ReturnSpeed);
                          },
                          {.BlockInteractive = true, .ForcePlay = true});
    } else {
        apple->Tap();
    }
    MisTap();
}

void RemoveApplesFromHedgehog::MisTap()
{
    if (!_isTaskPlaying)
        SortingMiniGame::MisTap();
}

void RemoveApplesFromHedgehog::ResetHelpers()
{
    _lineHelper->Hide(false, LineHideSeconds);
    SortingMiniGame::ResetHelpers();
}

void RemoveApplesFromHedgehog::HedgehogWrongDecisionReaction()
{
    // A further mistake during the head shake leaves it running and does not start it again.
    if (_hedgehog->CurrentAnimation() == NameOf(AnimationHedgehog::No))
        return;
    PlayAnimationOnce(_hedgehog, AnimationHedgehog::No, NameOf(AnimationHedgehog::Idle));
}

void RemoveApplesFromHedgehog::ToNextStep()
{
    AdvanceSteps([this] { StartRoutine(Closing()); });
}

Routine RemoveApplesFromHedgehog::Closing()
{
    PlayWinParticles();
    // PlayPraise returns the seconds to wait, so the hedgehog speaks after the praise and not over
    // it.
    co_await Seconds(PlayPraise());
    co_await Saying(_hedgehog, HEDGEHOG_10, AnimationHedgehog::Talk, NameOf(AnimationHedgehog::Idle));
    GameOver();
}

} // namespace content::hedgehog
