#pragma once

#include "content/forest/hedgehog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/sorting/sorting_game.h"

namespace content::hedgehog {

using namespace minigame;
using templates::SortableObject;

/// The food that one little hedgehog takes, and its mouth, where the food goes.
class HedgehogFeedingTask : public templates::SortingTask<> {
public:
    Node* HedgehogMouth() const { return _hedgehogMouth; }

private:
    Node* _hedgehogMouth = nullptr;

    FIELDS(SortingTask, Required(_hedgehogMouth))
};

/// One little hedgehog's turn.
class HedgehogFeedingStep : public templates::SortingStep<HedgehogFeedingTask> {
public:
    AudioNames TaskSpeech() const { return _taskSpeech; }
    SkeletonRenderer* Hedgehog() const { return _hedgehog; }
    /// Where it is touched: the area of its first task.
    const toolkit::SelectionRect* HedgehogRect() { return StepTasks().front().SortingArea(); }

    /// It goes to its place, and its food is made ready.
    void Initialize() override;
    /// It grows a little and its light comes on, or both go.
    void EnableHedgehogHighlight(bool state) const;
    /// It curls into a ball and unrolls, unless it is doing so.
    void HedgehogTapReaction() const;
    /// A walk to where it goes at the end, for the caller to start.
    IGameScenario* RunAway(float speed) const;

private:
    AudioNames _taskSpeech{};
    SkeletonRenderer* _hedgehog = nullptr;
    SpriteRenderer* _backLight = nullptr;
    Node* _startPoint = nullptr;
    Node* _runAwayPoint = nullptr;
    bool _isFlipped = false;

    FIELDS(SortingStep, _taskSpeech, Required(_hedgehog), Required(_backLight), Required(_startPoint),
           Required(_runAwayPoint), _isFlipped)
};

/// The little hedgehogs take turns: one lights up and asks for its food, and the child drags that food to its mouth.
/// When all have eaten, they walk away.
class FeedHedgehogs : public templates::SortingMiniGame<NoGameData, HedgehogFeedingStep, HedgehogFeedingTask> {
public:
    FeedHedgehogs() { OnlyCurrentStepIsOpen = true; }

private:
    void OnInitialize() override {}
    void OnStartScenario() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void RightDecision(SortableObject* food, HedgehogFeedingStep* step, HedgehogFeedingTask* task, Vec2 touch) override;
    void OnFingerDown(const FingerHit& hit) override;

    Routine Eat(SortableObject* food, HedgehogFeedingStep* step, HedgehogFeedingTask* task);
    Routine WalkAway();

    float _runAwaySpeed = 3;
    float _feedingSpeed = 5;

    FIELDS(SortingMiniGame, _runAwaySpeed, _feedingSpeed)
};

} // namespace content::hedgehog
