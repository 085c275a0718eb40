#pragma once

#include "content/forest/hedgehog/audio_names.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "templates/sorting/sorting_game.h"
#include "toolkit/simple_line_helper.h"

namespace content::hedgehog {

using namespace minigame;
using templates::SortableObject;

/// A basket, and the apples on the hedgehog's back that belong in it.
class ApplesSortingTask : public templates::SortingTask<> {
public:
    /// What the apples ride on while they are on the hedgehog's back.
    Node* HedgehogApplesContainer = nullptr;

    /// The apples go onto the hedgehog's back, ready to be picked off.
    void Initialize() override;
    /// The basket rocks as an apple lands in it.
    void RightSortingReaction();
    /// The basket shakes when it is touched.
    void TapReaction();
    bool IsBasketTouched(Vec2 point) const { return IsPointInSortingArea(point); }

private:
    Node* _applesBasket = nullptr;
    bool _isRotationLocked = false;
    bool _isScaleLocked = false;

    FIELDS(templates::SortingTask<>, Required(_applesBasket))
};

/// One step: every basket of the scene.
class ApplesSortingStep : public templates::SortingStep<ApplesSortingTask> {
public:
    void SetApplesContainer(Node* container)
    {
        for (ApplesSortingTask& task : StepTasks())
            task.HedgehogApplesContainer = container;
    }
};

/// Apples have stuck to the hedgehog's prickles: the child takes each one off and drops it into its basket. The
/// hedgehog shakes its head when it is poked, and thanks the child at the end.
class RemoveApplesFromHedgehog : public templates::SortingMiniGame<NoGameData, ApplesSortingStep, ApplesSortingTask> {
public:
    RemoveApplesFromHedgehog() { OnlyCurrentStepIsOpen = true; }
    void CheckFields() const override;

private:
    void OnInitialize() override {}
    void OnStartScenario() override;
    void InitializeSteps() override;
    /// After the last apple: praise, the hedgehog's thanks, and the end.
    void ToNextStep() override;
    void MisTap() override;
    void ResetHelpers() override;
    void RightDecision(SortableObject* apple, ApplesSortingStep* step, ApplesSortingTask* task, Vec2 touch) override;
    void WrongDecision(SortableObject* apple) override;
    void OnFingerDown(const FingerHit& hit) override;

    Routine Opening();
    Routine Closing();
    void LineHelp();
    void HedgehogWrongDecisionReaction();
    ApplesSortingTask* TouchedBasket(Vec2 point);

    SkeletonRenderer* _hedgehog = nullptr;
    toolkit::SelectionRect* _hedgehogSelectionArea = nullptr;
    Node* _hedgehogStartPoint = nullptr;
    Node* _hedgehogApplesContainer = nullptr;
    toolkit::SimpleLineHelper* _lineHelper = nullptr;
    /// While the opening lines play, a wrong move costs nothing.
    bool _isTaskPlaying = false;
    bool _areAllApplesSorted = false;

    FIELDS(SortingMiniGame, Required(_hedgehog), Required(_hedgehogSelectionArea), Required(_hedgehogStartPoint),
           Required(_hedgehogApplesContainer), Required(_lineHelper))
};

} // namespace content::hedgehog
