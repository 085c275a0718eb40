/*
 * Carries a hit from the overlap to the clean fish. The fish's collider notices a drop, the fish
 * plays its reaction and raises OnSpotReceived with that drop, and StuckOnObject and
 * RecoverFromOil serve the steps after it. Moves and timers are tied to the node or the component,
 * so both reset methods kill the tweens of both before they restore the recorded pose.
 */
#include "standalone_games/oil_spots/oil_spots_objects.h"

#include "engine/tween/tweens.h"

namespace standalone_games::oil_spots {
namespace {

constexpr int BubblesAtOnce = 20;

} // namespace

REGISTER_TYPE(OilSpot);
REGISTER_TYPE(SpotsReceiver);

void OilSpot::InitializeItem()
{
    _defaultScale = GetNode()->LocalScale();
    _defaultRotation = GetNode()->LocalRotation();
    _collider->SetEnabled(true);
}

// Undoes a burst as well as a sticking. Killing the tweens of the component also cancels the
// delayed return that Destroy starts, so an old timer can't take away a drop that is in use again.
void OilSpot::ResetPoolItem()
{
    KillTweens(GetNode());
    KillTweens(this);
    GetNode()->SetLocalScale(_defaultScale);
    GetNode()->SetLocalRotation(_defaultRotation);
    _isDestroyed = false;
    _collider->SetEnabled(true);
    _spotRenderer->SetEnabled(true);
    _destroyParticle->Stop();
    _destroyParticle->Clear();
    _destroyParticle->SetTime(0);
    GetNode()->SetLocalPosition(Vec3(0));
}

void OilSpot::Destroy()
{
    KillTweens(GetNode());
    // Set before the event, so listeners already read IsDestroyed() as true while the collider and
    // the picture are still on.
    _isDestroyed = true;
    OnDestroyed.Raise(this);
    _collider->SetEnabled(false);
    _spotRenderer->SetEnabled(false);
    _destroyParticle->Play();
    Delay(this, _destroyParticle->Duration(), [this] { ReturnToPool(); });
}

void OilSpot::StuckOnObject(float stuckDuration, Vec3 targetPosition, Vec2 sizeToSet, Vec3 rotationToSet,
                            Action onComplete, Ease movingEase)
{
    _collider->SetEnabled(false);
    _isDestroyed = true;
    // Taken before the tween below changes the scale, so that ResetPoolItem brings back this one
    // and not the one fitted to the fish.
    _defaultScale = GetNode()->LocalScale();
    const Vec2 pictureSize = _spotRenderer->GetSprite()->Size();
    TweenMove(GetNode(), targetPosition, stuckDuration).SetEase(movingEase);
    // The scale is the wanted size divided by the sprite's own: an area of 1 by 1 and a sprite of
    // 2 by 4 give 0.5 and 0.25.
    TweenScale(GetNode(), Vec3(sizeToSet.x / pictureSize.x, sizeToSet.y / pictureSize.y, 0), stuckDuration)
        .SetEase(movingEase);
    // All three tweens last equally long, so one callback is enough for them.
    TweenRotate(GetNode(), rotationToSet, stuckDuration).SetEase(movingEase).OnComplete(std::move(onComplete));
}

void SpotsReceiver::CheckFields() const
{
    // ReceiveSpotReaction uses front() and size() - 1, which need at least one entry.
    if (_receiveSpotAnimations.empty())
        throw std::runtime_error("A fish needs an animation for being hit");
}

void SpotsReceiver::OnCreate()
{
    _defaultLocalPosition = GetNode()->LocalPosition();
    _defaultLocalRotation = GetNode()->LocalRotation();
    _defaultLocalScale = GetNode()->LocalScale();
    _rigidbody = GetNode()->Attached<Body>();
    _animator = GetNode()->Attached<SkeletonRenderer>();
    _collider->OnOverlapEntered.Add(this, &SpotsReceiver::OnOverlap);
}

void SpotsReceiver::Enabled(bool enabled)
{
    _collider->SetEnabled(enabled);
    if (!_rigidbody)
        return;
    if (enabled)
        _rigidbody->WakeUp();
    else
        _rigidbody->Sleep();
}

void SpotsReceiver::ResetReceiver()
{
    // A fish called back in the middle of swimming off or cleaning stops doing so.
    KillTweens(GetNode());
    KillTweens(this);
    _isRecovering = false;
    _isReceivedSpot = false;
    GetNode()->SetLocalPosition(_defaultLocalPosition);
    GetNode()->SetLocalRotation(_defaultLocalRotation);
    GetNode()->SetLocalScale(_defaultLocalScale);
    Enabled(true);
    _animator->Play(_idleAnimation, {.Track = 0, .Loop = true});
    _bubbles->Clear();
    _bubbles->Play();
    _bubbles->Emit(BubblesAtOnce);
}

void SpotsReceiver::OnOverlap(Collider* other)
{
    if (_isReceivedSpot)
        return;
    auto* spot = other->GetNode()->Attached<OilSpot>();
    if (!spot)
        return;
    // Stays set until RecoverFromOil ends or ResetReceiver runs, so a second drop touching a dirty
    // fish is ignored.
    _isReceivedSpot = true;
    ReceiveSpotReaction();
    OnSpotReceived.Raise(this, spot);
}

void SpotsReceiver::ReceiveSpotReaction()
{
    if (std::ranges::find(_receiveSpotAnimations, _animator->CurrentAnimation(0)) != _receiveSpotAnimations.end())
        return;
    const size_t last = _receiveSpotAnimations.size() - 1;
    // Only the last animation loops: of three, two play once and the third repeats, while a single
    // one loops from the start.
    _animator->Play(_receiveSpotAnimations.front(), {.Track = 0, .Loop = last == 0});
    for (size_t index = 1; index <= last; ++index)
        _animator->Queue(_receiveSpotAnimations[index], {.Track = 0, .Loop = index == last});
}

// The flags are cleared before the callback, which therefore finds the fish ready for another
// drop. ResetReceiver kills the delay, and then `onComplete` is not called.
void SpotsReceiver::RecoverFromOil(Action onComplete, bool enableOnEnd)
{
    Enabled(false);
    _isRecovering = true;
    _animator->Play(_restoreAfterSpotAnimation, {.Track = 0});
    _animator->Queue(_idleAnimation, {.Track = 0, .Loop = true});
    Delay(this, _animator->DurationOf(_restoreAfterSpotAnimation),
          [this, enableOnEnd, onComplete = std::move(onComplete)] {
              Enabled(enableOnEnd);
              _isRecovering = false;
              _isReceivedSpot = false;
              if (onComplete)
                  onComplete();
          });
}

void SpotsReceiver::Tap()
{
    // The tap animation isn't the idle one either, so quick taps don't restart it.
    if (_isRecovering || _animator->CurrentAnimation(0) != _idleAnimation)
        return;
    _animator->Play(_tapAnimation, {.Track = 0});
    _animator->Queue(_idleAnimation, {.Track = 0, .Loop = true});
}

void SpotsReceiversGroup::Reset() const
{
    for (SpotsReceiver* receiver : Receivers)
        receiver->ResetReceiver();
}

} // namespace standalone_games::oil_spots
