#pragma once

#include "content/cast/cat.h"
#include "content/cast/dog.h"
#include "content/cast/mouse.h"
#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::mouse {

using namespace minigame;

ENUM(AudioNames, MOTHER_PHRASES, MOTHER_12, MOTHER_25, MOUSE_01, MOUSE_14, MOUSE_17, MOUSE_18, MOUSE_21, MOUSE_22,
     CAT_03, CAT_04, CAT_05, CAT_06, CAT_07, CAT_08, CAT_09, CAT_10, CAT_11, CAT_13, CAT_17, CAT_18, CAT_23, DOG_15,
     DOG_16, DOG_17, DOG_18, DOG_24, KID_02, KID_17, KID_18, MOTHER_19, MOUSE_20, CAT_26, CAT_27, CAT_28, DOG_26,
     DOG_27, DOG_28, MOUSE_26, MOUSE_27, MOUSE_28, FINAL_29, Walk, MouseRun, Eat, DogBark, Meow, Squeak);

using MouseGameAudio = AudioList<AudioNames>;

/// What the story hands to each of its games.
struct MouseGameData {
    SkeletonRenderer* MouseAnimation = nullptr;
    SkeletonRenderer* DogAnimation = nullptr;
    SkeletonRenderer* CatAnimation = nullptr;
    SkeletonRenderer* TumoAnimation = nullptr;
};

/// What the episode's games share: the four friends stand by, talk, and answer taps.
class MouseGame : public MiniGame<MouseGameData> {
protected:
    static constexpr float FingerLingerSeconds = 1;

    /// The cat, Tumo and the dog.
    void ShakeHeads() const;
    /// Lets a character that was hit answer in its own way.
    void PlayTapReaction(const Hit& hit);
};

} // namespace content::mouse
