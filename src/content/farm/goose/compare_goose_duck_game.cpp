#include "content/farm/goose/compare_goose_duck_game.h"

#include "content/cast/duck.h"
#include "content/cast/goose.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::goose {

REGISTER_TYPE(CompareGooseDuckGame);

using enum AudioNames;

void CompareGooseDuckGame::InitializeSteps()
{
    SkeletonRenderer* duck = Data.Duck;
    SkeletonRenderer* goose = Data.Goose;
    const Name duckIdle = NameOf(AnimationDuck::Idle);
    const Name gooseIdle = NameOf(AnimationGoose::Idle);
    GameSteps = {
        {duck, MOTHER_11, MOTHER_12, NameOf(AnimationDuck::Shake), duckIdle, {}},
        {goose, MOTHER_13, MOTHER_14, NameOf(AnimationGoose::RaisesWings), gooseIdle, {}},
        {goose, MOTHER_15, MOTHER_16, NameOf(AnimationGoose::Fingering), gooseIdle, {}},
        {duck, MOTHER_17, MOTHER_18, NameOf(AnimationDuck::SnapsBeak), duckIdle, DUCK_58},
        {goose, MOTHER_19, MOTHER_20, NameOf(AnimationGoose::Talk), gooseIdle, GOOSE_58},
        {duck, MOTHER_21, MOTHER_22, NameOf(AnimationDuck::Talk), duckIdle, DUCK_58},
    };
}

void CompareGooseDuckGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(4, [this] { PlayAll("Sad"); });
    RegisterHints({.Pulse = 5, .Finger = 9, .TaskSound = 7}, {.Finger = 9, .TaskSound = 7});
}

void CompareGooseDuckGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    _highlighter->SetAlpha(0);
    InitializeStep();
}

void CompareGooseDuckGame::InitializeStep()
{
    AllowInput(false);
    CurrentTaskSound = ClipOf(CurrentStep().RepeatSound);
    Say(CurrentStep().StartSound, [this] {
        PlayTaskSound(true, [this] {
            TimeHelpInvoker.Reset();
            AllowInput(true);
        });
    });
}

void CompareGooseDuckGame::OnTap(const FingerHit& hit)
{
    const Node* tapped = hit.Hit2D.GetNode();
    if (!tapped)
        return MisTap();
    AllowInput(false);
    if (tapped != CurrentStep().Animal->GetNode())
        return WrongDecision();
    PlayShortParticlesAtPoint(hit.Point());
    StartRoutine(RightDecision(CurrentStep()));
}

Routine CompareGooseDuckGame::RightDecision(CompareGooseDuckGameStep step)
{
    _wrongDecisionsCount = 0;
    BeginAnswer();
    PlayAll("Idle");
    _highlighter->GetNode()->SetPosition(RightAnimalPosition());
    TweenFade(_highlighter, 1, HighlightFadeSeconds);
    // A bird that says something is praise enough; the others earn the mother's praise now and then.
    if (!step.CompleteAnimalSound && ++_rightDecisionsCount % 3 == 0)
        PlayPraise();

    co_await Seconds(0.1f);
    if (step.CompleteAnimalSound) {
        co_await Saying(step.Animal, *step.CompleteAnimalSound, step.CompleteAnimation, step.AnimalIdleAnimation);
    } else {
        const AnimationId reward = step.CompleteAnimation;
        co_await PerformAnimation(step.Animal, reward);
        LoopAnimation(step.Animal, step.AnimalIdleAnimation);
    }
    co_await Seconds(1);
    TweenFade(_highlighter, 0, HighlightFadeSeconds);
    ToNextStep();
}

void CompareGooseDuckGame::WrongDecision()
{
    ++_wrongDecisionsCount;
    PlayReactionOf(Data.Duck->GetNode(), "Negative");
    PlayReactionOf(Data.Goose->GetNode(), "Negative");
    if (_wrongDecisionsCount % 4 == 0)
        PlayTaskSound(true);
    else if (_wrongDecisionsCount % 2 == 0)
        PlayMotherComment();
    if (_wrongDecisionsCount == 5)
        ShowFingerAtPoint(RightAnimalPosition());
    if (_wrongDecisionsCount == 3)
        PlayHighlightParticlesAtPoint(RightAnimalPosition());
    AllowInput(true);
}

Vec2 CompareGooseDuckGame::RightAnimalPosition() const
{
    return Vec2(CurrentStep().Animal->GetNode()->Position()) + Vec2(0, HighlightHeight);
}

void CompareGooseDuckGame::PlayAll(Name animation) const
{
    for (SkeletonRenderer* bird : {Data.Duck, Data.Goose})
        LoopAnimation(bird, animation);
}

} // namespace content::goose
