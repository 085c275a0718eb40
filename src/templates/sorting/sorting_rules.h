#pragma once

#include "minigame/hinted_game.h"
#include "toolkit/draggable/draggable_item.h"
#include "toolkit/draggable/drop_place.h"
#include "toolkit/renderer_object_point.h"

namespace templates {

using namespace minigame;

class SortableObject : public toolkit::DraggableItem {
public:
    bool IsSorted = false;

    /// Where it stands now is where it returns to.
    virtual void PrepareToSorting() { DraggableComponent()->SaveDefaultData(); }
    /// For derived games: it leaves the scene.
    virtual void OnTargetReached(const Action& onComplete);
};

/// Objects, and the area where they belong; all of a `SortingTask` that does not depend on their class.
class SortingTaskBase {
public:
    /// The place where its objects go, a collider (a `region` where it is part of a bigger picture, as a basket's
    /// mouth or a side of the screen). May be null in a task that is not solved by dragging.
    Collider* SortingArea() const { return _sortingArea; }

    virtual void Initialize();
    /// Where the hint finger takes an object.
    virtual Vec3 GetTargetPosition() const { return WithZ(_sortingArea->Bounds().Center()); }

    bool IsCompleted() const { return std::ranges::all_of(Objects(), &SortableObject::IsSorted); }
    bool HasObject(const SortableObject* object) const { return std::ranges::count(Objects(), object) > 0; }
    /// Whether a touch there answers on the place.
    bool IsPointInSortingArea(Vec2 point) const { return _sortingArea && IsTouched(*_sortingArea->GetNode(), point); }
    /// What the child sees of the place where its objects go; none without a sorting area.
    std::optional<toolkit::Silhouette> PlaceSilhouette() const;
    virtual std::vector<SortableObject*> Objects() const = 0;

protected:
    ~SortingTaskBase() = default;

    Collider* _sortingArea = nullptr;
};

/// Tasks that are solved side by side; all of a `SortingStep` that does not depend on their class.
class SortingStepBase {
public:
    virtual void Initialize() { InitializeTasks(); }

    void InitializeTasks() { std::ranges::for_each(Tasks(), &SortingTaskBase::Initialize); }
    std::vector<SortingTaskBase*> AllTasks() { return Tasks(); }
    bool IsCompleted() { return !FirstOpenTask(); }
    // Each may be null.
    SortingTaskBase* FirstOpenTask();
    SortingTaskBase* TaskWith(const SortableObject* object);

protected:
    ~SortingStepBase() = default;

private:
    virtual std::vector<SortingTaskBase*> Tasks() = 0;
};

/// The rules of `SortingMiniGame`, which do not depend on its record types.
class SortingRules : public SteppedRules<SortingStepBase*, HintedGame> {
protected:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    /// Leaves the input locked, for the derived game to open.
    void OnStartScenario() override;
    /// The objects of every step can be dragged from the start.
    void InitializeSteps() override;
    void InitializeStep() override { CurrentStep()->InitializeTasks(); }
    void ToNextStep() override { AdvanceSteps(); }
    void PulseHelp() override;
    void FingerHelp() override;

    // These two look through all steps, or only through the current one where `OnlyCurrentStepIsOpen`; either may
    // give null.
    virtual SortingTaskBase* GetHelpedSortingTask();
    virtual SortingStepBase* GetSortingStep(SortableObject* object);
    virtual void OnFingerDown(const FingerHit& hit);
    virtual void OnDrag(const FingerHit& hit);
    virtual void OnFingerUp(const FingerHit& hit);

    /// Whether the object was let go on the task's place, as the child sees it: of the places of the open steps' tasks,
    /// that is the one that its picture covers or lies on (`toolkit::PlaceOf`).
    bool IsPutOn(const SortableObject& object, const SortingTaskBase& task);
    /// Whether `step` leads on now: it is the current step, and all its objects are sorted. Since the game's
    /// `ToNextStep` leaves it at once, it leads on once, however many of its objects arrive one after the other.
    bool LeadsOn(SortingStepBase* step) const { return step && step == CurrentStep() && step->IsCompleted(); }
    void StartDrag(SortableObject* object, Vec2 startPoint);
    void StopDrag();
    // What the two decisions do unless they are overridden.
    void AcceptObject(SortableObject* object, SortingStepBase* step, Vec2 touchPosition);
    void RefuseObject(SortableObject* object);

    SortableObject* DraggedObject = nullptr;
    bool IsDrag = false;
    /// For a game that opens its steps one at a time: the hints show, and a drop goes to, the current step alone.
    bool OnlyCurrentStepIsOpen = false;

private:
    virtual std::vector<SortingStepBase*> AllSteps() = 0;
    virtual SortableObject* SortableAt(const Hit& hit) const = 0;
    virtual void OnDroppedRight(SortableObject* object, SortingStepBase* step, SortingTaskBase* task, Vec2 touch) = 0;
    virtual void OnDroppedWrong(SortableObject* object) = 0;

    Vec2 _previousDragPosition{0};
};

} // namespace templates
