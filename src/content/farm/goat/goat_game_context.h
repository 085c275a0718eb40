#pragma once

#include "content/farm/goat/find_goat_game.h"
#include "content/farm/goat/fit_goatlings_game.h"
#include "content/farm/goat/jump_on_the_cow_game.h"
#include "minigame/story/base_context.h"
#include "scenario/companion/slot_setters.h"

namespace content::goat {

struct GoatGamePointsContext {
    /// Where the kids land on the cow.
    Node* PointToJump = nullptr;
    Node* FinalPointForWhiteGoatling = nullptr;
    Node* FinalPointForBlackGoatling = nullptr;

    RECORD_FIELDS(Required(PointToJump), Required(FinalPointForWhiteGoatling), Required(FinalPointForBlackGoatling))
};

struct GoatGameContext : BaseContext {
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Goat = nullptr;
    SkeletonRenderer* BlackGoatling = nullptr;
    SkeletonRenderer* WhiteGoatling = nullptr;
    goat::FindGoatGame* FindGoatGame = nullptr;
    goat::JumpOnTheCowGame* JumpOnTheCowGame = nullptr;
    goat::FitGoatlingsGame* FitGoatlingsGame = nullptr;
    scenario::ShadowAttachmen* GoatShadow = nullptr;
    GoatGamePointsContext PointsContext;
    GoatGameAudio GameAudio;

    FIELDS(BaseContext, Required(Tumo), Required(Goat), Required(BlackGoatling), Required(WhiteGoatling),
           Required(FindGoatGame), Required(JumpOnTheCowGame), Required(FitGoatlingsGame), Required(GoatShadow),
           PointsContext, GameAudio)
};

} // namespace content::goat
