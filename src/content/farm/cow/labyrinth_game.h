#pragma once

#include "content/farm/cow/audio_names.h"
#include "engine/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::cow {

using namespace minigame;

/// The animations of the cow as she is seen from above.
ENUM(CowAnimation, Idle, Idle_Moo, Tap, Walk);

/// The barn at the end of the way. A tap rattles its lock, until that has been opened.
class BarnClick : public Component, public IClickedObject {
public:
    void OnClick(Entity*, const ClickArgs& = {}) override { _animator->SetTrigger("Tap"); }
    void LockOpen();

private:
    Animator* _animator = nullptr;

    FIELDS(Component, Required(_animator))
};

/// Marks the collider by which the cow is led.
class CowTopClick : public Component, public IClickedObject {
public:
    void OnClick(Entity*, const ClickArgs& = {}) override {}
};

struct LabyrinthGameData {
    /// Units a second.
    float Speed = 0;
};

/// The child presses on the cow and drags ahead of her. She keeps to her way by herself, so she cannot get lost.
class LabyrinthGame : public MiniGame<LabyrinthGameData> {
    void OnStartScenario() override { _nextPoint = 0; }
    void OnFrame() override;
    void GameOver() override;

    void Press();
    void Release();
    void Lead();
    void Stand();
    bool IsAhead(Vec2 finger) const;
    void CheckNext();
    void WalkTowards(Vec3 point);
    void MissClick();

    /// Null when that animation is playing already.
    Playback* CowAnimator(CowAnimation animation, bool isLoop);
    void CowTapAnim();

    /// Drawn facing right, with a 3D collider.
    SkeletonRenderer* _cow = nullptr;
    /// In walking order. She cannot turn by a right angle or more from one to the next.
    std::vector<SpriteRenderer*> _wayPoints;
    Finger* _finger = nullptr;
    BarnClick* _barnClick = nullptr;

    PlaySoundScenario* _playSoundScenario = nullptr;
    /// An index into `_wayPoints`.
    size_t _nextPoint = 0;
    IClickedObject* _cowClicked = nullptr;
    int _missClickCount = 0;
    float _tapTime = 0;
    /// Whether she has walked during this press.
    bool _isMove = false;

    FIELDS(MiniGameBase, Required(_cow), Required(_wayPoints), Required(_finger), Required(_barnClick))
};

} // namespace content::cow
