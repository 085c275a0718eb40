#include "content/woodland_birds/frog/items_game.h"

#include "content/woodland_birds/frog/frog_hop.h"
#include "foundation/feature.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::frog {

REGISTER_TYPE(ItemsGame);

using enum AudioNames;

void ItemsGame::OnInitialize()
{
    _warmItems = {_sun->GetNode(), _iron->GetNode(), _cat->GetNode()};
    _coldItems = {_snowman->GetNode(), _iceCream->GetNode(), Data.Frog->GetNode()};
    _catWalkTarget = _cat->GetNode()->Position() + Vec3(CatWalkAway, 0, 0);
    _objectDisappearActions = {
        {Data.Frog->GetNode(), [this] { return FrogAction(); }},
        {_cat->GetNode(), [this] { return CatAction(); }},
        {_sun->GetNode(), [this] { return SunAction(); }},
        {_snowman->GetNode(), [this] { return SnowmanAction(); }},
        {_iron->GetNode(), [this] { return IronAction(); }},
        {_iceCream->GetNode(), [this] { return IceCreamAction(); }},
    };
    InitializeSteps();
    TimeHelpInvoker.ActionRegistration(TaskAgainAfterSeconds, [this] { PlayTaskSound(); });
    TimeHelpInvoker.ActionRegistration(FingerAfterSeconds, [this] { ShowFinger(); });
    MisTapHelpInvoker.ActionRegistration(FingerAfterMisses, [this] { ShowFinger(); });
}

void ItemsGame::InitializeSteps()
{
    GameSteps = {
        {&_warmItems, MOM_27, MOM_33}, {&_coldItems, MOM_28, MOM_34}, {&_warmItems, MOM_29, MOM_33},
        {&_coldItems, MOM_30, MOM_34}, {&_warmItems, MOM_31, MOM_33}, {&_coldItems, MOM_32, MOM_34},
    };
}

void ItemsGame::OnStartScenario()
{
    _isEnding = false;
    _fingerDown = BaseInput.OnFingerDown.Add(this, &ItemsGame::OnFingerDown);
    InitializeStep();
}

void ItemsGame::InitializeStep()
{
    BaseInput.IsLock = true;
    CurrentTaskSound = ClipOf(CurrentStep().TaskSound);
    PlayTaskSound(true, [this] {
        TimeHelpInvoker.Reset();
        BaseInput.IsLock = false;
    });
}

void ItemsGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    Node* item = hit.Hit2D.GetNode();
    if (!item)
        return MisTap();
    const std::vector<Node*>& correct = *CurrentStep().CorrectItems;
    if (std::ranges::find(correct, item) == correct.end())
        return WrongDecision(item);
    PlayShortParticlesAtPoint(hit.Point());
    StartRoutine(RightDecision(item));
}

Routine ItemsGame::RightDecision(Node* item)
{
    const ItemsGameStep step = CurrentStep();
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    BaseInput.IsLock = true;
    std::erase(*step.CorrectItems, item);
    PlayActionSound(ActionSound::RightAction, true);
    co_await Saying(step.CompleteSound);
    co_await _objectDisappearActions.at(item)();
    ToNextStep();
}

void ItemsGame::WrongDecision(Node* item)
{
    ResetHelpers();
    MisTap();
    if (auto* reaction = item->Attached<scenario::Reaction>(); reaction && reaction->TransitionKey() == "Tap")
        reaction->PlayReaction();
}

void ItemsGame::ResetHelpers()
{
    HideFinger();
    TerminateTaskSound();
}

void ItemsGame::ShowFinger()
{
    if (Node* item = foundation::Feature::Some(*CurrentStep().CorrectItems))
        ShowFingerAtPoint(item->Position());
}

Routine ItemsGame::FrogAction()
{
    SkeletonRenderer* frog = Data.Frog;
    co_await Saying(frog, FROG_4, AnimationFrog::Croaks);
    frog->SetSkeletonScaleX(1);
    co_await HopTo(frog, frog->GetNode()->Position() - Vec3(HopAway, 0, 0));
}

Routine ItemsGame::CatAction()
{
    co_await PerformAnimation(_cat, AnimationCat::Idle_Winks);
    _cat->SetSkeletonScaleX(-1);
    IGameScenario* walk = Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{
        .Target = _cat,
        .Point = _catWalkTarget,
        .StartAnimation = AnimationCat::Walk,
        .EndAnimation = NameOf(AnimationCat::Idle),
        .Speed = CatSpeed,
        .NormalSpeed = CatSpeed,
        .WaitForEnd = true,
    });
    co_await Perform(walk);
}

Routine ItemsGame::SunAction()
{
    Node* sun = _sun->GetNode();
    const Completion gone;
    Sequence(this)
        .Append(TweenScale(sun, sun->LocalScale() * 1.5f, 0.7f))
        .Append(TweenScale(sun, 0, 0.7f))
        .OnComplete(gone.Callback());
    co_await gone.Wait();
}

Routine ItemsGame::SnowmanAction()
{
    Node* snowman = _snowman->GetNode();
    const Completion gone;
    const auto wobble = [snowman] {
        return TweenLocalRotate(snowman, 20, 0.5f).SetEase(Ease::InOutSine).SetLoops(2, Loop::Yoyo);
    };
    Sequence(this).Append(wobble()).Append(wobble()).Append(TweenFade(_snowman, 0, 0.7f)).OnComplete(gone.Callback());
    co_await gone.Wait();
}

Routine ItemsGame::IronAction()
{
    Node* iron = _iron->GetNode();
    const Completion gone;
    Sequence(this)
        .Append(ShakePosition(iron, Vec3(0.1f), 2.5f, {.Vibrato = 20, .Randomness = 90, .FadeOut = true}))
        .Append(TweenScale(iron, 0, 0.4f))
        .OnComplete(gone.Callback());
    co_await gone.Wait();
}

Routine ItemsGame::IceCreamAction()
{
    _iceCreamDrops->Play();
    co_await Seconds(2);
    _iceCreamDrops->Stop();
    const Completion gone;
    TweenFade(_iceCream, 0, 1).OnComplete(gone.Callback());
    co_await gone.Wait();
}

void ItemsGame::GameOver()
{
    if (std::exchange(_isEnding, true))
        return;
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    SteppedMiniGame::GameOver();
}

} // namespace content::frog
