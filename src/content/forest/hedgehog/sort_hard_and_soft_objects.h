#pragma once

#include "content/forest/hedgehog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/sorting/sorting_game.h"

namespace content::hedgehog {

using namespace minigame;

/// A soft or a hard thing on the ground.
class SoftnessSortableObject : public templates::SortableObject {
public:
    /// It shrinks away, and then it is gone.
    void OnTargetReached(const Action& onComplete) override;

    int SortingOrder() const { return _mainRenderer->SortingOrder(); }
    void SetSortingOrder(int order) const { SortableObject::SetSortingOrder(order); }
    Sprite* ObjectSprite() const { return _mainRenderer->GetSprite(); }

private:
    SpriteRenderer* _mainRenderer = nullptr;

    FIELDS(SortableObject, Required(_mainRenderer))
};

/// The right answers of a step. Only the tasks of the last step, which is dragged, have an area.
class SoftnessTouchSortingTask : public templates::SortingTask<SoftnessSortableObject> {
public:
    /// A thing sorted in an earlier step no longer counts.
    void Initialize() override;
};

class SoftnessSortingStep : public templates::SortingStep<SoftnessTouchSortingTask> {
public:
    AudioNames TaskSpeech() const { return _taskSpeech; }

private:
    /// The question of this step.
    AudioNames _taskSpeech{};

    FIELDS(SortingStep, _taskSpeech)
};

/// One side of the screen in the last step, with a sample of what belongs there.
class SoftnessGroupArea {
public:
    Vec3 Position() const { return _groupIcon->GetNode()->Position(); }

    /// Puts a sample that is not `other` at the start, and gives its slide to the end.
    Tween ShowIcon(const Sprite* other, float speed);
    /// The nearest of its places; the first on a tie.
    Node* GetClosestObjectPoint(Vec3 position) const;
    /// The sample slides to the place farthest from `position`, making room; the last on a tie.
    void MoveIconAwayFromPosition(Vec3 position, float duration) const;

private:
    Node* _startPoint = nullptr;
    Node* _endPoint = nullptr;
    SpriteRenderer* _groupIcon = nullptr;
    std::vector<Sprite*> _availableGroupSprites;
    std::vector<Node*> _targetPoints;

    RECORD_FIELDS(Required(_startPoint), Required(_endPoint), Required(_groupIcon), Required(_availableGroupSprites),
                  Required(_targetPoints))
};

/// Soft and hard things lie about. The child touches the one asked for, step by step; a wrong touch deals them all
/// out again. In the last step the screen is parted in two, a sample comes into each side, and the child drags the
/// last thing to the side where it belongs.
class SortHardAndSoftObjects : public templates::SortingMiniGame<NoGameData, SoftnessSortingStep,
                                                                 SoftnessTouchSortingTask, SoftnessSortableObject> {
public:
    SortHardAndSoftObjects() { OnlyCurrentStepIsOpen = true; }
    void CheckFields() const override;

private:
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void FingerHelp() override;
    void RightDecision(SoftnessSortableObject* object, SoftnessSortingStep* step, SoftnessTouchSortingTask* task,
                       Vec2 touch) override;

    void SortObjectByTap(const FingerHit& hit);
    /// Deals the things out to one another's places, at once for a speed of 0.
    void ShuffleObjects(float speed, Action onComplete);
    void StartDragSorting();
    /// Praise, and the end a little later.
    void Finish();

    Node* _startDragSortingPoint = nullptr;
    std::vector<SoftnessGroupArea> _sortingAreas;
    std::vector<SpriteRenderer*> _screenSplitters;
    float _shuffleSpeed = 12;
    std::vector<SoftnessSortableObject*> _objectsToSort;

    FIELDS(SortingMiniGame, Required(_startDragSortingPoint), Required(_sortingAreas), _screenSplitters, _shuffleSpeed,
           Required(_objectsToSort))
};

} // namespace content::hedgehog
