#include "content/farm/mouse/food_game.h"

#include "scenario/steps/flow_steps.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {
namespace {

constexpr float FoodFlightSeconds = 0.3f;
constexpr float SecondsUntilSwallowed = 0.2f;
constexpr std::string_view MouthNode = "mouth BoneFollower";

} // namespace

REGISTER_TYPE(FoodItem);
REGISTER_TYPE(FoodGroup);
REGISTER_TYPE(FoodGame);

FoodItem* FoodGroup::GetFoodItem()
{
    if (std::exchange(_isEmpty, true))
        return nullptr;
    _foodItem->FadeIn();
    return _foodItem;
}

void FoodGroup::Restore()
{
    TweenMove(_foodItem, GetNode()->Position(), FoodFlightSeconds).OnComplete([this] { _isEmpty = false; });
    _foodItem->FadeOut().SetDelay(0.1f);
}

void FoodGame::InitializeSteps()
{
    using enum AudioNames;
    GameSteps = {
        {_bones, Data.DogAnimation, Foods::Bone, DOG_15, DOG_16, //
         AnimationDog::Eat_Bone, AnimationDog::Talk, AnimationDog::Idle},
        {_fish, Data.CatAnimation, Foods::Fish, CAT_17, CAT_18, //
         AnimationCat::Eat, AnimationCat::Idle_Talk, AnimationCat::Idle},
        {_cookie, Data.TumoAnimation, Foods::Cookie, KID_17, KID_18, //
         AnimationTumo::Idle_Eat, AnimationTumo::Idle_Talk, AnimationTumo::Idle},
        {_corn, Data.MouseAnimation, Foods::Corn, MOUSE_17, MOUSE_18, //
         AnimationMouse::Idle_eat, AnimationMouse::Idle_talk, AnimationMouse::Idle},
    };
}

void FoodGame::OnInitializeHelpers()
{
    MisTapHelpInvoker.ActionRegistration(4, WhileAsking(&FoodGame::Wrong));
    MisTapHelpInvoker.ActionRegistration(9, WhileAsking(&FoodGame::Blink));
    MisTapHelpInvoker.ActionRegistration(15, WhileAsking(&FoodGame::FingerHelp));
    TimeHelpInvoker.ActionRegistration(10, WhileAsking(&FoodGame::RepeatQuest));
    TimeHelpInvoker.ActionRegistration(15, WhileAsking(&FoodGame::FingerHelp));
    BaseInput.OnFingerDown.Add(this, &FoodGame::OnFingerDown);
}

void FoodGame::OnStartScenario()
{
    InitializeStep();
    FingerHelp();
}

void FoodGame::OnFingerDown(const FingerHit& hit)
{
    if (_inputLock)
        return;
    TimeHelpInvoker.Reset();
    if (hit.Hit3D) {
        PlayTapReaction(hit.Hit3D);
        return MisTapHelpInvoker.Reset();
    }
    auto* group = hit.Get<FoodGroup>();
    if (!group)
        return;

    group->OnClick(this);
    if (group->FoodId == CurrentStep().Food)
        return Serve(*group, hit.Point());
    PlayActionSound(ActionSound::WrongAction);
    // In this order, or it would silence the hint that the wrong tap brings.
    RestartStep();
    MisTapHelpInvoker.MisTap();
}

void FoodGame::Serve(FoodGroup& group, Vec2 tapPoint)
{
    PlayShortParticlesAtPoint(tapPoint);
    PlayActionSound(ActionSound::RightAction);
    MisTapHelpInvoker.Reset();
    FoodItem* item = group.GetFoodItem();
    if (!item)
        return;

    _inputLock = true;
    const Node* mouth = CurrentStep().Character->GetNode()->Find(MouthNode);
    TweenMove(item, mouth->Position(), FoodFlightSeconds).OnComplete([this] { ToNextStep(); });
    item->FadeOut().SetDelay(SecondsUntilSwallowed);
}

void FoodGame::ToNextStep()
{
    StopAsking();
    const FoodStep step = CurrentStep();
    GameSteps.pop_front();

    SequenceScenarioData meal;
    meal.Append(Make<SkeletonAnimationScenario>(
        SkeletonAnimationScenarioData{.SkeletonAnimation = step.Character, .Animation = step.Eat, .WaitForEnd = true}));
    // It loops until the closing line takes the source over.
    meal.Join(Make<PlaySoundScenario>(
        PlaySoundScenarioData{.Clip = ClipOf(AudioNames::Eat), .Source = VoiceSource(), .IsLoop = true}));
    meal.Append(MakeTalk(step, step.EndAudioKey));
    Make<SequenceScenario>(std::move(meal))->StartScenario([this] { OnEaten(); });
}

void FoodGame::OnEaten()
{
    _inputLock = false;
    if (GameSteps.empty())
        GameOver();
    else
        InitializeStep();
}

void FoodGame::RestartStep()
{
    StopAsking();
    LoopAnimation(CurrentStep().Character, CurrentStep().Idle);
}

void FoodGame::RepeatQuest()
{
    StopAsking();
    _request = MakeTalk(CurrentStep(), CurrentStep().StartAudioKey);
    _request->StartScenario({});
}

void FoodGame::StopAsking()
{
    if (IGameScenario* request = std::exchange(_request, nullptr))
        request->TerminateScenario();
    _delayedRequest.Kill();
}

IGameScenario* FoodGame::MakeTalk(const FoodStep& step, AudioNames line)
{
    return Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{.Character = step.Character,
                                                                                 .TalkAnimation = step.Talk,
                                                                                 .IdleAnimation = step.Idle.Name,
                                                                                 .Source = VoiceSource(),
                                                                                 .Clip = ClipOf(line),
                                                                                 .ParentComponent = this,
                                                                                 .WaitForEnd = true});
}

Action FoodGame::WhileAsking(void (FoodGame::*hint)())
{
    return [this, hint] {
        if (!GameSteps.empty())
            (this->*hint)();
    };
}

void FoodGame::Wrong()
{
    StopAsking();
    _delayedRequest = Delay(this, PlayTryAgain(), [this] { RepeatQuest(); });
}

void FoodGame::Blink()
{
    CurrentStep().Group->GetNode()->GetOrAddComponent<toolkit::ShiningItemAnimation>()->StartAnimation();
}

void FoodGame::FingerHelp()
{
    CommonData->Finger->TapOnceAt(CurrentStep().Group->GetNode()->Position(), FingerLingerSeconds);
}

} // namespace content::mouse
