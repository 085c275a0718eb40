/*
 * Lifts hay off an animal, lowers it again, and fades apples away. AssignAnimationAndShow puts the
 * animal in place, hides it and starts the lift, which shows it partway up; MoveDownHay can hide
 * it again near the bottom. Both moves call back when the hay arrives.
 */
#include "content/farm/goat/goat_props.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace content::goat {
namespace {

constexpr float SwellScale = 1.3f;
constexpr float LiftSeconds = 1;
constexpr float LiftSwellSeconds = 0.5f;
// Swelling ends at 0.5 seconds and settling runs from 0.6 to 1, finishing together with the lift.
constexpr float LiftSettleDelay = 0.6f;
constexpr float LiftSettleSeconds = 0.4f;
/// The animal comes into view while the hay rises.
constexpr float ShowDelay = 0.4f;
constexpr float LowerSwellSeconds = 0.8f;
constexpr float LowerSettleSeconds = 0.5f;
constexpr float AppleFadeSeconds = 0.5f;

} // namespace

REGISTER_TYPE(HayForHidding);
REGISTER_TYPE(Basket);
REGISTER_TYPE(Apple);

void HayForHidding::AssignAnimationAndShow(HayForHiddingData data, Callback onUp)
{
    _data = std::move(data);
    _data->Character->GetNode()->SetPosition(_animalPosition->Position());
    ShowCharacter(false);
    MoveUpHay(std::move(onUp));
}

void HayForHidding::MoveUpHay(Callback onUp)
{
    // Ends tweens left from an earlier move, which would otherwise pull the hay another way.
    KillTweens(_hay);
    TweenScale(_hay, SwellScale, LiftSwellSeconds);
    TweenMove(_hay, Vec2(_topHayPosition->Position()), LiftSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete([this, onUp = std::move(onUp)] {
            if (onUp)
                onUp(*this);
        });
    TweenScale(_hay, 1.0f, LiftSettleSeconds).SetDelay(LiftSettleDelay);
    Delay(this, ShowDelay, [this] { ShowCharacter(true); }).Unscaled();
}

void HayForHidding::MoveDownHay(Callback onDown, bool disableCharacter)
{
    KillTweens(_hay);
    TweenMove(_hay, Vec2(_downHayPosition->Position()), LiftSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([this, onDown = std::move(onDown)] {
            if (onDown)
                onDown(*this);
        });
    TweenScale(_hay, SwellScale, LowerSwellSeconds);
    // The animal is hidden at 0.8 of the 1 second move, when the hay is nearly down. Settling then
    // lasts until 1.3, so onDown comes before the hay is back to its normal size.
    Delay(this, LowerSwellSeconds, [this, disableCharacter] {
        if (disableCharacter)
            ShowCharacter(false);
        TweenScale(_hay, 1.0f, LowerSettleSeconds);
    }).Unscaled();
}

void HayForHidding::ShowCharacter(bool shown) const
{
    if (_data)
        _data->Character->GetNode()->SetActive(shown);
}

void Apple::Hide()
{
    TweenFade(Attached<SpriteRenderer>(), 0, AppleFadeSeconds).OnComplete([this] { Destroy(GetNode()); });
}

} // namespace content::goat
