#pragma once

#include "content/farm/pig/audio_names.h"
#include "minigame/mini_game.h"
#include "toolkit/button_behaviours.h"

namespace content::pig {

using namespace minigame;

ENUM(CharacterEnum, Pig, Cat, Dog, Horse, Cow, Mouse);

struct TailDescriptor {
    /// What is hung on an animal that the tail does not belong to.
    Node* Tail = nullptr;
    CharacterEnum CharacterKey = CharacterEnum::Cat;
};

struct TailItemClickArgs : ClickArgs {
    std::function<void(const TailDescriptor&)> ClickCallback;
};

/// A tail on offer.
class TailItem : public Component, public IClickedObject {
public:
    TailItem() { SkipFrameHooks(); }

    void OnClick(Entity* sender, const ClickArgs& args = {}) override;

private:
    CharacterEnum _characterKey = CharacterEnum::Cat;
    Node* _tail = nullptr;
    toolkit::ButtonClickBehaviour _defaultClicked;

    FIELDS(Component, _characterKey, Required(_tail))
};

/// An animal that has lost its tail, and tries on whichever it is given.
class CharacterBehaviour : public Component, public IClickedObject {
public:
    CharacterBehaviour() { SkipFrameHooks(); }

    SkeletonRenderer* SkeletonComponent() const { return _skeletonAnimation; }
    /// Takes its tail away.
    void Initialize() { TailSlot().SetAttachment({}); }
    /// True for its own tail, which stays. Any other falls off again.
    bool ApplyTail(const TailDescriptor& descriptor);

    void OnClick(Entity*, const ClickArgs& = {}) override { TapReaction(); }
    void CheckFields() const override { TailSlot(); }

    void HappyJumpReaction() { _happyJumpReaction->PlayReaction(); }
    void SadReaction() { _sadReaction->PlayReaction(); }
    void NegativeReaction() { _negativeReaction->PlayReaction(); }
    void TapReaction() { _tapReaction->PlayReaction(); }

private:
    Slot TailSlot() const { return _skeletonAnimation->GetSlot(_tailSlotName); }
    void GrowOwnTail();
    void HangWrongTail(const TailDescriptor& descriptor);
    void ClearTails();

    CharacterEnum _characterKey = CharacterEnum::Cat;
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

    std::optional<CharacterEnum> _previousTailKey;
    Tween _tailMoveBack;

    FIELDS(Component, _characterKey, Required(_skeletonAnimation), Required(_tapReaction), Required(_sadReaction),
           Required(_negativeReaction), Required(_happyJumpReaction), Required(_tailTransform), Required(_tailSlotName),
           _defaultTail)
};

struct TailGameStep {
    CharacterBehaviour* Character = nullptr;
    AudioNames WhereMyTail{};
    Name TalkAnimation;
    Name IdleAnimation;
};

/// Six animals ask for their tails in turn, and the child taps the one that fits.
class TailGame : public SteppedMiniGame<NoGameData, TailGameStep> {
public:
    /// For the story, which shows the pig before the game starts.
    void HidePigTail() { CurrentStep().Character->Initialize(); }

private:
    void OnInitialize() override;
    void OnStartScenario() override { InitializeStep(); }
    void OnFrame() override;

    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void TailClick(const TailDescriptor& descriptor);
    void CheerRightTail();
    void AnswerWrongTail();

    CharacterBehaviour* _pigCharacter = nullptr;
    CharacterBehaviour* _catCharacter = nullptr;
    CharacterBehaviour* _dogCharacter = nullptr;
    CharacterBehaviour* _horseCharacter = nullptr;
    CharacterBehaviour* _cowCharacter = nullptr;
    CharacterBehaviour* _mouseCharacter = nullptr;
    Node* _startPosition = nullptr;

    TailItemClickArgs _tailItemClick;
    int _wrongCount = 0;

    FIELDS(SteppedMiniGame, Required(_pigCharacter), Required(_catCharacter), Required(_dogCharacter),
           Required(_horseCharacter), Required(_cowCharacter), Required(_mouseCharacter), Required(_startPosition))
};

} // namespace content::pig
