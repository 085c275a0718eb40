#pragma once

#include "content/cast/cat.h"
#include "content/cast/dog.h"
#include "content/cast/mouse.h"
#include "content/farm/mouse/audio_names.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::mouse {

using namespace minigame;

/// Reacts only from its resting animation, so that a tap breaks off neither a line nor an earlier reaction.
class FromTransitionOnlyClick : public AnimatedObjectClick {
public:
    void OnClick(Entity* sender, const ClickArgs& args) override
    {
        if (SkeletonComponent()->CurrentAnimation() == TransitionKey().Text())
            AnimatedObjectClick::OnClick(sender, args);
    }
};

/// What the story hands to each of its games.
struct MouseGameData {
    SkeletonRenderer* MouseAnimation = nullptr;
    SkeletonRenderer* DogAnimation = nullptr;
    SkeletonRenderer* CatAnimation = nullptr;
    SkeletonRenderer* TumoAnimation = nullptr;
};

/// What the episode's games share: the four friends stand by, talk, and answer taps.
class MouseGame : public MiniGame<MouseGameData, HintedGame> {
protected:
    static constexpr float FingerLingerSeconds = 1;

    /// The cat, Tumo and the dog.
    void ShakeHeads() const
    {
        PlayAnimationOnce(Data.CatAnimation, AnimationCat::No, AnimationCat::Idle);
        PlayAnimationOnce(Data.TumoAnimation, AnimationTumo::No, AnimationTumo::Idle);
        PlayAnimationOnce(Data.DogAnimation, AnimationDog::No, AnimationDog::Idle);
    }
};

REGISTER_TYPE(FromTransitionOnlyClick);

} // namespace content::mouse
