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
}

void ArrowHelper::Hide()
{
    KillTweens(_spriteRenderer);
    CompleteTweens(GetNode());
    lanes::FadeArrowOut(_spriteRenderer);
}

void ArrowHelper::HighlightArrow()
{
    CompleteTweens(_spriteRenderer);
    lanes::PulseArrow(this, _highlightPower);
}

REGISTER_TYPE(ArrowHelper);

} // namespace templates
