/*
 * Plays the asking game with a duck and her ducklings. The base class offers the steps, and the
 * overrides here add the reactions: a right tap leads to Answering, which walks the duckling to
 * the fish and back and then calls ToNextStep. Wrong taps play reactions and feed the help
 * counters.
 */
#include "content/farm/duck/feed_ducklings_game.h"

#include "scenario/steps/awaited_step.h"

namespace content::duck {

REGISTER_TYPE(FeedDucklingsGame);

using enum AudioNames;

void FeedDucklingsGame::CheckFields() const
{
    AskingGame::CheckFields();
    if (_fish.size() < Steps.size())
        throw std::invalid_argument("each duckling needs a fish to eat");
}

void FeedDucklingsGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    AllowInput(false);
    // Input is locked above, and the first step is set up only when the duck has finished
    // speaking.
    Say(_duck, DUCK_19, AnimationDuck::Talk, NameOf(AnimationDuck::Idle), [this] { InitializeStep(); });
}

void FeedDucklingsGame::TapOnNothing(const FingerHit&)
{
    // Equality, not "at least", shows the sadness once; ResetHelpers sets the count back to zero.
    if (++_screenTapCount == TapsOnNothingForSadness)
        PlayAll(AnimationDuck::Sad, AnimationDuckling::Sad);
    MisTap();
}

void FeedDucklingsGame::Refuse(const FingerHit&, Node* tapped)
{
    PlayReactionOf(tapped, "Tap");
    MisTap();
    PlayReactionOf(_duck->GetNode(), "Negative");
    // A wrong duckling weighs as two taps on nothing.
    MisTapHelpInvoker.MisTap();
}

void FeedDucklingsGame::Answer(const FingerHit& hit, const templates::AskingStep& step)
{
    PlayReactionOf(step.Target, "Tap");
    AskingGame::Answer(hit, step);
}

// The step is taken by value because the coroutine outlives the call. The current step is still in
// GameSteps, so a size of 1 means the last.
Routine FeedDucklingsGame::Answering(templates::AskingStep step)
{
    PlayAll(AnimationDuck::Idle, AnimationDuckling::Idle);
    // The last duckling's praise is the game's end; it still walks to its fish and eats.
    PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false});
    auto* duckling = step.Target->Attached<SkeletonRenderer>();
    // Read before the walk, which changes the position.
    const Vec2 home = step.Target->Position();

    co_await Walking(duckling, _ducklingEatPoint->Position(), AnimationDuckling::Walk, AnimationDuckling::Idle,
                     WalkSpeed, NormalWalkSpeed);
    // The duck's line and the eating run together, and the duckling leaves when both are over.
    const Completion said;
    Say(_duck, step.Answer, AnimationDuck::Talk, NameOf(AnimationDuck::Idle), said.Callback());
    co_await PerformAnimation(duckling, AnimationDuckling::Eat);
    if (!_fish.empty()) {
        TweenFade(_fish.front(), 0, 0.5f);
        _fish.erase(_fish.begin());
    }
    LoopAnimation(duckling, AnimationDuckling::Idle);
    co_await said.Wait();

    duckling->SetSkeletonScaleX(-1);
    co_await Walking(duckling, home, AnimationDuckling::Walk, AnimationDuckling::Idle, WalkSpeed, NormalWalkSpeed);
    duckling->SetSkeletonScaleX(1);
    ToNextStep();
}

void FeedDucklingsGame::ResetHelpers()
{
    AskingGame::ResetHelpers();
    _screenTapCount = 0;
}

void FeedDucklingsGame::PlayAll(AnimationDuck duck, AnimationDuckling duckling) const
{
    LoopAnimation(_duck, duck);
    for (SkeletonRenderer* each : _ducklings)
        LoopAnimation(each, duckling);
}

} // namespace content::duck
