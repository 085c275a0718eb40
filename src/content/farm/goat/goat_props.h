#pragma once

#include "content/farm/goat/audio_names.h"
#include "engine/skeleton/skeleton_renderer.h"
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
    void AssignAnimationAndShow(HayForHiddingData data, Callback onUp);
    void MoveUpHay(Callback onUp);
    void MoveDownHay(Callback onDown, bool disableCharacter);

private:
    void ShowCharacter(bool shown) const;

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
    void Hide();

private:
    FIELDS(Component)
};

} // namespace content::goat
