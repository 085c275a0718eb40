/*
 * Runs a game in which a present is thrown from a sleigh onto a target that the parallax carries
 * along. The game takes a gift from its pool, and SantaClaus keeps it with its target and callback
 * until the throw animation fires its release event; only then does the gift start to move. A hit
 * on a chimney and a miss onto a roof end in different callbacks. Input is locked during the
 * intro, during a missed throw and at the win.
 */
#include "content/holidays/christmas/drop_gifts_to_chimney.h"

#include "content/cast/santa.h"
#include "engine/core/random.h"

namespace content::christmas {

REGISTER_TYPE(SantaClaus);
REGISTER_TYPE(DropGiftsToChimney);

using enum AudioNames;

namespace {

constexpr float OutlineSeconds = 0.7f;

void FadeOutline(SpriteRenderer* outline, bool isLit)
{
    // A fade still under way would pull the alpha the other way, so it is stopped before the new
    // one starts.
    KillTweens(outline);
    TweenFade(outline, isLit ? 1.0f : 0.0f, OutlineSeconds);
}

} // namespace

void Chimney::SetIsReadyToDrop(bool isReady)
{
    // Without this test a repeated call with the same state would kill the running fade and start
    // it afresh.
    if (isReady == IsReadyToDrop())
        return;
    DropTarget::SetIsReadyToDrop(isReady);
    FadeOutline(_outline, isReady);
}

bool SantaClaus::IsDropping() const
{
    // The flag covers the time from the request until the gift lands. The two animation names
    // cover what may outlast the flight: the end of the throw and the reach for the next present.
    const std::string& now = _santaAnimator->CurrentAnimation();
    return _isDropping || now == NameOf(AnimationSanta::Sit_Take_Present) ||
           now == NameOf(AnimationSanta::Sit_Throw_Present);
}

void SantaClaus::SetIsReadyToDrop(bool isReady)
{
    if (isReady == IsReadyToDrop())
        return;
    DroppingObject::SetIsReadyToDrop(isReady);
    FadeOutline(_outline, isReady);
}

void SantaClaus::CheckFields() const
{
    const Name throwing = NameOf(AnimationSanta::Sit_Throw_Present);
    const Rig* rig = _santaAnimator->GetRig();
    // The rig and the animation are tested before the events are read, so a missing one ends in
    // the same ContentError as a missing event.
    const bool hasEvent = rig && rig->HasAnimation(throwing) &&
                          std::ranges::any_of(rig->Animation(throwing).Events, [this](const AnimationEvent& event) {
                              return event.Name == _dropEventName;
                          });
    if (!hasEvent)
        throw ContentError(
            fmt::format("Santa's {} has no event '{}' to let the present go", throwing.Text(), _dropEventName));
}

void SantaClaus::OnFirstFrame()
{
    // The throw depends on this subscription: MoveGiftToTarget is called from EventHandler alone.
    _santaAnimator->GetTracks().EventFired.Add(this, &SantaClaus::EventHandler);
}

void SantaClaus::DropObjectToTarget(templates::DroppedObject* gift, Node* target, Action onComplete)
{
    // All four are set before the animation starts, since the release event makes use of them.
    // Another call before that event would overwrite the waiting gift, target and callback, so a
    // caller should first see IsDropping return false.
    _onGiftDropped = std::move(onComplete);
    _currentDroppedGift = gift;
    _currentDropTarget = target;
    _isDropping = true;
    // He throws the present in his arms, then takes the next one from his sack; the reindeer kick up their heels.
    _santaAnimator->Play(AnimationSanta::Sit_Throw_Present);
    _santaAnimator->Queue(AnimationSanta::Sit_Take_Present);
    _santaAnimator->Queue(AnimationSanta::Sit_Present, {.Loop = true});
    for (SkeletonRenderer* fawn : _fawnsAnimators) {
        fawn->Play(AnimationChristmasFawn::Fly_Tap);
        fawn->Queue(AnimationChristmasFawn::Fly, {.Loop = true});
    }
}

void SantaClaus::EventHandler(Playback&, const AnimationEvent& event)
{
    if (event.Name == _dropEventName)
        MoveGiftToTarget();
}

void SantaClaus::MoveGiftToTarget()
{
    // The exchanges below clear both pointers, so a further release event in the same throw finds
    // nothing to move and ends here.
    if (!_currentDroppedGift || !_currentDropTarget)
        return;
    templates::DroppedObject* gift = std::exchange(_currentDroppedGift, nullptr);
    Node* target = std::exchange(_currentDropTarget, nullptr);
    Node* node = gift->GetNode();
    // Kept by value: the flight goes on from where the hand was at the release, though the hand
    // moves on with its animation.
    const Vec3 start = _giftsStartPoint->Position();
    node->SetPosition(start);
    node->SetLocalScale(_giftsStartPoint->WorldScale());
    node->SetRotation(_giftsStartPoint->Rotation());
    node->SetActive(true);
    const float spin = Random::Range(_minDropRotation, _maxDropRotation);
    // The time is settled at the release from the distance at that moment: 12 units at a power of
    // 8 take 1.5 seconds. The target's later scrolling bends the path but does not change the
    // time. A power of zero or less gives 0 seconds instead of a division by zero.
    const float seconds = _dropPower > 0 ? glm::distance(start, target->Position()) / _dropPower : 0;
    // It follows the chimney, which goes on scrolling while the present falls.
    TweenValue(
        this, [] { return 0.0f; },
        [node, target, start, spin](float share) {
            // At a share of 0.5 the gift is halfway between the fixed start and wherever the
            // target is now.
            node->SetPosition(start + share * (target->Position() - start));
            node->SetAngle(node->Angle() - spin);
        },
        1.0f, seconds)
        .OnComplete([this] {
            // The flag is cleared and the callback taken out before it is called, so a callback
            // that starts another throw does not have its new state wiped.
            _isDropping = false;
            if (Action done = std::exchange(_onGiftDropped, nullptr))
                done();
        });
}

void DropGiftsToChimney::OnStartScenario()
{
    const Camera* camera = CommonData->Camera;
    // The left edge of the view: a camera at x 0 with a view 18 wide gives -9. It is worked out
    // once, and Drop and MisDrop both compare with it.
    _leftCameraBound = camera->GetNode()->Position().x - camera->ViewSize().x / 2;
    Node* reserve = _reserveDropParticle->GetNode();
    reserve->SetPosition(Vec2(_leftCameraBound, reserve->Position().y));
    _parallax->SetCameraSettings(camera);
    // Stays locked until the routine below has spoken both lines and shown the moves.
    BaseInput.IsLock = true;
    DropMiniGame::OnStartScenario();
    Node* santa = DroppingObject->GetNode();
    santa->SetPosition(_santaStartPoint->Position());
    santa->SetLocalScale(_santaStartPoint->LocalScale());
    StartRoutine([](DropGiftsToChimney* game) -> Routine {
        co_await Seconds(1);
        co_await game->Saying(MOM_22);
        co_await game->Saying(MOM_23);
        game->Moves.Show();
        game->BaseInput.IsLock = false;
    }(this));
}

void DropGiftsToChimney::OnFrame()
{
    // The town goes by under Santa all the time, also while he throws and while the mother speaks.
    _parallax->MoveParallax(Vec3(-_parallaxSpeed * Time::Delta(), 0, 0));
    DropMiniGame::OnFrame();
}

templates::DroppedObject* DropGiftsToChimney::GetObjectToDrop()
{
    return _pool->GetObjectFromPool<templates::DroppedObject>(_gifts.ItemKey());
}

void DropGiftsToChimney::Drop(templates::DroppedObject* gift, templates::DropTarget& target, Action onComplete)
{
    gift->SetSortingOrder(_successGiftSortingOrder);
    // The cast relies on Chimney being the target type given to DropMiniGame as its template
    // argument.
    auto& chimney = static_cast<Chimney&>(target);
    DropMiniGame::Drop(gift, target, [this, &chimney, onComplete = std::move(onComplete)] {
        // The chimney goes on scrolling during the fall and may be past the left edge when the
        // gift lands. The reserve particles, put on that edge in OnStartScenario, then play as
        // well, so that something is seen.
        if (chimney.TargetPoint()->Position().x <= _leftCameraBound)
            _reserveDropParticle->Play();
        chimney.PlayDropEffect();
        if (onComplete)
            onComplete();
        PlayActionSound(ActionSound::RightAction, true);
        // Heard at even values of Moves.Done: of 1 to 5, at 2 and 4.
        if (Moves.Done % 2 == 0)
            _dropGiftSource->PlayClip(ClipOf(DROP_GIFT));
    });
}

void DropGiftsToChimney::CheckProgress()
{
    if (Moves.Count())
        return Win();
    DropMiniGame::CheckProgress();
}

void DropGiftsToChimney::MisDrop()
{
    DropMiniGame::MisDrop();
    // Takes the first roof in list order that lies right of the left edge, which need not be the
    // nearest one.
    const auto onScreen = std::ranges::find_if(_failedTargets, [this](const FailedTargets& roof) {
        return roof.Part->GetNode()->Position().x > _leftCameraBound;
    });
    if (onScreen == _failedTargets.end())
        return;
    templates::DroppedObject* gift = GetObjectToDrop();
    if (!gift)
        return;
    Node* anchor = onScreen->Anchor;
    // Only x changes: the anchor goes under Santa's hand but keeps the height and depth of its
    // roof.
    anchor->SetPosition(
        Vec3(DroppingObject->StartDropPoint()->Position().x, anchor->Position().y, anchor->Position().z));
    IsDroppingAvailable = false;
    BaseInput.IsLock = true;
    gift->SetSortingOrder(_failedGiftSortingOrder);
    DroppingObject->DropObjectToTarget(gift, anchor, [this, gift] {
        gift->ReturnToPool();
        // If the game has ended during the fall, its input must stay locked.
        if (!HasEnded())
            BaseInput.IsLock = false;
    });
}

void DropGiftsToChimney::Win()
{
    // The town goes on by under Santa while the mother praises.
    BaseInput.IsLock = true;
    Moves.FadeOut();
    End({.Seconds = EndAfter, .RunsOn = true});
}

} // namespace content::christmas
