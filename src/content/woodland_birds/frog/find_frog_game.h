#pragma once

#include "content/cast/frog.h"
#include "content/woodland_birds/frog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/tap_game.h"

namespace content::frog {

using namespace minigame;

struct FindFrogGameData {};

/// A frog hidden behind its bush.
struct HiddenFrog {
    /// Found by its own 2D collider.
    SkeletonRenderer* Frog = nullptr;
    SpriteRenderer* Bush = nullptr;
    /// Where it hops to once all are found.
    Node* FinalFrogPoint = nullptr;
    bool IsFound = false;

    RECORD_FIELDS(Required(Frog), Required(Bush), Required(FinalFrogPoint))
};

/// Frogs hide behind bushes. A tapped frog's bush fades away, the frog croaks and the mother counts it; when all are
/// found they hop out together.
class FindFrogGame : public MiniGame<FindFrogGameData, TapGame> {
public:
    void CheckFields() const override;

private:
    /// Every third find, from the first, is praised.
    static constexpr int PraiseEvery = 3;
    static constexpr float BushFadeSeconds = 1;
    static constexpr float EndAtLeastSeconds = 3;

    void OnTap(const FingerHit& hit) override;
    void FingerHelp() override;
    Routine RightDecision(HiddenFrog& data);
    Routine HopOut();

    std::vector<HiddenFrog> _frogsData;
    /// The i-th is said when i frogs were found before.
    std::vector<AudioClip*> _countSounds;

    FIELDS(MiniGame, Required(_frogsData), Required(_countSounds))
};

} // namespace content::frog
