/*
 * Pulses single bones of a rig and checks their scale, the lock that a running pulse holds, and
 * the error for a bone that the rig lacks. The records are read from scene text into a component,
 * initialized by the fixture, and then pulsed while time is advanced. Bone scales are read from
 * the live skeleton, so they show what the pulse really did.
 */
#include "engine/core/types.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "toolkit/effects/pulsable_spine_bone.h"

namespace tests::pulsable_spine_bone {

using namespace engine;
using namespace toolkit;
using testing::ElementsAre;
using testing::HasSubstr;

/// Holds the bones to pulse, as a game that hints with them would.
struct BoneHints : Component {
    std::vector<PulsableSpineBone> Bones;
    FIELDS(Component, Bones)
};
// The scene text in Load creates this component by its full type name, which needs the
// registration.
REGISTER_TYPE(BoneHints);

class PulsableSpineBoneTest : public EngineTest {
protected:
    PulsableSpineBoneTest() { MountBundles(); }

    // Returns the component's own records, not copies, so the reference holds only as long as the
    // loaded scene. Errors from Initialize are already logged when it returns.
    std::vector<PulsableSpineBone>& Load(std::string_view bones)
    {
        LoadScene(std::string(R"(
            Hippo: {rig: characters/hippo, skin: Flower, animation: Idle}
            Hints: {tests::pulsable_spine_bone::BoneHints: {bones: )") +
                  std::string(bones) + "}}");
        auto& records = FindNode("Hints")->Attached<BoneHints>()->Bones;
        for (PulsableSpineBone& bone : records)
            bone.Initialize();
        return records;
    }
    // The returned Bone is a handle to the live bone: a test can keep it and read new scales as
    // the pulse goes on.
    static Bone BoneOf(std::string_view name)
    {
        return FindNode("Hippo")->Attached<SkeletonRenderer>()->GetBone(std::string(name));
    }
};

TEST_F(PulsableSpineBoneTest, SwellsOneBoneOutAndBackWhileAnotherPulseWaitsForNothing)
{
    auto& bones = Load("[{scaleCoefficient: 1.5, duration: 1, scalableBoneName: flower, skeletonAnimation: Hippo}]");
    PulsableSpineBone& flower = bones[0];
    const Bone bone = BoneOf("flower");
    // The uneven start shows that a pulse sets both axes: they meet at 1.5 halfway and end at 1,
    // not at the 0.8 set here.
    bone.SetScale({1, 0.8f});

    flower.Pulse();
    EXPECT_TRUE(flower.IsScaleLocked);
    RunFor(0.5f);
    EXPECT_NEAR(bone.Scale().x, 1.5f, 0.05f);
    EXPECT_NEAR(bone.Scale().y, 1.5f, 0.05f);
    EXPECT_EQ(BoneOf("ear_near").Scale(), Vec2(1, 1));

    // Ignored, not queued: the running pulse keeps its start.
    flower.Pulse();
    // This is 1.1 seconds after the first pulse. Had the second call restarted it, the lock would
    // hold until 1.5.
    RunFor(0.6f);
    EXPECT_FALSE(flower.IsScaleLocked);
    EXPECT_EQ(bone.Scale(), Vec2(1, 1));
    RunFor(1);
    EXPECT_EQ(bone.Scale(), Vec2(1, 1));
}

TEST_F(PulsableSpineBoneTest, AFlatPulseStillHoldsTheLockForItsLength)
{
    auto& bones = Load("[{scaleCoefficient: 1, duration: 2, scalableBoneName: tail, skeletonAnimation: Hippo}]");
    // With a coefficient of 1 nothing visible changes, so the lock is the one sign of the pulse:
    // held at 1.8 seconds, free at 2.2.
    bones[0].Pulse();
    RunFor(1.8f);
    EXPECT_TRUE(bones[0].IsScaleLocked);
    EXPECT_EQ(BoneOf("tail").Scale(), Vec2(1, 1));
    RunFor(0.4f);
    EXPECT_FALSE(bones[0].IsScaleLocked);
}

TEST_F(PulsableSpineBoneTest, ABoneThatTheRigLacksIsLoggedOnceAndNeverPulses)
{
    auto& bones = Load("[{scaleCoefficient: 2, duration: 1, scalableBoneName: horn, skeletonAnimation: Hippo}]");
    // TakeErrors also empties the log, so the check at the end sees just what Pulse adds, which
    // must be nothing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no bone with name horn attached to object Hippo")));
    bones[0].Pulse();
    EXPECT_FALSE(bones[0].IsScaleLocked);
    RunFor(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace tests::pulsable_spine_bone
