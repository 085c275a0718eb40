#include "engine/render/particle_system.h"
#include "engine/scene/calls.h"
#include "support/engine_test.h"

namespace particle_tests {

using namespace engine;

class Particles : public tests::EngineTest {
protected:
    static ParticleSystem* System(std::string_view object) { return Build(object)->Attached<ParticleSystem>(); }
};

TEST_F(Particles, ABurstPlaysWithItsChildrenUntilItsLastParticleIsGone)
{
    ParticleSystem* burst = System(R"(
ParticleSystem: {burst: 10, life: 1, delay: 0.5, duration: 0.1}
children: {Child: {ParticleSystem: {burst: 3}}})");
    Call{burst->GetNode(), "Play"}.Invoke();
    EXPECT_TRUE(burst->IsPlaying());
    RunFor(0.4f);
    EXPECT_EQ(burst->ParticleCount(), 0u);
    EXPECT_EQ(FindNode("Child")->Attached<ParticleSystem>()->ParticleCount(), 3u);
    RunFor(1);
    EXPECT_EQ(burst->ParticleCount(), 10u);
    EXPECT_TRUE(burst->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(Particles, PausingFreezesAndStoppingLetsThemPlayOut)
{
    ParticleSystem* rain = System("ParticleSystem: {rate: 20, life: 1, loop: true, autoplay: true}");
    EXPECT_NEAR(rain->ParticleCount(), 20, 1) << "in full swing from the start";
    rain->IsEmissionOn = false;
    rain->Pause();
    RunFor(3);
    EXPECT_NEAR(rain->ParticleCount(), 20, 1);
    rain->Play();
    RunFor(3);
    EXPECT_EQ(rain->ParticleCount(), 0u);
    EXPECT_TRUE(rain->IsPlaying());

    rain->IsEmissionOn = true;
    RunFor(1);
    rain->Stop();
    RunFor(0.5f);
    EXPECT_NEAR(rain->ParticleCount(), 10, 1);
    rain->Clear();
    EXPECT_EQ(rain->ParticleCount(), 0u);
}

TEST_F(Particles, TheyFlyInTheWorldOnTheClockTheyAskFor)
{
    ParticleSystem* spark = System("ParticleSystem: {life: 5, speed: 3, direction: 0, spread: 0, gravity: 2}");
    spark->Emit(1);
    spark->GetNode()->SetPosition(Vec2(50, 50));
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(spark->Bounds().Center(), Vec2(0, 0));
    spark->Unscaled = true;
    RunFor(1);
    EXPECT_LT(glm::distance(spark->Bounds().Center(), Vec2(3, -1)), 0.01f);
}

} // namespace particle_tests
