#pragma once

#include "content/farm/goat/find_goat_game.h"
#include "content/farm/goat/fit_goatlings_game.h"
#include "content/farm/goat/jump_on_the_cow_game.h"
#include "minigame/story/base_context.h"
#include "scenario/companion/slot_setters.h"

namespace content::goat {

/// The episode's clip item: a line that is some other clip than the script's.
using MouseAudioItem = scenario::AudioItem;

struct GoatGamePointsContext {
    /// Where the kids land on the cow.
    Node* PointToJump = nullptr;
    Node* FinalPointForWhiteGoatling = nullptr;
    Node* FinalPointForBlackGoatling = nullptr;

    RECORD_FIELDS(Required(PointToJump), Required(FinalPointForWhiteGoatling), Required(FinalPointForBlackGoatling))
};

struct GoatGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Goat), (SkeletonRenderer*, BlackGoatling),
            (SkeletonRenderer*, WhiteGoatling), (goat::FindGoatGame*, FindGoatGame),
            (goat::JumpOnTheCowGame*, JumpOnTheCowGame), (goat::FitGoatlingsGame*, FitGoatlingsGame),
            (scenario::ShadowAttachmen*, GoatShadow), (GoatGamePointsContext, PointsContext),
            (GoatGameAudio, GameAudio))
};

} // namespace content::goat
