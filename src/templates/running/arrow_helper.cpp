#include "templates/running/arrow_helper.h"

#include "engine/tween/tweens.h"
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
}

void ArrowHelper::Hide()
{
    _isShown = false;
    KillTweens(_spriteRenderer);
    CompleteTweens(GetNode());
    lanes::FadeArrowOut(_spriteRenderer);
}

void ArrowHelper::HighlightArrow()
{
    CompleteTweens(_spriteRenderer);
    lanes::PulseArrow(this, _highlightPower);
}

bool ArrowHelper::Covers(Vec2 point) const
{
    return _isShown && _spriteRenderer->Bounds().Contains(point);
}

Vec2 ArrowHelper::Middle() const
{
    return _spriteRenderer->Bounds().Center();
}

REGISTER_TYPE(ArrowHelper);

} // namespace templates
