/*
 * Starts the tooth-brushing game with an empty list of teeth and checks that it still ends, and
 * ends once. The scene is written inline, so the test sets every reference that the game's
 * components get.
 */
#include "content/savanna/crocodile/clean_crocodiles_teeth.h"
#include "support/engine_test.h"

namespace crocodile_teeth_test {

using namespace engine;
using namespace content::crocodile;

// Everything else is wired as for real brushing, with brush, particles and spotlight; only
// teethToClean is empty.
class ToothlessCrocodile : public tests::EngineTest {
protected:
    ToothlessCrocodile()
    {
        MountBundles();
        LoadScene(R"({
            Stage: {prefab: prefabs/stage},
            Head: {rig: episodes/crocodile/head, animation: Sit_Open_mouth,
                   content::crocodile::CleanedTeethCrocodile: {usedToothpaste: Used, animator: Head, teethToClean: []}},
            Used: {ParticleSystem: {sprites: [effects/particles/ring], burst: 4}},
            Brush: {sprite: episodes/crocodile/art/brush, at: [8, 0], HitBox2D: {size: [1, 1]}, toolkit::DraggableSpriteObject: ,
                    content::crocodile::Toothbrush: {hiddenPoint: Away, shownPoint: Here, head: Brush/Bristles,
                                                     toothpasteParticle: Brush/Bristles, draggableComponent: Brush},
                    children: {Bristles: {ParticleSystem: {sprites: [effects/particles/ring]}}}},
            Away: [8, 0],
            Here: [3, 0],
            Spotlight: {prefab: prefabs/spotlight},
            Teeth: {content::crocodile::CleanCrocodilesTeeth: {crocodile: Head, toothbrush: Brush, tutorialEffect: Spotlight}}})");
    }
};

TEST_F(ToothlessCrocodile, HasNothingToTeachOrBrushAndSoTheGameEnds)
{
    // Counts the calls instead of setting a flag, so that a second end shows. The callback holds
    // it by reference, so it must outlive all the running below.
    int ends = 0;
    auto* game = FindComponent<CleanCrocodilesTeeth>();
    game->Initialize({}, minigame::IMiniGameData{})->StartScenario([&ends] { ++ends; });
    EXPECT_TRUE(RunUntil([&ends] { return ends > 0; }, 30));
    // Leaves time for a late second end before the count is checked.
    RunFor(3);
    EXPECT_EQ(ends, 1);
}

} // namespace crocodile_teeth_test
