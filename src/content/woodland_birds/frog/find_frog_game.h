#pragma once

#include "content/cast/frog.h"
#include "content/woodland_birds/frog/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"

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
class FindFrogGame : public MiniGame<FindFrogGameData> {
public:
    void CheckFields() const override;

private:
    static constexpr float TaskAgainAfterSeconds = 7;
    static constexpr float FingerAfterSeconds = 9;
    static constexpr int FingerAfterMisses = 8;
    /// Every third find, from the first, is praised.
    static constexpr int PraiseEvery = 3;
    static constexpr float BushFadeSeconds = 1;
    static constexpr float EndAtLeastSeconds = 3;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    void OnFingerDown(const FingerHit& hit);
    HiddenFrog* GetData(const Node* frogTransform);
    Routine RightDecision(HiddenFrog& data);
    void ResetHelpers();
    void ShowFinger();
    Routine End();
    Routine FrogJump(SkeletonRenderer* frog, Node* targetPoint);
    int FoundCount() const;

    std::vector<HiddenFrog> _frogsData;
    /// The i-th is said when i frogs were found before.
    std::vector<AudioClip*> _countSounds;

    bool _isEnding = false;
    Subscription _fingerDown = Subscription::None;

    FIELDS(MiniGame, Required(_frogsData), Required(_countSounds))
};

} // namespace content::frog
