#pragma once

#include "content/farm/goat/audio_names.h"
#include "minigame/mini_game.h"

namespace content::goat {

using namespace minigame;

struct JumpOnTheCowGameData {
    SkeletonRenderer* Goat = nullptr;
    std::vector<SkeletonRenderer*> Goatlings;
    /// Where the kids land on the cow.
    Node* PointToJump = nullptr;
    /// Each kid's home, in the order of `Goatlings`.
    std::vector<Node*> GoatlingPoints;
};

/// Each tap on the cow sends the next kid up onto her back, where it cheers, and home again. Four jumps end the game.
class JumpOnTheCowGame : public MiniGame<JumpOnTheCowGameData> {
    /// On the cow, and at home, farther away.
    static constexpr float DefaultGoatlingScale = 0.9f;
    static constexpr float FarGoatlingScale = 0.72f;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    Routine ProcessJump();
    void OnJumpCompleted();
    void ObjectFingerHelp();

    int _jumpsCount = 4;
    Node* _cow = nullptr;
    Node* _helpFingerPosition = nullptr;
    bool _isLockInput = false;
    size_t _currentGoatlingId = 0;
    scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs _click =
        scenario::AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent();

    FIELDS(MiniGameBase, _jumpsCount, Required(_cow), Required(_helpFingerPosition))
};

} // namespace content::goat
