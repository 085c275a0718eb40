/*
 * Runs a one-step sorting game in which apples hang on the hedgehog and are dragged into baskets.
 * OnStartScenario places the hedgehog, readies the tasks and starts Opening, which speaks while
 * input is already open. OnFingerDown either starts a drag or answers a poke, and a dropped apple
 * ends in RightDecision or WrongDecision. The last right apple leads through ToNextStep to
 * Closing, whose final call ends the game. The flag _isTaskPlaying is shared between Opening and
 * MisTap, so mistakes are ignored until the opening lines are over.
 */
#pragma once

#include "content/cast/hedgehog.h"
#include "content/forest/hedgehog/audio_names.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/steps/awaited_step.h"
#include "templates/sorting/sorting_game.h"
#include "toolkit/simple_line_helper.h"

namespace content::hedgehog {

using namespace minigame;

using enum AudioNames;
namespace {

constexpr float OpeningPause = 1;
constexpr float LineHelpSeconds = 1.3f;
constexpr float LineHideSeconds = 0.5f;
constexpr float WrongShakeSeconds = 0.3f;
constexpr float WrongShakeStrength = 0.3f;
constexpr float ReturnSpeed = 20;

} // namespace
using templates::SortableObject;

/// A basket, and the apples on the hedgehog's back that belong in it.
class ApplesSortingTask : public templates::SortingTask<> {
public:
    /// What the apples ride on while they are on the hedgehog's back.
    Node* HedgehogApplesContainer = nullptr;

    /// The apples go onto the hedgehog's back, ready to be picked off.
    void Initialize() override
    {
        // HedgehogApplesContainer must be set by now, which is why InitializeSteps calls
        // SetApplesContainer before the step's Initialize.
        for (SortableObject* apple : TaskObjects()) {
            apple->GetNode()->SetParent(HedgehogApplesContainer);
            apple->SetInteractive(true);
            apple->PrepareToSorting();
        }
    }

    /// The basket rocks as an apple lands in it.
    void RightSortingReaction()
    {
        // The exchange sets the flag and returns its old value. The first apple reads false and
        // starts the rocking; a second one landing meanwhile reads true and leaves, so rotations
        // don't pile up on the basket.
        if (std::exchange(_isRotationLocked, true))
            return;
        PunchRotation(_applesBasket, {0, 0, -7}, 1, {.Vibrato = 5, .Elasticity = 1}).OnKill([this] {
            _isRotationLocked = false;
        });
    }

    /// The basket shakes when it is touched.
    void TapReaction()
    {
        // The same guard as for the rocking, but with its own flag, so a basket can shake and rock
        // at the same time.
        if (std::exchange(_isScaleLocked, true))
            return;
        ShakeScale(_applesBasket, Vec3(0.4f), 0.4f, {.Vibrato = 10, .Randomness = 90, .FadeOut = true}).OnKill([this] {
            _isScaleLocked = false;
        });
    }

    bool IsBasketTouched(Vec2 point) const { return IsPointInSortingArea(point); }

private:
    Node* _applesBasket = nullptr;
    bool _isRotationLocked = false;
    bool _isScaleLocked = false;

    // HedgehogApplesContainer is not listed because it is filled in at run time, not with the
    // scene's fields.
    FIELDS(templates::SortingTask<>, Required(_applesBasket))
};

/// One step: every basket of the scene.
class ApplesSortingStep : public templates::SortingStep<ApplesSortingTask> {
public:
    void SetApplesContainer(Node* container)
    {
        // The loop takes references: the pointer has to land in the step's own tasks, not in
        // copies.
        for (ApplesSortingTask& task : StepTasks())
            task.HedgehogApplesContainer = container;
    }
};

/// Apples have stuck to the hedgehog's prickles: the child takes each one off and drops it into its basket. The
/// hedgehog shakes its head when it is poked, and thanks the child at the end.
class RemoveApplesFromHedgehog : public templates::SortingMiniGame<NoGameData, ApplesSortingStep, ApplesSortingTask> {
public:
    RemoveApplesFromHedgehog() { OnlyCurrentStepIsOpen = true; }
    void CheckFields() const override
    {
        SortingMiniGame::CheckFields();
        // No step at all is refused just as two or more are.
        if (SortingSteps.size() != 1)
            throw std::invalid_argument("the apples come off the hedgehog in one step, a task for each basket");
    }

private:
    // Does nothing, as OnStartScenario calls InitializeSteps and InitializeStep itself.
    void OnInitialize() override {}
    void OnStartScenario() override
    {
        SortingMiniGame::OnStartScenario();
        // The apples can be picked while the task is told.
        BaseInput.IsLock = false;
        // Set before Opening starts and cleared on its last line.
        _isTaskPlaying = true;
        _hedgehog->GetNode()->SetPosition(_hedgehogStartPoint->Position());
        _hedgehog->GetNode()->SetLocalScale(_hedgehogStartPoint->LocalScale());
        // InitializeSteps fills GameSteps and hangs up the apples, so it goes before
        // InitializeStep.
        InitializeSteps();
        InitializeStep();
        // Only the second of the two opening lines is kept as the task's sound.
        CurrentTaskSound = ClipOf(MOM_8_1);
        StartRoutine(Opening());
    }

    void InitializeSteps() override
    {
        for (ApplesSortingStep& step : SortingSteps) {
            // GameSteps holds addresses of the elements of SortingSteps, so those elements must
            // stay in place during the game.
            GameSteps.push_back(&step);
            step.SetApplesContainer(_hedgehogApplesContainer);
            step.Initialize();
        }
    }

    /// After the last apple: praise, the hedgehog's thanks, and the end.
    void ToNextStep() override
    {
        AdvanceSteps([this] {
            // The end is handed over to Closing: the game is over only once that routine calls
            // `over`.
            End({.RunsOn = true,
                 .LastPart = [this](float praise, Action over) { StartRoutine(Closing(praise, std::move(over))); }});
        });
    }

    void MisTap() override
    {
        // WrongDecision and OnFingerDown both report mistakes through here, so this one test
        // covers them.
        if (!_isTaskPlaying)
            SortingMiniGame::MisTap();
    }

    void ResetHelpers() override
    {
        _lineHelper->Hide(false, LineHideSeconds);
        SortingMiniGame::ResetHelpers();
    }

    void RightDecision(SortableObject* apple, ApplesSortingStep* step, ApplesSortingTask* task, Vec2 touch) override
    {
        // The apple can't be grabbed again while it is on its way to the basket.
        apple->SetInteractive(false);
        apple->OnTargetReached([this, apple, step, task] {
            apple->SetInteractive(true);
            // Has to be set before the IsCompleted checks below, or the last apple would not
            // count.
            apple->IsSorted = true;
            task->RightSortingReaction();
            apple->GetNode()->SetActive(false);
            PlayShortParticlesAtPoint(apple->GetNode()->Position());
            PlayActionSound(ActionSound::RightAction);
            // Both must hold. With two baskets, filling the first completes its task but not the
            // step, so the game goes on.
            if (task->IsCompleted() && step->IsCompleted())
                ToNextStep();
        });
    }

    void WrongDecision(SortableObject* apple) override
    {
        toolkit::DraggableObject* draggable = apple->DraggableComponent();
        // An apple that was really dragged shakes, flies back and rejoins its container on
        // arrival; one that never left its place only reacts to the tap. Either way MisTap follows
        // at once, without waiting for the shake.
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

    void OnFingerDown(const FingerHit& hit) override
    {
        TimeHelpInvoker.Reset();
        if (SortableObject* apple = hit.Hit2D.Attached<SortableObject>()) {
            // An unsorted apple is the only touch that isn't counted as a mistake.
            if (!apple->IsSorted)
                return StartDrag(apple, hit.Point());
            apple->Tap();
        }
        // The hedgehog and the baskets are tested by the touched point, whatever object the hit
        // itself reports.
        const bool isOnHedgehog = IsTouched(*_hedgehogSelectionArea->GetNode(), hit.Point());
        ApplesSortingTask* basket = TouchedBasket(hit.Point());
        if (hit.Hit2D.GetNode() && !isOnHedgehog && !basket)
            return MisTap();
        // A touch on empty ground gets this far and no further. A touch on the hedgehog also makes
        // it shake its head, and one on a basket makes both the hedgehog and the basket react.
        MisTap();
        if (basket || isOnHedgehog)
            HedgehogWrongDecisionReaction();
        if (basket)
            basket->TapReaction();
    }

    Routine Opening()
    {
        co_await Seconds(OpeningPause);
        co_await Saying(MOM_8);
        // Shown between the two lines, so the hint is drawn while the second one is spoken.
        LineHelp();
        co_await Saying(MOM_8_1);
        _isTaskPlaying = false;
    }

    Routine Closing(float praise, Action over)
    {
        // The parameters are taken by value and so live in the coroutine, where `over` outlasts
        // the waits.
        co_await Seconds(praise);
        co_await Saying(_hedgehog, HEDGEHOG_10, AnimationHedgehog::Talk, NameOf(AnimationHedgehog::Idle));
        over();
    }

    void LineHelp()
    {
        // The hint runs from the first unsorted apple to its basket; with no task or no apples
        // left, nothing is drawn.
        const ApplesSortingTask* task = GetHelpedSortingTask();
        if (!task)
            return;
        const std::vector<SortableObject*> apples = task->GetUnsortedTaskObjects();
        if (!apples.empty())
            _lineHelper->Show(apples.front()->GetNode()->Position(), task->GetTargetPosition(), LineHelpSeconds);
    }

    void HedgehogWrongDecisionReaction()
    {
        // Repeated pokes don't restart the head shake while it is still playing.
        if (_hedgehog->CurrentAnimation() == NameOf(AnimationHedgehog::No))
            return;
        PlayAnimationOnce(_hedgehog, AnimationHedgehog::No, NameOf(AnimationHedgehog::Idle));
    }

    // Gives null when there is no current step or the point is in no basket; where baskets
    // overlap, the first one wins.
    ApplesSortingTask* TouchedBasket(Vec2 point)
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

    SkeletonRenderer* _hedgehog = nullptr;
    /// Where a touch on the hedgehog answers, a collider over it.
    Collider* _hedgehogSelectionArea = nullptr;
    Node* _hedgehogStartPoint = nullptr;
    Node* _hedgehogApplesContainer = nullptr;
    toolkit::SimpleLineHelper* _lineHelper = nullptr;
    /// While the opening lines play, a wrong move costs nothing.
    bool _isTaskPlaying = false;

    FIELDS(SortingMiniGame, Required(_hedgehog), Required(_hedgehogSelectionArea), Required(_hedgehogStartPoint),
           Required(_hedgehogApplesContainer), Required(_lineHelper))
};

REGISTER_TYPE(RemoveApplesFromHedgehog);

} // namespace content::hedgehog
