#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/dog.h"
#include "content/cast/frog.h"
#include "content/cast/horse.h"
#include "content/cast/ladybug.h"
#include "content/cast/mouse.h"
#include "content/cast/pig.h"
#include "content/cast/snail.h"
#include "engine/collision/collision.h"
#include "engine/skeleton/rig.h"
#include "scenario/companion/tap_reactions.h"
#include "support/engine_test.h"

namespace cast_test {

using namespace engine;

class CastTest : public tests::EngineTest {
protected:
    CastTest() { MountBundles(); }

    template <NamedEnum Animation>
    static void ExpectAllIn(std::string_view rig)
    {
        for (const Animation animation : ValuesOf<Animation>())
            EXPECT_TRUE(Assets::Load<Rig>(rig)->HasAnimation(animation)) << rig << " lacks " << NameOf(animation);
    }
};

TEST_F(CastTest, EveryAnimationThatCodeCanNameIsInItsRig)
{
    ExpectAllIn<content::AnimationCat>("characters/cat");
    ExpectAllIn<content::AnimationPigPink>("characters/pig");
    ExpectAllIn<content::AnimationPiglets>("characters/piglet");
    ExpectAllIn<content::AnimationHorse>("characters/horse");
    ExpectAllIn<content::AnimationMouse>("characters/mouse");
    ExpectAllIn<content::AnimationMousekin>("characters/mousekin");
    ExpectAllIn<content::AnimationCow>("characters/cow");
    ExpectAllIn<content::AnimationCow>("characters/calf");
    ExpectAllIn<content::AnimationDog>("characters/dog");
    ExpectAllIn<content::AnimationDogBig>("characters/dog_big");
    ExpectAllIn<content::AnimationDogSmall>("characters/dog_small");
    ExpectAllIn<content::AnimationSnail>("characters/snail");
    ExpectAllIn<content::AnimationLadybug>("characters/ladybug");
    ExpectAllIn<content::AnimationFrog>("characters/frog");
}

TEST_F(CastTest, ACastPrefabIsPlacedInALineAndAnswersWithAnimationsOfItsOwnRig)
{
    for (const std::string animal : {"cat", "cow", "dog", "mouse"}) {
        SCOPED_TRACE(animal);
        LoadScene(fmt::format("{{Animal: {{prefab: prefabs/cast/{}, at: [1, 2], scale: 0.5}}}}", animal));
        const Node* node = FindNode("Animal");
        const auto* skeleton = node->Attached<SkeletonRenderer>();
        ASSERT_TRUE(skeleton);
        EXPECT_EQ(Vec2(node->Position()), Vec2(1, 2));
        EXPECT_TRUE(node->Attached<Collider>());
        const Rig* rig = skeleton->GetRig();
        const auto* click = node->Attached<scenario::AnimatedObjectClick>();
        ASSERT_TRUE(click);
        EXPECT_TRUE(rig->HasAnimation(click->ReactionKey())) << click->ReactionKey().Text();
        int reactions = 0;
        for (const auto* reaction : node->AllAttached<scenario::Reaction>()) {
            EXPECT_TRUE(rig->HasAnimation(reaction->ReactionKey())) << reaction->ReactionKey().Text();
            ++reactions;
        }
        EXPECT_EQ(reactions, 2);
    }
}

} // namespace cast_test
