/*
 * Puts an arrow above or below an anchor node, fades it in and out, pulses it on request and tells
 * whether a point touches it. `_isShown` and the collider are switched together, at the start of a
 * fade out, so an arrow that is still fading away takes no touch.
 */
#include "templates/running/arrow_helper.h"

#include "engine/tween/tweens.h"
#include "minigame/base_input.h"
#include "templates/running/lanes.h"

namespace templates {

void ArrowHelper::Show(const Node* anchor, float direction)
{
    const bool isUp = direction > 0;
    GetNode()->SetLocalScale(anchor->WorldScale());
    GetNode()->SetPosition(anchor->Position() + Vec3(0, isUp ? _topDirectionOffset : _bottomDirectionOffset, 0));
    _spriteRenderer->SetFlipY(!isUp);
    _spriteRenderer->SetSortingOrder(isUp ? _topDirectionOrder : _bottomDirectionOrder);
    _spriteRenderer->SetSortingLayer(isUp ? _topDirectionLayer : _bottomDirectionLayer);
    lanes::FadeArrowIn(_spriteRenderer);
    _isShown = true;
    SetTouchable(true);
}

void ArrowHelper::Hide()
{
    _isShown = false;
    SetTouchable(false);
    // A fade in still running is dropped where it stands, so that the fade out starts from the
    // present alpha. A pulse is completed instead, so that the arrow is not left enlarged.
    KillTweens(_spriteRenderer);
    CompleteTweens(GetNode());
    lanes::FadeArrowOut(_spriteRenderer);
}

void ArrowHelper::HighlightArrow()
{
    CompleteTweens(_spriteRenderer);
    lanes::PulseArrow(this, _highlightPower);
}

void ArrowHelper::SetTouchable(bool touchable) const
{
    // Its collider takes no touch while it is put away, so that a tap there goes to what lies under it.
    if (auto* collider = GetNode()->Attached<Collider>())
        collider->SetEnabled(touchable);
}

bool ArrowHelper::Covers(Vec2 point) const
{
    return _isShown && minigame::IsTouched(*GetNode(), point);
}

Vec2 ArrowHelper::Middle() const
{
    return _spriteRenderer->Bounds().Center();
}

REGISTER_TYPE(ArrowHelper);

} // namespace templates
