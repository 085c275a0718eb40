#include "content/cast/cat.h"
#include "content/cast/cow.h"
#include "content/cast/dog.h"
#include "content/cast/frog.h"
#include "content/cast/hen.h"
#include "content/cast/horse.h"
#include "content/cast/ladybug.h"
#include "content/cast/mouse.h"
#include "content/cast/pig.h"
#include "content/cast/snail.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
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

    static void ExpectSkins(std::string_view rig, std::initializer_list<std::string_view> skins)
    {
        for (const std::string_view skin : skins)
            EXPECT_TRUE(Assets::Load<Rig>(rig)->HasSkin(skin)) << rig << " lacks the skin " << skin;
    }

    /// Where a bone is, in units from the feet, at a moment of an animation.
    static Vec2 At(SkeletonRenderer& figure, std::string_view animation, float time, std::string_view bone)
    {
        Playback& playback = figure.Play(animation, {.Mix = 0});
        playback.TrackTime = time;
        figure.ApplyPose();
        return figure.GetBone(bone).Position();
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
    ExpectAllIn<content::AnimationHen>("characters/hen");
    ExpectSkins("characters/hen", {"Hen", "Rooster", "Chick"});
}

TEST_F(CastTest, ABirdTakesOffToTheHeightItFliesAtAndLandsFromIt)
{
    auto& hen = *Build("{rig: characters/hen}")->Attached<SkeletonRenderer>();
    const Vec2 foot = At(hen, "Idle", 0, "leg_near_3");
    const Vec2 flying = At(hen, "Fly", 0, "body");
    EXPECT_GT(flying.y, At(hen, "Idle", 0, "body").y + 1) << "up in the air";
    EXPECT_NEAR(At(hen, "Take_Off", hen.DurationOf("Take_Off"), "body").y, flying.y, .02);
    EXPECT_NEAR(At(hen, "Land", 0, "body").y, flying.y, .02);
    const Vec2 landed = At(hen, "Land", hen.DurationOf("Land"), "leg_near_3");
    EXPECT_NEAR(landed.x, foot.x, .01);
    EXPECT_NEAR(landed.y, foot.y, .01) << "back on its feet";
}

} // namespace cast_test
