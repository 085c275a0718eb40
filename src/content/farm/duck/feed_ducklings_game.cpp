#include "content/farm/duck/feed_ducklings_game.h"

#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::duck {

REGISTER_TYPE(FeedDucklingsGame);

using enum AudioNames;

void FeedDucklingsGame::CheckFields() const
{
    if (_fish.size() < 3)
        throw std::invalid_argument("each of the three ducklings needs a fish to eat");
}

void FeedDucklingsGame::OnInitialize()
{
    if (Data.Ducklings.size() < 3)
        throw std::invalid_argument("the duck has three ducklings to feed");
    InitializeSteps();
}

void FeedDucklingsGame::InitializeSteps()
{
    GameSteps = {
        {MOTHER_20, Data.Ducklings[2], DUCK_21},
        {MOTHER_25, Data.Ducklings[1], DUCK_23},
        {MOTHER_26, Data.Ducklings[0], DUCK_22},
    };
}

void FeedDucklingsGame::OnInitializeHelpers()
{
    RegisterHints({.Pulse = 5, .Finger = 9, .TaskSound = 7}, {.Finger = 7, .TaskSound = 4});
}

void FeedDucklingsGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    AllowInput(false);
    Say(Data.Duck, DUCK_19, AnimationDuck::Talk, NameOf(AnimationDuck::Idle), [this] { InitializeStep(); });
}

void FeedDucklingsGame::OnTap(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    const FeedDucklingsGameStep step = CurrentStep();
    const auto duckling = std::ranges::find(Data.Ducklings, tapped, &SkeletonRenderer::GetNode);
    if (duckling != Data.Ducklings.end())
        PlayReactionOf(tapped, "Tap");
    if (!tapped)
        return Mistap(true);
    if (tapped == step.Duckling->GetNode()) {
        PlayShortParticlesAtPoint(hit.Point());
        return void(StartRoutine(RightDecision(step)));
    }
    if (duckling != Data.Ducklings.end() || tapped == Data.Duck->GetNode()) {
        Mistap(false);
        WrongDecision();
    }
}

void FeedDucklingsGame::Mistap(bool noObjectsTapped)
{
    if (noObjectsTapped && ++_screenTapCount == TapsOnNothingForSadness)
        PlaySadAnimation();
    MisTap();
}

void FeedDucklingsGame::WrongDecision()
{
    PlayReactionOf(Data.Duck->GetNode(), "Negative");
    MisTapHelpInvoker.MisTap();
}

Routine FeedDucklingsGame::RightDecision(FeedDucklingsGameStep step)
{
    BeginAnswer();
    PlayIdleAnimation();
    PlayPraise();
    SkeletonRenderer* duckling = step.Duckling;
    const Vec2 home = duckling->GetNode()->Position();

    co_await WalkTo(duckling, _ducklingEatPoint->Position());
    const Completion said;
    Say(Data.Duck, step.CorrectDuckSpeech, AnimationDuck::Talk, NameOf(AnimationDuck::Idle), said.Callback());
    co_await PerformAnimation(duckling, AnimationDuckling::Eat);
    if (!_fish.empty()) {
        TweenFade(_fish.front(), 0, 0.5f);
        _fish.erase(_fish.begin());
    }
    LoopAnimation(duckling, AnimationDuckling::Idle);
    co_await said.Wait();

    duckling->SetSkeletonScaleX(-1);
    co_await WalkTo(duckling, home);
    duckling->SetSkeletonScaleX(1);
    ToNextStep();
}

Routine FeedDucklingsGame::WalkTo(SkeletonRenderer* duckling, Vec2 point)
{
    // Made before the await: GCC destroys a temporary record of an awaited expression twice.
    IGameScenario* walk = Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{
        .Target = duckling,
        .Point = Vec3(point, duckling->GetNode()->Position().z),
        .StartAnimation = AnimationDuckling::Walk,
        .EndAnimation = AnimationDuckling::Idle,
        .Speed = WalkSpeed,
        .NormalSpeed = NormalWalkSpeed,
        .WaitForEnd = true,
    });
    co_await Perform(walk);
}

void FeedDucklingsGame::ResetHelpers()
{
    TapGame::ResetHelpers();
    _screenTapCount = 0;
}

void FeedDucklingsGame::PlayIdleAnimation() const
{
    LoopAnimation(Data.Duck, AnimationDuck::Idle);
    for (SkeletonRenderer* duckling : Data.Ducklings)
        LoopAnimation(duckling, AnimationDuckling::Idle);
}

void FeedDucklingsGame::PlaySadAnimation() const
{
    LoopAnimation(Data.Duck, AnimationDuck::Sad);
    for (SkeletonRenderer* duckling : Data.Ducklings)
        LoopAnimation(duckling, AnimationDuckling::Sad);
}

void FeedDucklingsGame::FingerHelp(const FeedDucklingsGameStep& step)
{
    ShowFingerAtPoint(step.Duckling->GetNode()->Position(), true);
}

} // namespace content::duck
