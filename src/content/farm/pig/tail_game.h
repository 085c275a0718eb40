#pragma once

#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/dog.h"
#include "content/cast/horse.h"
#include "content/cast/mouse.h"
#include "content/cast/pig.h"
#include "content/farm/pig/audio_names.h"
#include "engine/input/input.h"
#include "minigame/hinted_game.h"
#include "toolkit/button_behaviours.h"

namespace content::pig {

using namespace minigame;

constexpr float WrongTailSeconds = 2;
constexpr float RightTailSeconds = 2;
constexpr Vec2 UpAndOutOfView{0, 20};

class CharacterBehaviour;

struct TailDescriptor {
    /// What is hung on an animal that the tail does not belong to.
    Node* Tail = nullptr;
    const CharacterBehaviour* Owner = nullptr;
};

/// An animal that has lost its tail, and tries on whichever it is given.
class CharacterBehaviour : public Component, public IClickedObject {
public:
    CharacterBehaviour() { SkipFrameHooks(); }

    SkeletonRenderer* SkeletonComponent() const { return _skeletonAnimation; }
    /// Takes its tail away.
    void Initialize() { TailSlot().SetAttachment({}); }
    /// True for its own tail, which stays. Any other falls off again.
    bool ApplyTail(const TailDescriptor& descriptor)
    {
        _tailMoveBack.Kill();
        ClearTails();
        const bool isOwn = descriptor.Owner == this;
        if (isOwn)
            GrowOwnTail();
        else
            HangWrongTail(descriptor);
        return isOwn;
    }

    void OnClick(Entity*, const ClickArgs& = {}) override { _tapReaction->PlayReaction(); }
    void CheckFields() const override { TailSlot(); }

private:
    Slot TailSlot() const { return _skeletonAnimation->GetSlot(_tailSlotName); }
    void GrowOwnTail()
    {
        if (_defaultTail.IsEmpty())
            TailSlot().SetSprite(nullptr);
        else
            TailSlot().SetAttachment(_defaultTail);
        _happyJumpReaction->PlayReaction();
    }

    void HangWrongTail(const TailDescriptor& descriptor)
    {
        _tailTransform->SetActive(true);
        Node* tail = descriptor.Tail;
        tail->SetActive(true);
        tail->SetParent(_tailTransform);
        tail->SetLocalPosition(Vec3(0));
        tail->SetAngle(0);
        _tailMoveBack = Delay(this, WrongTailSeconds, [this] { ClearTails(); }).Unscaled();

        const bool isSameAgain = std::exchange(_previousTail, descriptor.Owner) == descriptor.Owner;
        (isSameAgain ? _sadReaction : _negativeReaction)->PlayReaction();
    }

    void ClearTails()
    {
        while (_tailTransform->ChildCount() > 0) {
            Node* tail = _tailTransform->Child(0);
            tail->SetActive(false);
            tail->SetParent(nullptr);
        }
        _tailTransform->SetActive(false);
    }

    SkeletonRenderer* _skeletonAnimation = nullptr;
    Reaction* _tapReaction = nullptr;
    /// To the same wrong tail twice in a row.
    Reaction* _sadReaction = nullptr;
    Reaction* _negativeReaction = nullptr;
    Reaction* _happyJumpReaction = nullptr;
    /// Active only while a tail hangs on it, since following a bone poses the skeleton on every frame.
    Node* _tailTransform = nullptr;
    Name _tailSlotName;
    /// Empty for a tail that is drawn without options.
    Name _defaultTail;

    const CharacterBehaviour* _previousTail = nullptr;
    Tween _tailMoveBack;

    FIELDS(Component, Required(_skeletonAnimation), Required(_tapReaction), Required(_sadReaction),
           Required(_negativeReaction), Required(_happyJumpReaction), Required(_tailTransform), Required(_tailSlotName),
           _defaultTail)
};

/// A tail on offer, and whose it is.
class TailItem : public toolkit::ReportingTap<TailDescriptor> {
public:
    const CharacterBehaviour* Owner() const { return _owner; }

private:
    TailDescriptor Reported() const override { return {_tail, _owner}; }

    CharacterBehaviour* _owner = nullptr;
    Node* _tail = nullptr;

    FIELDS(ReportingTap, Required(_owner), Required(_tail))
};

struct TailGameStep {
    CharacterBehaviour* Character = nullptr;
    AudioNames WhereMyTail{};
    Name TalkAnimation;
    Name IdleAnimation;

    RECORD_FIELDS(Required(Character), WhereMyTail, TalkAnimation, IdleAnimation)
};

/// Six animals ask for their tails in turn, and the child taps the one that fits.
class TailGame : public SteppedMiniGame<NoGameData, TailGameStep, HintedGame> {
public:
    /// For the story, which shows the pig before the game starts.
    void HidePigTail() { CurrentStep().Character->Initialize(); }

private:
    void OnInitialize() override
    {
        InitializeSteps();
        _tailItemClick.Report = [this](const TailDescriptor& descriptor) { TailClick(descriptor); };
    }

    void OnStartScenario() override { InitializeStep(); }
    void OnFrame() override
    {
        const FingerHit* hit = TakePress();
        if (!hit || !hit->Hit2D)
            return;
        if (!BaseInput::Click(*hit, this, _tailItemClick)) {
            if (auto* behind = hit->Hit3D.Attached<IClickedObject>())
                behind->OnClick(this);
        }
    }

    void InitializeStep() override
    {
        const TailGameStep step = CurrentStep();
        SkeletonRenderer* animal = step.Character->SkeletonComponent();
        step.Character->Initialize();
        animal->GetNode()->SetPosition(_startPosition->Position());
        // The idle time counts from the end of the question.
        Say(animal, step.WhereMyTail, step.TalkAnimation, step.IdleAnimation, [this] { TimeHelpInvoker.Reset(); });
    }

    // The scene's idle hints: the animal asks again, and the finger shows its tail.
    void TaskHelp() override
    {
        const TailGameStep step = CurrentStep();
        Say(step.Character->SkeletonComponent(), step.WhereMyTail, step.TalkAnimation, step.IdleAnimation);
    }

    void FingerHelp() override
    {
        for (const TailItem* item : GetNode()->FindAllBelow<TailItem>()) {
            if (item->Owner() == CurrentStep().Character)
                return ShowFingerOn(*item->GetNode()->Attached<Collider>());
        }
    }

    void ToNextStep() override
    {
        CurrentStep().Character->SkeletonComponent()->GetNode()->Translate(UpAndOutOfView);
        AllowInput(true);
        AdvanceSteps();
    }

    void TailClick(const TailDescriptor& descriptor)
    {
        if (CurrentStep().Character->ApplyTail(descriptor))
            CheerRightTail();
        else
            AnswerWrongTail();
    }

    void CheerRightTail()
    {
        SpareSource()->PlayClip(ClipOf(AudioNames::Jump));
        PlayActionSound(ActionSound::RightAction, true);
        PlayShortParticlesAtPoint(CurrentStep().Character->GetNode()->Position());
        PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false});
        AllowInput(false);
        // On the game's clock: the next animal asks only once, and must not do so under the pause menu.
        Delay(this, RightTailSeconds, [this] { ToNextStep(); });
    }

    void AnswerWrongTail()
    {
        // Over the whole game, and only while nothing else is heard: the scene's ladder of wrong answers.
        if (!VoiceSource()->IsPlaying() && !CommonData->Audio->ActionSoundsPlayer()->MainAudioSource()->IsPlaying())
            WrongAnswer();
    }

    Node* _startPosition = nullptr;

    ReportingClick<TailDescriptor> _tailItemClick;

    FIELDS(SteppedMiniGame, Required(_startPosition))
};

REGISTER_TYPE(TailItem);
REGISTER_TYPE(CharacterBehaviour);
REGISTER_TYPE(TailGame);

} // namespace content::pig
