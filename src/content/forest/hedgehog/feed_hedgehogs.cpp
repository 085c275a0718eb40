/*
 * Runs turns in which one little hedgehog asks for food and the child drags it to its mouth.
 * InitializeStep lights the hedgehog and plays its request; a right drop starts Eat, which locks
 * the input, plays the meal and calls ToNextStep. The input opens again in the callback of the
 * next request, so the lock spans the change of turns. After the last turn WalkAway leads them all
 * off and ends the game.
 */
#include "content/forest/hedgehog/feed_hedgehogs.h"

#include "content/cast/hedgehog.h"
#include "scenario/steps/awaited_step.h"

namespace content::hedgehog {

REGISTER_TYPE(FeedHedgehogs);

namespace {

constexpr float FirstRequestDelay = 1;
constexpr float HighlightSeconds = 1;
constexpr float HighlightScale = 1.2f;

} // namespace

void HedgehogFeedingStep::Initialize()
{
    _hedgehog->GetNode()->SetPosition(_startPoint->Position());
    // EnableHedgehogHighlight(false) shrinks back to 1 as well, so a change of this resting size
    // has to be made in both places.
    _hedgehog->GetNode()->SetLocalScale(1);
    _hedgehog->SetSkeletonScaleX(_isFlipped ? -1 : 1);
    SortingStep::Initialize();
}

void HedgehogFeedingStep::EnableHedgehogHighlight(bool state) const
{
    Sequence(_hedgehog)
        .Append(TweenScale(_hedgehog->GetNode(), state ? HighlightScale : 1, HighlightSeconds))
        .Join(TweenFade(_backLight, state ? 1 : 0, HighlightSeconds));
}

void HedgehogFeedingStep::HedgehogTapReaction() const
{
    using enum AnimationHedgehog_Little;
    // All three stages of the curl are checked, so a second tap can't start it over halfway.
    const std::string& playing = _hedgehog->CurrentAnimation();
    if (playing == NameOf(Curled_Up) || playing == NameOf(In_Ball) || playing == NameOf(From_Ball))
        return;
    SkeletonRenderer* hedgehog = _hedgehog;
    PlayAnimationOnce(hedgehog, Curled_Up, {},
                      [hedgehog] { PlayAnimationOnce(hedgehog, From_Ball, NameOf(AnimationHedgehog_Little::Idle)); });
}

IGameScenario* HedgehogFeedingStep::RunAway(float speed) const
{
    // Only x and y come from the point; the hedgehog keeps its own z, so its depth stays the same
    // on the walk.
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

void FeedHedgehogs::OnStartScenario()
{
    InitializeSteps();
    SortingMiniGame::OnStartScenario();
    Delay(this, FirstRequestDelay, [this] { InitializeStep(); });
}

void FeedHedgehogs::InitializeStep()
{
    ResetHelpers();
    // Set before PlayTaskSound, which is handed no clip of its own.
    CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeech());
    PlayTaskSound(true, [this] {
        TimeHelpInvoker.Reset();
        BaseInput.IsLock = false;
    });
    CurrentStep()->EnableHedgehogHighlight(true);
}

void FeedHedgehogs::ToNextStep()
{
    AdvanceSteps([this] { StartRoutine(WalkAway()); });
}

void FeedHedgehogs::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (!hit.Hit2D.GetNode()) {
        // The first hedgehog under the finger reacts and ends the loop. The touch counts as a
        // mistap whether one was found or not.
        for (HedgehogFeedingStep& step : SortingSteps) {
            if (step.HedgehogRect()->IsPointInSelectionArea(hit.Point())) {
                step.HedgehogTapReaction();
                break;
            }
        }
        return MisTap();
    }
    if (SortableObject* food = hit.Hit2D.Attached<SortableObject>()) {
        if (!food->IsSorted)
            return StartDrag(food, hit.Point());
        food->Tap();
    }
    MisTap();
}

void FeedHedgehogs::RightDecision(SortableObject* food, HedgehogFeedingStep* step, HedgehogFeedingTask* task,
                                  Vec2 /*touch*/)
{
    StartRoutine(Eat(food, step, task));
}

Routine FeedHedgehogs::Eat(SortableObject* food, HedgehogFeedingStep* step, HedgehogFeedingTask* task)
{
    // Locked before the first wait, so that no other food is picked up while this one is on its
    // way.
    BaseInput.IsLock = true;
    food->SetInteractive(false);
    food->IsSorted = true;
    Node* node = food->GetNode();
    const Vec3 mouth = task->HedgehogMouth()->Position();
    // Time is distance over speed, so near and far food move at one pace: 2.5 units at the default
    // speed of 5 take half a second.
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

Routine FeedHedgehogs::WalkAway()
{
    EndPlay();
    PlayPraise();
    PlayWinParticles();
    // All walk together, and the game is over when the last one has arrived.
    std::vector<Completion> arrivals(SortingSteps.size());
    // Each walk is started before the first wait, or they would leave one after another. The
    // completions live in the coroutine's frame until the last of them is done.
    for (size_t i = 0; i < SortingSteps.size(); ++i)
        SortingSteps[i].RunAway(_runAwaySpeed)->StartScenario(arrivals[i].Callback());
    for (const Completion& arrival : arrivals)
        co_await arrival.Wait();
    GameOver();
}

} // namespace content::hedgehog
