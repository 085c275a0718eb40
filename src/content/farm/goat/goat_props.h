#pragma once

#include "content/farm/goat/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"
#include "scenario/companion/tap_reactions.h"
#include "toolkit/button_behaviours.h"

namespace content::goat {

using namespace engine;

/// Who hides under a heap of hay, and what they say when found.
struct HayForHiddingData {
    SkeletonRenderer* Character = nullptr;
    Name AnimationIdle;
    Name AnimationTalk;
    AudioNames Audio{};
};

/// A heap of hay that lifts to show the animal under it, and comes down over it again.
class HayForHidding : public Component {
public:
    using Callback = std::function<void(HayForHidding&)>;

    /// The hay itself, which moves and swells.
    Node* View() const { return _hay; }
    const std::optional<HayForHiddingData>& Data() const { return _data; }
    /// Once an animal has been put here it stays.
    bool IsBusy() const { return _data.has_value(); }

    /// Puts the animal under the hay, out of sight, and lifts the hay.
    void AssignAnimationAndShow(HayForHiddingData data, Callback onUp)
    {
        _data = std::move(data);
        _data->Character->GetNode()->SetPosition(_animalPosition->Position());
        ShowCharacter(false);
        MoveUpHay(std::move(onUp));
    }

    void MoveUpHay(Callback onUp)
    {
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

    void MoveDownHay(Callback onDown, bool disableCharacter)
    {
        KillTweens(_hay);
        TweenMove(_hay, Vec2(_downHayPosition->Position()), LiftSeconds)
            .SetEase(Ease::OutQuad)
            .OnComplete([this, onDown = std::move(onDown)] {
                if (onDown)
                    onDown(*this);
            });
        TweenScale(_hay, SwellScale, LowerSwellSeconds);
        Delay(this, LowerSwellSeconds, [this, disableCharacter] {
            if (disableCharacter)
                ShowCharacter(false);
            TweenScale(_hay, 1.0f, LowerSettleSeconds);
        }).Unscaled();
    }

private:
    static constexpr float SwellScale = 1.3f;
    static constexpr float LiftSeconds = 1;
    static constexpr float LiftSwellSeconds = 0.5f;
    static constexpr float LiftSettleDelay = 0.6f;
    static constexpr float LiftSettleSeconds = 0.4f;
    /// The animal comes into view while the hay rises.
    static constexpr float ShowDelay = 0.4f;
    static constexpr float LowerSwellSeconds = 0.8f;
    static constexpr float LowerSettleSeconds = 0.5f;

    void ShowCharacter(bool shown) const
    {
        if (_data)
            _data->Character->GetNode()->SetActive(shown);
    }

    Node* _animalPosition = nullptr;
    Node* _hay = nullptr;
    Node* _downHayPosition = nullptr;
    Node* _topHayPosition = nullptr;
    std::optional<HayForHiddingData> _data;

    FIELDS(Component, Required(_animalPosition), Required(_hay), Required(_downHayPosition), Required(_topHayPosition))
};

/// The apple basket, which squashes and stretches when tapped.
class Basket : public toolkit::SquashOnTap {};

/// An apple thrown from the basket.
class Apple : public Component {
public:
    /// Fades out, and is gone.
    void Hide()
    {
        TweenFade(Attached<SpriteRenderer>(), 0, FadeSeconds).OnComplete([this] { Destroy(GetNode()); });
    }

private:
    static constexpr float FadeSeconds = 0.5f;

    FIELDS(Component)
};

REGISTER_TYPE(HayForHidding);
REGISTER_TYPE(Basket);
REGISTER_TYPE(Apple);

} // namespace content::goat
