/*
 * Runs a game of tapping the things that belong to one group. A tap goes from `OnFingerDown` to
 * `TryToSelectObject`, which collects picks in `SelectionStack` as long as their task index
 * agrees, and on to `CompleteGroup` once the stack is as large as the group. `InitializeTasks` has
 * to hand out the indices before the first tap, because objects start at 0 and would otherwise
 * pass as members of one group.
 */
#include "minigame/find_similar_objects.h"

#include "foundation/dev_log.h"

namespace minigame {

void SimilarMinigameObject::SetObjectPoint(const SimilarObjectPoint& pointToSet)
{
    GetNode()->SetPosition(pointToSet.Transform->Position());
    GetNode()->SetLocalScale(pointToSet.Transform->LocalScale());
}

void SimilarMinigameObject::SetTask(const MatchTask& coupleData)
{
    _taskIndex = coupleData.TaskIndex();
}

void MatchTask::CompleteTask()
{
    if (std::exchange(_isCompleted, true))
        return;
    for (SimilarMinigameObject* object : _taskObjects)
        object->SetInteractable(false);
}

void MatchTask::PlayCompleteAction() const
{
    std::ranges::for_each(_taskObjects, &SimilarMinigameObject::OnAllSimilarObjectsFound);
}

void MatchTask::ResetTask()
{
    _isCompleted = false;
    // `CompleteTask` switched the objects off; switching them on again is left to their
    // `ResetObject`.
    std::ranges::for_each(_taskObjects, &SimilarMinigameObject::ResetObject);
}

void FindSimilarObjectsRules::OnStartScenario()
{
    ListenTo(&FindSimilarObjectsRules::OnFingerDown);
}

void FindSimilarObjectsRules::GameOver()
{
    std::ranges::for_each(Tasks(), &MatchTask::ResetTask);
    HintedGame::GameOver();
}

void FindSimilarObjectsRules::InitializeTasks()
{
    for (const MatchTask* task : Tasks()) {
        for (SimilarMinigameObject* object : task->TaskObjects())
            object->SetTask(*task);
    }
}

void FindSimilarObjectsRules::PlaceObjects(const std::vector<const SimilarObjectPoint*>& points)
{
    auto point = points.begin();
    for (const MatchTask* task : Tasks()) {
        for (SimilarMinigameObject* object : task->TaskObjects()) {
            // With three points for four objects, the fourth stays where it is and the shortage is
            // logged; spare points go unused.
            if (point == points.end())
                return foundation::DevLog::Error("Not enough points for task objects");
            object->SetObjectPoint(**point++);
        }
    }
}

void FindSimilarObjectsRules::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock || Input::IsPointerOverUi())
        return;
    TimeHelpInvoker.Reset();
    // Only a tap on nothing is a miss here; a hit on some other kind of object is ignored.
    if (!hit.Hit2D)
        MisTap();
    else if (auto* object = hit.Hit2D.Attached<SimilarMinigameObject>())
        TryToSelectObject(object, hit.Point());
}

void FindSimilarObjectsRules::TryToSelectObject(SimilarMinigameObject* objectToSelect, Vec2 touchPosition)
{
    // The first pick returns before the size check below, so a group needs at least two objects to
    // be completed.
    if (SelectionStack.empty()) {
        SelectionStack.push_back(objectToSelect);
        return objectToSelect->Select({}, true);
    }
    if (objectToSelect->TaskIndex() != SelectionStack.back()->TaskIndex()) {
        objectToSelect->Select([=] { objectToSelect->ResetSelection(); }, false);
        ClearSelectionStack(true);
        return MisTap();
    }
    // A second tap on the same object is a miss but keeps the picks; if it were added, one object
    // could complete a pair alone.
    if (std::ranges::find(SelectionStack, objectToSelect) != SelectionStack.end())
        return MisTap();

    SelectionStack.push_back(objectToSelect);
    const std::vector<MatchTask*> tasks = Tasks();
    const auto task = std::ranges::find(tasks, objectToSelect->TaskIndex(), &MatchTask::TaskIndex);
    if (task != tasks.end() && SelectionStack.size() == (*task)->TaskObjects().size())
        CompleteGroup(**task, *objectToSelect, touchPosition);
}

void FindSimilarObjectsRules::CompleteGroup(MatchTask& task, SimilarMinigameObject& lastPick, Vec2 touchPosition)
{
    ClearSelectionStack(false);
    ResetHelpers();
    PlayShortParticlesAtPoint(touchPosition);
    PlayActionSound(ActionSound::RightAction);
    task.CompleteTask();
    // Checked after `CompleteTask`, so that this group counts too. The callback holds a reference
    // to the task, which must stay in place until the pick has been shown.
    if (!std::ranges::all_of(Tasks(), &MatchTask::IsCompleted))
        return lastPick.Select([&task] { task.PlayCompleteAction(); }, true);
    task.PlayCompleteAction();
    if (!std::exchange(AreAllTasksCompleted, true))
        OnAllTasksComplete();
}

void FindSimilarObjectsRules::ClearSelectionStack(bool resetObjectsSelection)
{
    // The stack is emptied first, so it is already clear when an object's `ResetSelection` runs.
    const std::vector<SimilarMinigameObject*> picks = std::exchange(SelectionStack, {});
    if (resetObjectsSelection)
        std::for_each(picks.rbegin(), picks.rend(), std::mem_fn(&SimilarMinigameObject::ResetSelection));
}

void FindSimilarObjectsRules::ResetHelpers()
{
    HideFinger();
    TimeHelpInvoker.Reset();
}

} // namespace minigame
