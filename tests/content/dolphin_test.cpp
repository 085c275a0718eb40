#include "content/episode_test.h"
#include "content/sea/dolphin/dolphin_listener.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "support/engine_test.h"

namespace dolphin_test {

using namespace tests;
using namespace engine;
using testing::ElementsAre;

TEST(DolphinStory, ReportsItsLevelsInOrder)
{
    EXPECT_THAT(LevelsOfAPlay("Dolphin"),
                ElementsAre("t4_c14_a2_p1_dolphin_intro_1", "t4_c14_a2_p2_dolphin_jump (timed)",
                            "t4_c14_a2_p3_dolphin_quantity_preview", "t4_c14_a2_p3_dolphin_quantity (timed)",
                            "t4_c14_a2_p4_dolphin_intro_2", "t4_c14_a2_p5_dolphin_riding (timed)"));
}

TEST(DolphinStory, KeepsTheCheckpointsThatProfilesStore)
{
    EXPECT_THAT(CheckpointsOfEpisode("Dolphin"),
                ElementsAre("t4_c14_a2_p1_dolphin_intro_1", "t4_c14_a2_p2_dolphin_jump",
                            "t4_c14_a2_p3_dolphin_quantity", "t4_c14_a2_p4_dolphin_intro_2",
                            "t4_c14_a2_p5_dolphin_riding"));
}

class DolphinStoryAtSea : public EpisodeTest {};

TEST_F(DolphinStoryAtSea, TheDiverLiesOnTheGreyDolphinOnlyWhereBothLookTheSameWay)
{
    StartEpisodeAt("Dolphin", "t4_c14_a2_p4_dolphin_intro_2");
    auto* diver = FindNode("Diver")->Attached<SkeletonRenderer>();
    auto* dolphin = FindNode("Dolphins/Second")->Attached<SkeletonRenderer>();
    // 1 where it looks right: both rigs, unmirrored, look left.
    const auto facing = [](SkeletonRenderer* who) { return -who->SkeletonScale().x * who->GetNode()->WorldScale().x; };
    // The grey dolphin may pass him the other way; but where it lies under him for a while, on the fixed screen, it
    // looks his way: never his head over its tail.
    constexpr int WhileFrames = 12;
    int wrongWay = 0, longestWrongWay = 0, together = 0;
    // Through the dolphins' play at the surface, until the view fades.
    for (int frame = 0; frame < 60 * 18; ++frame) {
        Step();
        const Rect him = diver->Bounds(), it = dolphin->Bounds();
        const Vec2 shared = glm::max(glm::min(him.Max, it.Max) - glm::max(him.Min, it.Min), Vec2(0));
        const bool onIt = shared.x * shared.y > 0.4f * him.Width() * him.Height() &&
                          Camera::Main()->ViewBounds().Contains(him.Center());
        together += onIt ? 1 : 0;
        wrongWay = onIt && facing(diver) * facing(dolphin) < 0 ? wrongWay + 1 : 0;
        longestWrongWay = std::max(longestWrongWay, wrongWay);
    }
    EXPECT_LT(longestWrongWay, WhileFrames);
    // He does come to lie on it.
    EXPECT_GT(together, WhileFrames);
}

class DolphinParts : public EngineTest {
protected:
    DolphinParts() { MountBundles(); }
};

TEST_F(DolphinParts, EveryLeapCountsOnceAndTheMerryCallComesOnEverySecond)
{
    LoadScene(R"(
Splash: {ParticleSystem: {}}
Leap: {AudioSource: {clip: sounds/effects/bubble}}
Call: {AudioSource: {clip: sounds/effects/bubble}}
Dolphin:
  rig: characters/dolphin
  animation: Jump
  content::dolphin::DolphinSpineEventListener:
    splashParticle: Splash
    jumpSoundSource: Leap
    funSoundSource: Call
    events:
      - {eventName: Jump, event: [{on: ., call: PlayJumpSound}]}
      - {eventName: Fun, event: [{on: ., call: PlayFunSound}]}
)");
    auto* listener = FindNode("Dolphin")->Attached<content::dolphin::DolphinSpineEventListener>();
    // Switched off and on again, it still hears each event once.
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    auto* call = FindNode("Call")->Attached<AudioSource>();
    int calls = 0;
    // Each leap of the animation, 1.6 s long, jumps once and then calls once.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Step();
        if (call->IsPlaying()) {
            ++calls;
            call->Stop();
        }
    }
    // Five leaps: the call after the second and the fourth.
    EXPECT_EQ(calls, 2);
}

TEST_F(DolphinParts, ACountGroupAtTheOriginIsRefusedAtLoad)
{
    // There it would never be given a place to be tapped.
    EXPECT_ANY_THROW(
        LoadScene("{Count: {content::dolphin::SelectFishCount: {groupPoints: [./At]}, children: {At: [0, 0]}}}"));
    EXPECT_NO_THROW(
        LoadScene("{Count: {content::dolphin::SelectFishCount: {groupPoints: [./At]}, children: {At: [0, -1]}}}"));
}

} // namespace dolphin_test
