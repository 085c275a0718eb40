/*
 * Moves, shakes, fades and reorders a thing around a saved place, scale and set of sorting orders.
 * Initialize picks the renderers that the order methods work on, and SaveDefaultData records what
 * ResetObject and ReturnToStartPosition go back to, so both have to run before those. Shakes and
 * punches share one tween and the IsScaling flag, so that one ends before the next begins.
 */
#include "toolkit/draggable/draggable_object.h"

#include "engine/tween/tweens.h"
#include "toolkit/sorting_orders.h"

namespace toolkit {

void DraggableObject::SaveDefaultData()
{
    _startPosition = GetNode()->Position();
    _startLocalScale = GetNode()->LocalScale();
    SaveOrders();
}

void DraggableObject::ResetObject()
{
    GetNode()->SetLocalScale(_startLocalScale);
    GetNode()->SetPosition(_startPosition);
    RestoreOrders();
}

void DraggableObject::SaveOrders()
{
    _defaultOrders.clear();
    for (const Renderer* piece : _pieces)
        _defaultOrders.push_back(piece->SortingOrder());
}

void DraggableObject::RestoreOrders()
{
    // Orders and pieces are matched by index, so the pieces must still be the ones that were
    // saved, in the same sequence. Before a first save this does nothing.
    for (size_t i = 0; i < _defaultOrders.size(); ++i)
        _pieces[i]->SetSortingOrder(_defaultOrders[i]);
}

void DraggableObject::ReturnToStartPosition(Action onComplete, float movingSpeed)
{
    SetInteractive(false);
    // From 10 units away at a speed of 20, the way back takes 0.5 seconds. A speed of 0 or less
    // gives a duration of 0 instead of a division by it.
    const float duration = movingSpeed > 0 ? glm::distance(_startPosition, GetNode()->Position()) / movingSpeed : 0;
    TweenMove(this, _startPosition, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            // The tween brings back the place alone; scale and orders follow here. The callback
            // comes last, so it may switch interaction off again.
            ResetObject();
            SetInteractive(true);
            if (onComplete)
                onComplete();
        });
}

bool DraggableObject::HasLeftStartPosition() const
{
    // Far along a scene, being put back under a scaled parent is not exact.
    constexpr float rounding = 1e-3f;
    return glm::distance(GetNode()->Position(), _startPosition) > rounding;
}

void DraggableObject::ShakeAndReturn(float duration, float value, Action onReturned)
{
    constexpr float returnSpeed = 20;
    // The end of the shake makes the thing interactive just before it calls back, and the return
    // then switches that off again until arrival.
    ShakeScale(duration, value,
               [this, onReturned = std::move(onReturned)] { ReturnToStartPosition(onReturned, returnSpeed); },
               {.BlockInteractive = true, .ForcePlay = true});
}

void DraggableObject::SetSortingOrder(int orderToSet)
{
    // With pieces at 5 and 7, asking for 10 shifts both by 5, to 10 and 12. Going through the
    // virtual ChangeOrder lets a variant take its masks along.
    if (!_pieces.empty())
        ChangeOrder(orderToSet - _pieces.front()->SortingOrder());
}

void DraggableObject::ChangeOrder(int valueToChange)
{
    ShiftSortingOrders(_pieces, valueToChange);
}

void DraggableObject::SetSortingLayer(SortingLayer layerToSet)
{
    for (Renderer* piece : _pieces)
        piece->SetSortingLayer(layerToSet);
}

void DraggableObject::SetAttachment(Node* objectToAttach, bool resetLocalPosition)
{
    GetNode()->SetParent(objectToAttach);
    if (resetLocalPosition)
        GetNode()->SetLocalPosition(Vec3(0));
}

void DraggableObject::SetVisibility(bool visibilityState, float duration, Action onComplete, bool deactivateOnEnd)
{
    const bool fades = CanFade();
    // A node that fades in is switched on first, to be seen while it does; one that fades out
    // stays active for now.
    if (visibilityState || !fades)
        GetNode()->SetActive(visibilityState);
    if (fades)
        Fade(visibilityState ? 1 : 0, duration);

    const bool deactivates = fades && !visibilityState && deactivateOnEnd;
    const auto finish = [this, onComplete = std::move(onComplete), deactivates] {
        if (onComplete)
            onComplete();
        // After the callback, which thus still runs before this switches the node off.
        if (deactivates)
            GetNode()->SetActive(false);
    };
    if (fades && duration > 0)
        Delay(this, duration, finish);
    else
        finish();
}

void DraggableObject::ShakeScale(float duration, float value, Action onComplete, ShakeFlags flags)
{
    if (IsScaling && !flags.ForcePlay)
        return;
    // First, as the end of the old one gives back what the new one takes.
    _scaleTween.Complete();
    if (flags.BlockInteractive)
        SetInteractive(false);
    IsScaling = true;

    _scaleTween =
        engine::ShakeScale(this, Vec3(value), duration).OnComplete([this, onComplete = std::move(onComplete), flags] {
            if (flags.BlockInteractive)
                SetInteractive(true);
            IsScaling = false;
            if (onComplete)
                onComplete();
        });
}

void DraggableObject::PunchScale(float value, float duration, Action onComplete, int vibrato)
{
    if (IsScaling)
        return;
    _scaleTween.Complete();
    IsScaling = true;

    // Relative to the present scale: at a scale of 2, a value of 0.1 gives a punch of 0.2.
    const Vec3 punch = GetNode()->LocalScale() * value;
    _scaleTween = engine::PunchScale(this, punch, duration, {.Vibrato = vibrato})
                      .OnComplete([this, onComplete = std::move(onComplete)] {
                          IsScaling = false;
                          if (onComplete)
                              onComplete();
                      });
}

void DraggableObject::CheckFields() const
{
    if (!GetCollider())
        throw std::invalid_argument("a draggable object needs a 2D collider on its node");
}

void DraggableSpriteObject::Initialize()
{
    _spRenderers = GetNode()->FindAllBelow<SpriteRenderer>(Inactive::Include);
    // Masks are found as sprites too. They go before the pieces are set, so that they are neither
    // faded nor reordered.
    std::erase_if(_spRenderers, [](const SpriteRenderer* sprite) { return dynamic_cast<const SpriteMask*>(sprite); });
    SetPieces(_spRenderers);
}

void DraggableSpriteObject::Fade(float alpha, float duration)
{
    for (SpriteRenderer* sprite : _spRenderers) {
        if (duration > 0)
            TweenFade(sprite, alpha, duration);
        else
            sprite->SetAlpha(alpha);
    }
}

void UniversalDraggableObject::Initialize()
{
    SetPieces(GetNode()->FindAllBelow<Renderer>());
    _spriteMasks = GetNode()->FindAllBelow<SpriteMask>();
}

void UniversalDraggableObject::ChangeOrder(int valueToChange)
{
    DraggableObject::ChangeOrder(valueToChange);
    ShiftMasks(valueToChange);
}

void UniversalDraggableObject::SaveDefaultData()
{
    DraggableObject::SaveDefaultData();
    _maskShift = 0;
}

// The masks go back with the renderers, or these would drop out of their range.
void UniversalDraggableObject::ResetObject()
{
    DraggableObject::ResetObject();
    // The base class sets the orders directly, not through ChangeOrder. After shifts of 3 and 2
    // this moves the masks by -5, which also brings the sum back to 0, so a second reset leaves
    // them alone.
    ShiftMasks(-_maskShift);
}

void UniversalDraggableObject::ShiftMasks(int orders)
{
    _maskShift += orders;
    for (SpriteMask* mask : _spriteMasks)
        mask->ShiftRange(orders);
}

REGISTER_TYPE(DraggableSpriteObject);
REGISTER_TYPE(UniversalDraggableObject);

} // namespace toolkit
