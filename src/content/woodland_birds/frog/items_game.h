#pragma once

#include "content/cast/cat.h"
#include "content/cast/frog.h"
#include "content/woodland_birds/frog/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "templates/asking/asking_game.h"

namespace content::frog {

using namespace minigame;

struct ItemsGameData {
    /// The last of the cold things: it croaks and hops away.
    SkeletonRenderer* Frog = nullptr;
};

/// Something warm or something cold, by any of the things of that kind not gone yet.
using ItemsGameStep = templates::AskingStep;

/// The mother asks in turn for something warm and something cold, three times each. Each right thing leaves in its
/// own way: the sun swells away, the iron shakes and shrinks, the cat walks off, the snowman wobbles and fades, the
/// ice cream melts, and the frog croaks and hops away.
class ItemsGame : public templates::AskingGame<ItemsGameData> {
private:
    static constexpr float HopAway = 10;
    static constexpr float CatWalkAway = 10;
    static constexpr float CatSpeed = 3;

    void OnInitialize() override;
    Routine Answering(ItemsGameStep step) override;
    /// A wrong thing also takes the finger and the task away.
    void Refuse(const FingerHit& hit, Node* tapped) override;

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
    Vec3 _catWalkTarget{0};

    FIELDS(AskingGame, Required(_snowman), Required(_sun), Required(_iron), Required(_iceCream), Required(_cat),
           Required(_iceCreamDrops))
};

} // namespace content::frog
