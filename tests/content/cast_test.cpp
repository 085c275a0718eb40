#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/dog.h"
#include "content/cast/donkey.h"
#include "content/cast/frog.h"
#include "content/cast/goat.h"
#include "content/cast/horse.h"
#include "content/cast/ladybug.h"
#include "content/cast/mouse.h"
#include "content/cast/pig.h"
#include "content/cast/snail.h"
#include "engine/skeleton/rig.h"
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
    ExpectAllIn<content::AnimationGoat>("characters/goat");
    ExpectAllIn<content::AnimationGoatling>("characters/goatling");
    ExpectAllIn<content::AnimationDonkey>("characters/donkey");
}

} // namespace cast_test
