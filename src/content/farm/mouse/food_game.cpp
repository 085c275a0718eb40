/*
 * Runs a feeding game in which four friends ask in turn for a food and the player taps the
 * matching dish. A tap enters at OnFingerDown(), which compares the dish with the current step and
 * either serves it or counts a mistake. Serving locks input and flies the item to the friend's
 * mouth; ToNextStep() then takes the step off the queue, lets that friend eat and give its closing
 * line, and unlocks input when the line ends. A step cancels its running scenario and its delayed
 * request before it asks, eats or answers a mistake.
 */
#include "content/farm/mouse/food_game.h"

#include "scenario/steps/flow_steps.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {
namespace {

constexpr float FoodFlightSeconds = 0.3f;
// Counted from the start of the 0.3 s flight, so the item is still fading when it reaches the
// mouth.
constexpr float SecondsUntilSwallowed = 0.2f;
// With the item's 0.2 s fade this ends at 0.1 + 0.2 = 0.3 s, just as the flight back does.
constexpr float SecondsUntilPutBack = 0.1f;
constexpr std::string_view MouthNode = "mouth BoneFollower";

} // namespace

REGISTER_TYPE(FoodItem);
REGISTER_TYPE(FoodGroup);
REGISTER_TYPE(FoodGame);

FoodItem* FoodGroup::GetFoodItem()
{
    // Tests and marks the dish in one go, so a second call before a refill gets null.
    if (std::exchange(_isEmpty, true))
        return nullptr;
    _foodItem->FadeIn();
    return _foodItem;
}

void FoodGroup::Restore()
{
    // The dish counts as full only once the item has landed; until then GetFoodItem() still
    // returns null.
    TweenMove(_foodItem, GetNode()->Position(), FoodFlightSeconds).OnComplete([this] { _isEmpty = false; });
    _foodItem->FadeOut().SetDelay(SecondsUntilPutBack);
}

void FoodGroup::Empty()
{
    _isEmpty = true;
    _foodItem->Hide();
}

void FoodGame::EmptyTheDishes()
{
    // Goes by the dish fields and not by the steps, so it does not matter how far the game has
    // got.
    for (FoodGroup* group : {_bones, _cookie, _fish, _corn})
        group->Empty();
}

Vec3 FoodStep::MouthPosition() const
{
    return _wish.Character->GetNode()->Find(MouthNode)->Position();
}

void FoodStep::RepeatQuest()
{
    KillTweens();
    _actionScenario = MakeTalk(_wish.StartAudioKey);
    _actionScenario->StartScenario({});
}

void FoodStep::Wrong()
{
    KillTweens();
    // PlayTryAgain() returns the delay after which the request is repeated, so the two do not
    // overlap.
    _delayedRequest = Delay(_game, _game->PlayTryAgain(), [this] { RepeatQuest(); });
}

void FoodStep::Right(Action onSuccess)
{
    KillTweens();
    // Animation and sound run side by side, and the closing line follows them. onSuccess belongs
    // to the whole sequence, so terminating it early puts the game's unlocking at risk.
    SequenceScenarioData meal;
    meal.Append(Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
        .SkeletonAnimation = _wish.Character, .Animation = _wish.Eat, .WaitForEnd = true}));
    // It loops until the closing line takes the source over.
    meal.Join(Make<PlaySoundScenario>(
        PlaySoundScenarioData{.Clip = _game->ClipOf(AudioNames::Eat), .Source = _game->VoiceSource(), .IsLoop = true}));
    meal.Append(MakeTalk(_wish.EndAudioKey));
    _actionScenario = Make<SequenceScenario>(std::move(meal));
    _actionScenario->StartScenario(std::move(onSuccess));
}

void FoodStep::Kill()
{
    KillTweens();
    // Stopping the scenario leaves the character's animation open, so the resting loop is set
    // explicitly.
    LoopAnimation(_wish.Character, _wish.Idle);
}

void FoodStep::Blink()
{
    _wish.Group->GetNode()->EnsureComponent<toolkit::ShiningItemAnimation>()->StartAnimation();
}

void FoodStep::KillTweens()
{
    // The field is cleared before the scenario is terminated, so a callback that comes back here
    // finds nothing to terminate twice.
    if (IGameScenario* running = std::exchange(_actionScenario, nullptr))
        running->TerminateScenario();
    _delayedRequest.Kill();
}

IGameScenario* FoodStep::MakeTalk(AudioNames line) const
{
    // Only builds the scenario: RepeatQuest() starts it at once, while Right() puts it at the end
    // of a sequence.
    return Make<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{.Character = _wish.Character,
                                                                                 .TalkAnimation = _wish.Talk,
                                                                                 .IdleAnimation = _wish.Idle.Name,
                                                                                 .Source = _game->VoiceSource(),
                                                                                 .Clip = _game->ClipOf(line),
                                                                                 .ParentComponent = _game,
                                                                                 .WaitForEnd = true});
}

void FoodGame::InitializeSteps()
{
    using enum AudioNames;
    // The order of the rows is the order in which the friends ask.
    const FoodWish wishes[] = {
        {_bones, Data.DogAnimation, Foods::Bone, DOG_15, DOG_16, //
         AnimationDog::Eat_Bone, AnimationDog::Talk, AnimationDog::Idle},
        {_fish, Data.CatAnimation, Foods::Fish, CAT_17, CAT_18, //
         AnimationCat::Eat, AnimationCat::Idle_Talk, AnimationCat::Idle},
        {_cookie, Data.TumoAnimation, Foods::Cookie, KID_17, KID_18, //
         AnimationTumo::Idle_Eat, AnimationTumo::Idle_Talk, AnimationTumo::Idle},
        {_corn, Data.MouseAnimation, Foods::Corn, MOUSE_17, MOUSE_18, //
         AnimationMouse::Idle_eat, AnimationMouse::Idle_talk, AnimationMouse::Idle},
    };
    // The queue holds addresses of elements in _steps, so that container must not move them as it
    // grows.
    for (const FoodWish& wish : wishes)
        GameSteps.push_back(&_steps.emplace_back(*this, wish));
}

void FoodGame::OnInitializeHelpers()
{
    MisTapHelpInvoker.ActionRegistration(4, WhileAsking(&FoodStep::Wrong));
    MisTapHelpInvoker.ActionRegistration(9, WhileAsking(&FoodStep::Blink));
    MisTapHelpInvoker.ActionRegistration(15, [this] { FingerHelp(); });
    TimeHelpInvoker.ActionRegistration(10, WhileAsking(&FoodStep::RepeatQuest));
    TimeHelpInvoker.ActionRegistration(15, [this] { FingerHelp(); });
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

    // The dish reacts to the tap before it is judged, right or wrong.
    group->OnClick(this);
    if (group->FoodId == CurrentStep()->Food())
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

    // Locked until the closing line ends, so no second tap can serve the same step again.
    _inputLock = true;
    TweenMove(item, CurrentStep()->MouthPosition(), FoodFlightSeconds).OnComplete([this] { ToNextStep(); });
    item->FadeOut().SetDelay(SecondsUntilSwallowed);
}

void FoodGame::ToNextStep()
{
    FoodStep* served = CurrentStep();
    // From here CurrentStep() is the next friend, or null after the last one, so the served step
    // is kept in a local.
    GameSteps.pop_front();
    served->Right([this] {
        _inputLock = false;
        BeginNextStep();
    });
}

Action FoodGame::WhileAsking(void (FoodStep::*hint)())
{
    // The step is looked up when the hint fires, not when it is registered, so one registration
    // serves all friends.
    return [this, hint] {
        if (FoodStep* step = CurrentStep())
            (step->*hint)();
    };
}

void FoodGame::FingerHelp()
{
    if (const FoodStep* step = CurrentStep())
        CommonData->Finger->TapOnceAt(step->GroupPosition(), FingerLingerSeconds);
}

} // namespace content::mouse
