/*
 * Runs the game in which animals ask for their tails in turn and the child taps one on offer.
 * OnFrame finds what was pressed, a TailItem passes its tail and key to the callback set in
 * OnInitialize, and TailClick lets the current animal try it on. A wrong tail hangs for a while
 * and drops off; the right one is cheered, and a delayed ToNextStep brings on the next animal. All
 * of these go by CurrentStep, so input stays locked between the right answer and the change of
 * step.
 */
#include "content/farm/pig/tail_game.h"

#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/dog.h"
#include "content/cast/horse.h"
#include "content/cast/mouse.h"
#include "content/cast/pig.h"
#include "engine/input/input.h"

namespace content::pig {
namespace {

constexpr float WrongTailSeconds = 2;
constexpr float RightTailSeconds = 2;
constexpr int WrongTailsPerTryAgain = 4;
constexpr Vec2 UpAndOutOfView{0, 20};

} // namespace

REGISTER_TYPE(TailItem);
REGISTER_TYPE(CharacterBehaviour);
REGISTER_TYPE(TailGame);

void TailItem::OnClick(Entity*, const ClickArgs& args)
{
    _defaultClicked.OnClick(this, args);
    // Null for a click with any other arguments, which then gets the default reaction alone.
    const auto* click = dynamic_cast<const TailItemClickArgs*>(&args);
    if (click && click->ClickCallback)
        click->ClickCallback({_tail, _characterKey});
}

bool CharacterBehaviour::ApplyTail(const TailDescriptor& descriptor)
{
    // A timer left from an earlier wrong tail would otherwise clear the new one too soon: after a
    // second tap at 1.5 seconds, it would hang for only half a second.
    _tailMoveBack.Kill();
    ClearTails();
    const bool isOwn = descriptor.CharacterKey == _characterKey;
    if (isOwn)
        GrowOwnTail();
    else
        HangWrongTail(descriptor);
    return isOwn;
}

void CharacterBehaviour::GrowOwnTail()
{
    if (_defaultTail.IsEmpty())
        TailSlot().SetSprite(nullptr);
    else
        TailSlot().SetAttachment(_defaultTail);
    HappyJumpReaction();
}

void CharacterBehaviour::HangWrongTail(const TailDescriptor& descriptor)
{
    _tailTransform->SetActive(true);
    Node* tail = descriptor.Tail;
    tail->SetActive(true);
    tail->SetParent(_tailTransform);
    // Position and angle are reset after the change of parent, so the tail sits exactly on the
    // holder wherever it came from.
    tail->SetLocalPosition(Vec3(0));
    tail->SetAngle(0);
    _tailMoveBack = Delay(this, WrongTailSeconds, [this] { ClearTails(); }).Unscaled();

    // The exchange stores the new key and returns the one before. Cat, cat gives a negative and
    // then a sad reaction; cat, cow, cat gives three negative ones.
    const bool isSameAgain = std::exchange(_previousTailKey, descriptor.CharacterKey) == descriptor.CharacterKey;
    if (isSameAgain)
        SadReaction();
    else
        NegativeReaction();
}

void CharacterBehaviour::ClearTails()
{
    // Detaching a child shortens the list, so the first one is taken until none is left; a rising
    // index would skip tails.
    while (_tailTransform->ChildCount() > 0) {
        Node* tail = _tailTransform->Child(0);
        tail->SetActive(false);
        tail->SetParent(nullptr);
    }
    _tailTransform->SetActive(false);
}

void TailGame::OnInitialize()
{
    InitializeSteps();
    _tailItemClick.ClickCallback = [this](const TailDescriptor& descriptor) { TailClick(descriptor); };
}

void TailGame::InitializeSteps()
{
    // The pig has to stay first: the story hides her tail through the current step before the game
    // is played.
    GameSteps = {
        {_pigCharacter, AudioNames::PIG_09, AnimationPigPink::Idle_Talk, AnimationPigPink::Idle},
        {_catCharacter, AudioNames::CAT_09, AnimationCat::Idle_Talk, AnimationCat::Idle},
        {_dogCharacter, AudioNames::DOG_09, AnimationDog::Talk, AnimationDog::Idle},
        {_mouseCharacter, AudioNames::MOUSE_09, AnimationMouse::Idle_talk, AnimationMouse::Idle},
        {_cowCharacter, AudioNames::COW_09, AnimationCow::Idle_Talk, AnimationCow::Idle},
        {_horseCharacter, AudioNames::HORSE_09, AnimationHorse::Talk, AnimationHorse::Idle},
    };
}

void TailGame::InitializeStep()
{
    // Kept by value, because the delayed call below reads it after this method has returned.
    const TailGameStep step = CurrentStep();
    SkeletonRenderer* animal = step.Character->SkeletonComponent();
    step.Character->Initialize();
    animal->GetNode()->SetPosition(_startPosition->Position());
    animal->PlayLooped(step.TalkAnimation);

    const float seconds = Say(step.WhereMyTail);
    Delay(this, seconds, [animal, step] { animal->PlayLooped(step.IdleAnimation); }).Unscaled();
}

void TailGame::ToNextStep()
{
    // Has to come before AdvanceSteps, after which CurrentStep is no longer the animal that is
    // leaving.
    CurrentStep().Character->SkeletonComponent()->GetNode()->Translate(UpAndOutOfView);
    AllowInput(true);
    AdvanceSteps();
}

void TailGame::OnFrame()
{
    if (IsInputLocked || !Input::WasPointerPressed())
        return;
    const Ray ray = PointerRay();
    // The 2D hit comes first and carries the tail callback. If it is not clickable, the 3D object
    // behind gets a plain click; with no 2D hit at all, nothing is clicked.
    const Hit hit = Collision::FirstAt2D(ray.Origin);
    if (!hit)
        return;
    if (auto* clicked = hit.Attached<IClickedObject>())
        clicked->OnClick(this, _tailItemClick);
    else if (auto* behind = Collision::Cast3D(ray).Attached<IClickedObject>())
        behind->OnClick(this);
}

void TailGame::TailClick(const TailDescriptor& descriptor)
{
    if (CurrentStep().Character->ApplyTail(descriptor))
        CheerRightTail();
    else
        AnswerWrongTail();
}

void TailGame::CheerRightTail()
{
    SpareSource()->PlayClip(ClipOf(AudioNames::Jump));
    PlayActionSound(ActionSound::RightAction, true);
    PlayShortParticlesAtPoint(CurrentStep().Character->GetNode()->Position());
    PlayPraise();
    // A second tap on the right tail during the wait would schedule another ToNextStep and skip an
    // animal. ToNextStep unlocks input again.
    AllowInput(false);
    // On the game's clock: the next animal asks only once, and must not do so under the pause menu.
    Delay(this, RightTailSeconds, [this] { ToNextStep(); });
}

void TailGame::AnswerWrongTail()
{
    // A wrong tail tapped during a sound is neither answered nor counted, though the animal has
    // already reacted to it.
    if (VoiceSource()->IsPlaying() || CommonData->Audio->ActionSoundsPlayer()->MainAudioSource()->IsPlaying())
        return;
    // Counted over all animals: wrong answers 1 to 3 get the plain sound, the 4th the spoken one,
    // and so on up to the 8th.
    if (++_wrongCount % WrongTailsPerTryAgain == 0)
        PlayTryAgain();
    else
        PlayActionSound(ActionSound::WrongAction);
}

} // namespace content::pig
