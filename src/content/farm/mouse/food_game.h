#pragma once

#include "content/farm/mouse/mouse_game.h"
#include "engine/render/sprite_renderer.h"
#include "scenario/steps/flow_steps.h"
#include "toolkit/button_behaviours.h"
#include "toolkit/effects/shine.h"

namespace content::mouse {

constexpr float FoodFlightSeconds = 0.3f;

/// What flies from a dish to a mouth.
class FoodItem : public Component {
public:
    Tween FadeIn() const { return TweenFade(_renderer, 1, FadeSeconds); }
    Tween FadeOut() const { return TweenFade(_renderer, 0, FadeSeconds); }
    void Hide() const { _renderer->SetAlpha(0); }

private:
    static constexpr float FadeSeconds = 0.2f;

    SpriteRenderer* _renderer = nullptr;

    FIELDS(Component, Required(_renderer))
};

/// A dish of one food.
class FoodGroup : public toolkit::SquashOnTap {
public:
    /// Null when it has been handed out already.
    FoodItem* GetFoodItem()
    {
        if (std::exchange(_isEmpty, true))
            return nullptr;
        _foodItem->FadeIn();
        return _foodItem;
    }

    /// Takes the item back.
    void Restore()
    {
        TweenMove(_foodItem, GetNode()->Position(), FoodFlightSeconds).OnComplete([this] { _isEmpty = false; });
        _foodItem->FadeOut().SetDelay(SecondsUntilPutBack);
    }

    /// As after its food was eaten.
    void Empty()
    {
        _isEmpty = true;
        _foodItem->Hide();
    }

private:
    static constexpr float SecondsUntilPutBack = 0.1f;

    FoodItem* _foodItem = nullptr;
    bool _isEmpty = false;

    FIELDS(SquashOnTap, Required(_foodItem))
};

/// Who wants which dish, how they ask and thank, and what they are doing. Each thing that one does breaks off the one
/// before.
struct FoodWish {
    FoodGroup* Group = nullptr;
    SkeletonRenderer* Character = nullptr;
    AudioNames StartAudioKey{};
    AudioNames EndAudioKey{};
    AnimationId Eat;
    AnimationId Talk;
    AnimationId Idle;
    IGameScenario* ActionScenario = nullptr;
    Tween DelayedRequest;

    RECORD_FIELDS(Required(Group), Required(Character), StartAudioKey, EndAudioKey, Eat, Talk, Idle)
};

/// Each friend in turn asks for a food, and eats it when the child taps that dish.
class FoodGame : public SteppedRules<FoodWish*, MouseGame> {
    static constexpr float SecondsUntilSwallowed = 0.2f;
    static constexpr std::string_view MouthNode = "mouth BoneFollower";

public:
    /// Leaves every dish as the meal leaves it, for a story that goes on after it.
    void EmptyTheDishes()
    {
        for (const FoodWish& wish : Steps)
            wish.Group->Empty();
    }

private:
    void OnInitialize() override { InitializeSteps(); }

    void OnInitializeHelpers() override
    {
        NameHint("TryAgain", WhileAsking(&FoodGame::Wrong));
        NameHint("Blink", WhileAsking(&FoodGame::Blink));
        BaseInput.OnFingerDown.Add(this, &FoodGame::OnFingerDown);
    }

    void OnStartScenario() override
    {
        InitializeStep();
        FingerHelp();
    }

    void InitializeStep() override { RepeatQuest(*CurrentStep()); }
    /// The friend asks again.
    void TaskHelp() override
    {
        if (FoodWish* wish = CurrentStep())
            RepeatQuest(*wish);
    }

    void ToNextStep() override
    {
        FoodWish& served = *CurrentStep();
        GameSteps.pop_front();
        Right(served, [this] {
            _inputLock = false;
            BeginNextStep();
        });
    }

    /// The friend falls silent.
    void RestartStep()
    {
        FoodWish& wish = *CurrentStep();
        KillTweens(wish);
        LoopAnimation(wish.Character, wish.Idle);
    }

    void RepeatQuest(FoodWish& wish)
    {
        KillTweens(wish);
        wish.ActionScenario = Say(wish.Character, wish.StartAudioKey, wish.Talk, wish.Idle.Name);
    }

    /// A try-again phrase, and then the request.
    void Wrong(FoodWish& wish)
    {
        KillTweens(wish);
        wish.DelayedRequest = Delay(this, PlayTryAgain(), [this, &wish] { RepeatQuest(wish); });
    }

    /// Eats and says thank you.
    void Right(FoodWish& wish, Action onSuccess)
    {
        KillTweens(wish);
        SequenceScenarioData meal;
        meal.Append(Make<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
            .SkeletonAnimation = wish.Character, .Animation = wish.Eat, .WaitForEnd = true}));
        // It loops until the closing line takes the source over.
        meal.Join(Make<PlaySoundScenario>(
            PlaySoundScenarioData{.Clip = ClipOf(AudioNames::Eat), .Source = VoiceSource(), .IsLoop = true}));
        wish.ActionScenario = Make<SequenceScenario>(std::move(meal));
        wish.ActionScenario->StartScenario([this, &wish, onSuccess = std::move(onSuccess)] {
            wish.ActionScenario = Say(wish.Character, wish.EndAudioKey, wish.Talk, wish.Idle.Name, onSuccess);
        });
    }

    /// Lets the dish glint.
    void Blink(FoodWish& wish)
    {
        wish.Group->GetNode()->EnsureComponent<toolkit::ShiningItemAnimation>()->StartAnimation();
    }

    static void KillTweens(FoodWish& wish)
    {
        if (IGameScenario* running = std::exchange(wish.ActionScenario, nullptr))
            running->TerminateScenario();
        wish.DelayedRequest.Kill();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (_inputLock)
            return;
        TimeHelpInvoker.Reset();
        if (hit.Hit3D) {
            ClickWithDefault(hit.Hit3D.GetNode(), this);
            return MisTapHelpInvoker.Reset();
        }
        auto* group = hit.Get<FoodGroup>();
        if (!group)
            return;

        group->OnClick(this);
        if (group == CurrentStep()->Group)
            return Serve(*group, hit.Point());
        PlayActionSound(ActionSound::WrongAction);
        // In this order, or it would silence the hint that the wrong tap brings.
        RestartStep();
        MisTapHelpInvoker.MisTap();
    }

    void Serve(FoodGroup& group, Vec2 tapPoint)
    {
        PlayShortParticlesAtPoint(tapPoint);
        PlayActionSound(ActionSound::RightAction);
        MisTapHelpInvoker.Reset();
        FoodItem* item = group.GetFoodItem();
        if (!item)
            return;

        _inputLock = true;
        const Vec3 mouth = CurrentStep()->Character->GetNode()->Find(MouthNode)->Position();
        TweenMove(item, mouth, FoodFlightSeconds).OnComplete([this] { ToNextStep(); });
        item->FadeOut().SetDelay(SecondsUntilSwallowed);
    }

    /// Hints go on while the last friend eats, when nobody is left to ask.
    Action WhileAsking(void (FoodGame::*hint)(FoodWish&))
    {
        return [this, hint] {
            if (FoodWish* wish = CurrentStep())
                (this->*hint)(*wish);
        };
    }

    void FingerHelp() override
    {
        if (const FoodWish* wish = CurrentStep())
            CommonData->Finger->TapOnceAt(wish->Group->GetNode()->Position(), FingerLingerSeconds);
    }

    /// While food flies and is eaten. Unlike `IsInputLocked`, it lets the idle time run.
    bool _inputLock = false;
};

REGISTER_TYPE(FoodItem);
REGISTER_TYPE(FoodGroup);
REGISTER_TYPE(FoodGame);

} // namespace content::mouse
