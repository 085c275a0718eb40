#pragma once

#include "content/weather/hail/audio_names.h"
#include "engine/collision/collider.h"
#include "minigame/hinted_game.h"
#include "toolkit/draggable/draggable_object.h"

namespace content::hail {

using namespace minigame;

/// A jar that hailstones are dropped into. It answers a drop by wobbling or by shaking its head.
class JarForSorting : public Component {
public:
    Vec2 Position() const { return _sortingArea->Bounds().Center(); }
    void RightSortingReaction();
    void WrongSortingReaction();
    void Pulse(float value, float duration, int vibrato);

private:
    /// Where a drop lands in it: a region of its collider, over its mouth.
    Collider* _sortingArea = nullptr;
    Node* _tweenTarget = nullptr;
    bool _isMoving = false;
    bool _isScaleLocked = false;

    FIELDS(Component, Required(_sortingArea), Required(_tweenTarget))
};

/// One jar, with the hailstones that belong in it.
class HailSortingTask {
public:
    AudioClip* TaskAudioClip() const { return _taskAudioClip; }
    JarForSorting* SortingTarget() const { return _sortingTarget; }
    bool IsTaskComplete() const { return _objectsToSort.empty(); }
    /// The first hailstone left that lies still where a touch takes it, not one going back from a wrong jar.
    toolkit::DraggableObject* FirstLeft() const
    {
        const auto still = std::ranges::find_if(_objectsToSort, &toolkit::DraggableObject::IsInteractive);
        return still == _objectsToSort.end() ? nullptr : *still;
    }

    void Initialize() const;
    void Pulse(float value, float duration) const;
    bool IsObjectInTask(const toolkit::DraggableObject* hailstone) const;
    void RemoveObjectFromTask(const toolkit::DraggableObject* hailstone);

private:
    AudioClip* _taskAudioClip = nullptr;
    JarForSorting* _sortingTarget = nullptr;
    std::vector<toolkit::DraggableObject*> _objectsToSort;

    RECORD_FIELDS(Required(_taskAudioClip), Required(_sortingTarget), Required(_objectsToSort))
};

/// The jars that are filled at once, each asked for in turn.
struct HailSortingStep {
    std::vector<HailSortingTask> StepTasks;

    RECORD_FIELDS(Required(StepTasks))
};

struct HailSortingGameData {};

/// Big and little hailstones lie about, and the child drags them into the jars that the mother asks for, one step at
/// a time.
class HailSorting : public SteppedMiniGame<HailSortingGameData, HailSortingStep*, HintedGame> {
private:
    static constexpr float ShakeSeconds = 0.4f;
    static constexpr float ShakeStrength = 0.4f;
    static constexpr float ReturnSpeed = 20;

    void OnInitialize() override { InitializeSteps(); }
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;
    void TaskHelp() override { PlayTask({}); }

    void PlayTask(Action onSaid);
    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);
    void CheckSortResult(toolkit::DraggableObject* hailstone, JarForSorting* jar);
    HailSortingTask* FirstOpenTask() const;
    JarForSorting* JarAt(Vec2 point) const;

    std::vector<HailSortingStep> _sortingSteps;
    std::vector<JarForSorting*> _availableSortingTargets;
    AudioSource* _tapOnHailSource = nullptr;
    /// Units a second.
    float _fingerSpeed = 5;

    toolkit::DraggableObject* _draggedObject = nullptr;
    Vec2 _previousDragPosition{0};
    scenario::IGameScenario* _taskSequence = nullptr;
    bool _isTaskHelperLocked = false;
    Tween _pause;

    FIELDS(HintedGame, Required(_sortingSteps), Required(_availableSortingTargets), Required(_tapOnHailSource),
           _fingerSpeed)
};

} // namespace content::hail
