#pragma once

#include "content/cast/hedgehog.h"
#include "content/forest/hedgehog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "scenario/steps/awaited_step.h"
#include "templates/sorting/sorting_game.h"

namespace content::hedgehog {

using namespace minigame;

namespace {

constexpr float FirstRequestDelay = 1;
constexpr float HighlightSeconds = 1;
constexpr float HighlightScale = 1.2f;

} // namespace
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
    const Node* TouchedArea() { return StepTasks().front().SortingArea()->GetNode(); }

    /// It goes to its place, and its food is made ready.
    void Initialize() override
    {
        _hedgehog->GetNode()->SetPosition(_startPoint->Position());
        _hedgehog->GetNode()->SetLocalScale(1);
        _hedgehog->SetSkeletonScaleX(_isFlipped ? -1 : 1);
        SortingStep::Initialize();
    }

    /// It grows a little and its light comes on, or both go.
    void EnableHedgehogHighlight(bool state) const
    {
        Sequence(_hedgehog)
            .Append(TweenScale(_hedgehog->GetNode(), state ? HighlightScale : 1, HighlightSeconds))
            .Join(TweenFade(_backLight, state ? 1 : 0, HighlightSeconds));
    }

    /// It curls into a ball and unrolls, unless it is doing so.
    void HedgehogTapReaction() const
    {
        using enum AnimationHedgehog_Little;
        const std::string& playing = _hedgehog->CurrentAnimation();
        if (playing == NameOf(Curled_Up) || playing == NameOf(In_Ball) || playing == NameOf(From_Ball))
            return;
        SkeletonRenderer* hedgehog = _hedgehog;
        PlayAnimationOnce(hedgehog, Curled_Up, {}, [hedgehog] {
            PlayAnimationOnce(hedgehog, From_Ball, NameOf(AnimationHedgehog_Little::Idle));
        });
    }

    /// A walk to where it goes at the end, for the caller to start.
    IGameScenario* RunAway(float speed) const
    {
        return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{
            .Target = _hedgehog,
            .Point = Vec3(Vec2(_runAwayPoint->Position()), _hedgehog->GetNode()->Position().z),
            .StartAnimation = AnimationHedgehog_Little::Walk,
            .EndAnimation = AnimationHedgehog_Little::Idle,
            .Speed = speed,
            .NormalSpeed = speed,
            .WaitForEnd = true,
        });
    }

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
    void OnStartScenario() override
    {
        InitializeSteps();
        SortingMiniGame::OnStartScenario();
        Delay(this, FirstRequestDelay, [this] { InitializeStep(); });
    }

    void InitializeStep() override
    {
        ResetHelpers();
        CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeech());
        PlayTaskSound(true, [this] {
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
        CurrentStep()->EnableHedgehogHighlight(true);
    }

    void ToNextStep() override
    {
        AdvanceSteps(
            [this] { End({.LastPart = [this](float, Action over) { StartRoutine(WalkAway(std::move(over))); }}); });
    }

    void RightDecision(SortableObject* food, HedgehogFeedingStep* step, HedgehogFeedingTask* task, Vec2 touch) override
    {
        StartRoutine(Eat(food, step, task));
    }

    void OnFingerDown(const FingerHit& hit) override
    {
        TimeHelpInvoker.Reset();
        SortableObject* food = hit.Hit2D.Attached<SortableObject>();
        if (!food) {
            if (HedgehogFeedingStep* step = TouchedAmong(hit.Point(), SortingSteps, &HedgehogFeedingStep::TouchedArea))
                step->HedgehogTapReaction();
            return MisTap();
        }
        if (!food->IsSorted)
            return StartDrag(food, hit.Point());
        food->Tap();
        MisTap();
    }

    Routine Eat(SortableObject* food, HedgehogFeedingStep* step, HedgehogFeedingTask* task)
    {
        BaseInput.IsLock = true;
        food->SetInteractive(false);
        food->IsSorted = true;
        Node* node = food->GetNode();
        const Vec3 mouth = task->HedgehogMouth()->Position();
        const float seconds = glm::distance(Vec2(node->Position()), Vec2(mouth)) / _feedingSpeed;
        co_await Sequence(this)
            .Append(TweenMove(node, Vec2(mouth), seconds))
            .Join(TweenScale(node, 0, seconds).SetEase(Ease::InBack));
        PlayShortParticlesAtPoint(mouth);
        PlayActionSound(ActionSound::RightAction);
        co_await PerformAnimation(step->Hedgehog(), AnimationHedgehog_Little::Eat);
        LoopAnimation(step->Hedgehog(), AnimationHedgehog_Little::Idle);
        step->EnableHedgehogHighlight(false);
        ToNextStep();
    }

    Routine WalkAway(Action over)
    {
        // All walk together, and the game is over when the last one has arrived.
        std::vector<Completion> arrivals(SortingSteps.size());
        for (size_t i = 0; i < SortingSteps.size(); ++i)
            SortingSteps[i].RunAway(_runAwaySpeed)->StartScenario(arrivals[i].Callback());
        for (const Completion& arrival : arrivals)
            co_await arrival.Wait();
        over();
    }

    float _runAwaySpeed = 3;
    float _feedingSpeed = 5;

    FIELDS(SortingMiniGame, _runAwaySpeed, _feedingSpeed)
};

REGISTER_TYPE(FeedHedgehogs);

} // namespace content::hedgehog
