#pragma once

#include "content/cast/cat.h"
#include "content/cast/frog.h"
#include "content/woodland_birds/frog/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"

namespace content::frog {

using namespace minigame;

struct ItemsGameData {
    /// The last of the cold things: it croaks and hops away.
    SkeletonRenderer* Frog = nullptr;
};

/// One request: something warm, or something cold.
struct ItemsGameStep {
    /// Shared by all the steps of one kind, so that what has gone is gone for the later ones too.
    std::vector<Node*>* CorrectItems = nullptr;
    AudioNames TaskSound{};
    AudioNames CompleteSound{};
};

/// The mother asks in turn for something warm and something cold, three times each. Each right thing leaves in its
/// own way: the sun swells away, the iron shakes and shrinks, the cat walks off, the snowman wobbles and fades, the
/// ice cream melts, and the frog croaks and hops away.
class ItemsGame : public SteppedMiniGame<ItemsGameData, ItemsGameStep> {
private:
    static constexpr float TaskAgainAfterSeconds = 7;
    static constexpr float FingerAfterSeconds = 9;
    static constexpr int FingerAfterMisses = 8;
    static constexpr float HopAway = 10;
    static constexpr float CatWalkAway = 10;
    static constexpr float CatSpeed = 3;

    void OnInitialize() override;
    void OnStartScenario() override;
    /// The idle time counts while the things leave, too.
    bool IdleClockRuns() const override { return true; }
    void GameOver() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    void OnFingerDown(const FingerHit& hit);
    Routine RightDecision(Node* item);
    void WrongDecision(Node* item);
    void ResetHelpers();
    void ShowFinger();

    Routine FrogAction();
    Routine CatAction();
    Routine SunAction();
    Routine SnowmanAction();
    Routine IronAction();
    Routine IceCreamAction();

    SpriteRenderer* _snowman = nullptr;
    SpriteRenderer* _sun = nullptr;
    SpriteRenderer* _iron = nullptr;
    SpriteRenderer* _iceCream = nullptr;
    SkeletonRenderer* _cat = nullptr;
    ParticleSystem* _iceCreamDrops = nullptr;

    std::map<Node*, std::function<Routine()>> _objectDisappearActions;
    std::vector<Node*> _warmItems;
    std::vector<Node*> _coldItems;
    Vec3 _catWalkTarget{0};
    bool _isEnding = false;
    Subscription _fingerDown = Subscription::None;

    FIELDS(SteppedMiniGame, Required(_snowman), Required(_sun), Required(_iron), Required(_iceCream), Required(_cat),
           Required(_iceCreamDrops))
};

} // namespace content::frog
