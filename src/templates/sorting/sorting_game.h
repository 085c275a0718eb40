/*
 * Puts typed steps, tasks and objects on top of sorting rules that know only their base classes.
 * The containers here own the steps and tasks by value and hand the rules base pointers into
 * themselves. When an object is dropped, the rules decide whether it fits and call back with base
 * pointers, which are cast to the game's own types and passed to RightDecision or WrongDecision
 * for a derived game to override.
 */
#pragma once

#include "foundation/collections/pointers.h"
#include "templates/sorting/sorting_rules.h"

namespace templates {

// Holds pointers to its objects, not the objects themselves, so copying a task gives a second task
// over the same objects.
template <class TSortableObject = SortableObject>
class SortingTask : public SortingTaskBase {
public:
    /// A task that makes its objects in `Initialize` adds them here, and the scene lists none.
    std::vector<TSortableObject*>& TaskObjects() { return _taskObjects; }
    const std::vector<TSortableObject*>& TaskObjects() const { return _taskObjects; }

    std::vector<TSortableObject*> GetUnsortedTaskObjects() const
    {
        // Works on a copy, so the task keeps its sorted objects and the result keeps the task's
        // order.
        std::vector<TSortableObject*> unsorted = _taskObjects;
        std::erase_if(unsorted, std::mem_fn(&SortableObject::IsSorted));
        return unsorted;
    }

    // Builds a new list on each call, because a vector of derived pointers does not convert to one
    // of base pointers. Changing the result does not change the task.
    std::vector<SortableObject*> Objects() const final { return {_taskObjects.begin(), _taskObjects.end()}; }

private:
    std::vector<TSortableObject*> _taskObjects;

    RECORD_FIELDS(_taskObjects, _sortingArea)
};

template <class TSortingTask = SortingTask<>>
class SortingStep : public SortingStepBase {
public:
    // The rules work with pointers to these tasks, so adding or removing one can leave a pointer
    // taken earlier dangling.
    std::vector<TSortingTask>& StepTasks() { return _stepTasks; }

private:
    std::vector<SortingTaskBase*> Tasks() final { return foundation::AddressesOf<SortingTaskBase>(_stepTasks); }

    std::vector<TSortingTask> _stepTasks;

    RECORD_FIELDS(Required(_stepTasks))
};

/// The child drags each object into the area where it belongs, step after step.
template <class TData = NoGameData, class TSortingStep = SortingStep<>, class TSortingTask = SortingTask<>,
          class TSortableObject = SortableObject>
class SortingMiniGame : public MiniGame<TData, SortingRules> {
protected:
    /// The object vanishes with a sparkle, and the last of a step leads to the next.
    virtual void RightDecision(TSortableObject* object, TSortingStep* step, TSortingTask* task, Vec2 touchPosition)
    {
        this->AcceptObject(object, step, touchPosition);
    }

    /// The object shakes and flies back.
    virtual void WrongDecision(TSortableObject* object) { this->RefuseObject(object); }

    // The return type is narrowed so that a derived game gets its own task type. Null, when no
    // task is open, passes through the cast unchanged.
    TSortingTask* GetHelpedSortingTask() override
    {
        return static_cast<TSortingTask*>(SortingRules::GetHelpedSortingTask());
    }

    TSortingStep* GetSortingStep(SortableObject* object) override
    {
        return static_cast<TSortingStep*>(SortingRules::GetSortingStep(object));
    }

    TSortingStep* CurrentStep() const { return static_cast<TSortingStep*>(SortingRules::CurrentStep()); }

    // InitializeSteps queues pointers to these elements, so the vector must be filled before that
    // and not resized afterwards. Its order is the order of play.
    std::vector<TSortingStep> SortingSteps;

private:
    std::vector<SortingStepBase*> AllSteps() final { return foundation::AddressesOf<SortingStepBase>(SortingSteps); }
    // Null for a thing without a TSortableObject makes the touch handler try the next thing under
    // the finger. Since dragged objects are found here, the casts in the two drop handlers below
    // hold.
    SortableObject* SortableAt(const Hit& hit) const final { return hit.Attached<TSortableObject>(); }
    void OnDroppedWrong(SortableObject* object) final { WrongDecision(static_cast<TSortableObject*>(object)); }

    // Reached only after the rules have found an open step and task for the object, so none of the
    // pointers is null.
    void OnDroppedRight(SortableObject* object, SortingStepBase* step, SortingTaskBase* task, Vec2 touch) final
    {
        RightDecision(static_cast<TSortableObject*>(object), static_cast<TSortingStep*>(step),
                      static_cast<TSortingTask*>(task), touch);
    }

    FIELDS(SortingRules, Required(SortingSteps))
};

} // namespace templates
