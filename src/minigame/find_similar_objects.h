#pragma once

#include "foundation/collections/pointers.h"
#include "foundation/feature.h"
#include "minigame/hinted_game.h"

namespace minigame {

class MatchTask;

/// A place for one of the objects, with the scale that it has there.
struct SimilarObjectPoint {
    Node* Transform = nullptr;

    RECORD_FIELDS(Required(Transform))
};

class SimilarMinigameObject : public Component {
public:
    int TaskIndex() const { return _taskIndex; }

    virtual void SetObjectPoint(const SimilarObjectPoint& pointToSet);
    virtual void SetTask(const MatchTask& coupleData);
    virtual void SetInteractable(bool interactableState) = 0;
    /// Back to how it looked at first.
    virtual void ResetObject() = 0;
    /// Shows a right or a wrong pick, then calls `onComplete` if there is one.
    virtual void Select(Action onComplete, bool isSuccessfulSelection) = 0;
    virtual void ResetSelection() = 0;
    virtual void OnAllSimilarObjectsFound() = 0;

private:
    int _taskIndex = 0;
};

/// Objects that belong together.
class MatchTask {
public:
    int TaskIndex() const { return _taskIndex; }
    const std::vector<SimilarMinigameObject*>& TaskObjects() const { return _taskObjects; }
    bool IsCompleted() const { return _isCompleted; }

    void CompleteTask();
    void PlayCompleteAction() const;
    void ResetTask();

private:
    int _taskIndex = 0;
    std::vector<SimilarMinigameObject*> _taskObjects;
    bool _isCompleted = false;

    RECORD_FIELDS(_taskIndex, Required(_taskObjects))
};

/// The rules of `FindSimilarObjectsMinigame`, which do not depend on its record types.
class FindSimilarObjectsRules : public HintedGame {
public:
    void TryToSelectObject(SimilarMinigameObject* objectToSelect, Vec2 touchPosition);

protected:
    void OnStartScenario() override;
    void GameOver() override;
    /// The wrong taps stay counted.
    void ResetHelpers() override;

    virtual void InitializeTasks();
    virtual void OnAllTasksComplete() { GameOver(); }
    virtual void OnFingerDown(const FingerHit& hit);

    void ClearSelectionStack(bool resetObjectsSelection);
    void PlaceObjects(const std::vector<const SimilarObjectPoint*>& points);
    virtual std::vector<MatchTask*> Tasks() = 0;

    /// The picks of the current attempt, the latest last.
    std::vector<SimilarMinigameObject*> SelectionStack;
    bool AreAllTasksCompleted = false;

private:
    void CompleteGroup(MatchTask& task, SimilarMinigameObject& lastPick, Vec2 touchPosition);
};

/// The child taps the objects of one group in a row, until every group is found. A game starts with
/// `InitializeTasks`, the base's `OnStartScenario` and `SetObjectsPoints`.
template <class TData, class TMatchData = MatchTask, class TObjectPoint = SimilarObjectPoint>
class FindSimilarObjectsMinigame : public MiniGame<TData, FindSimilarObjectsRules> {
protected:
    /// Spreads the objects over the places at random.
    virtual void SetObjectsPoints()
    {
        foundation::Feature::Shuffle(ObjectPoints);
        this->PlaceObjects(foundation::AddressesOf<const SimilarObjectPoint>(ObjectPoints));
    }

    std::vector<TMatchData> MatchTasks;
    std::vector<TObjectPoint> ObjectPoints;

private:
    std::vector<MatchTask*> Tasks() final { return foundation::AddressesOf<MatchTask>(MatchTasks); }

    FIELDS(FindSimilarObjectsRules, Required(MatchTasks), ObjectPoints)
};

} // namespace minigame
