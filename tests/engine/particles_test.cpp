/*
 * Builds particle systems from short scene texts, lets the clock run and checks how many particles
 * live and where they are. Nothing is drawn: the centre of a system's bounds serves as the place
 * of its one particle.
 */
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
    // Play is called by name and starts the child too. The delay of 0.5 leaves the parent empty at
    // 0.4, when the child already has its 3. The parent's burst lives from 0.5 to 1.5, so it still
    // plays at 1.4 and is over at 1.6.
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
    // 20 a second, each living one second, keep 20 alive.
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
    // One second of emission has filled it to 20 again; half a second after Stop, the younger half
    // is left.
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
    // One second at speed 3 gives x = 3, and gravity 2 gives y = -2 / 2 = -1. Moving the node
    // after Emit does not carry the particle along, and the stopped clock holds it at the start
    // until Unscaled is set.
    EXPECT_LT(glm::distance(spark->Bounds().Center(), Vec2(3, -1)), 0.01f);
}

TEST_F(Particles, NoMoreThanTheMostAreAliveAtOnce)
{
    ParticleSystem* confetti = System("ParticleSystem: {burst: 50, maxParticles: 12, rate: 100, life: 10, loop: true}");
    confetti->Play();
    Step();
    EXPECT_EQ(confetti->ParticleCount(), 12u);
    // The system is full, so these 5 find no room. Under the cap of 30, half a second at 100 a
    // second is more than enough for the 18 free places.
    confetti->Emit(5);
    RunFor(0.5f);
    EXPECT_EQ(confetti->ParticleCount(), 12u);
    confetti->MaxParticles = 30;
    RunFor(0.5f);
    EXPECT_EQ(confetti->ParticleCount(), 30u) << "a raised cap fills up";
}

TEST_F(Particles, VelocityOverLifetimeDriftsThemOnlyWhileItIsOn)
{
    ParticleSystem* bubble = System("ParticleSystem: {life: 10, speed: 0, velocityOverLifetime: [0, 2]}");
    const auto at = [&] { return bubble->Bounds().Center(); };
    bubble->Emit(1);
    RunFor(1);
    EXPECT_LT(glm::distance(at(), Vec2(0, 0)), 0.01f) << "off unless switched on";
    bubble->IsVelocityOverLifetimeOn = true;
    RunFor(1);
    EXPECT_LT(glm::distance(at(), Vec2(0, 2)), 0.05f);
    bubble->IsVelocityOverLifetimeOn = false;
    RunFor(1);
    EXPECT_LT(glm::distance(at(), Vec2(0, 2)), 0.05f) << "switched off, it stays where the drift took it";
    bubble->GetNode()->SetAngle(90);
    bubble->IsVelocityOverLifetimeOn = true;
    RunFor(1);
    // Turned by 90 degrees, the drift (0, 2) becomes (-2, 0) and adds to the place (0, 2).
    EXPECT_LT(glm::distance(at(), Vec2(-2, 2)), 0.05f) << "the drift turns with the system";
}

TEST_F(Particles, ASystemTiltedOutOfTheScreenStillShowsItsBurstFacingTheViewer)
{
    // Speed 2 for half a second is one unit on the screen, and tilting about x or y does not
    // shorten it. A turn about z does count: up becomes left.
    struct Case {
        const char* System;
        Vec3 Turned; // degrees about x, y and z
        Vec2 Expected;
    } const cases[] = {
        {"{life: 5, speed: 2, direction: 90, spread: 0, size: 0.4}", {0, 0, 0}, {0, 1}},
        {"{life: 5, speed: 2, direction: 90, spread: 0, size: 0.4}", {-90, 0, 0}, {0, 1}},
        {"{life: 5, speed: 2, direction: 90, spread: 0, size: 0.4}", {-45, 0, 0}, {0, 1}},
        {"{life: 5, speed: 2, direction: 90, spread: 0, size: 0.4}", {0, 0, 90}, {-1, 0}},
        {"{life: 5, speed: 2, direction: 90, spread: 0, size: 0.4, local: true}", {-90, 0, 0}, {0, 1}},
        {"{life: 5, speed: 2, direction: 0, spread: 0, size: 0.4}", {0, 60, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        ParticleSystem* burst = System(std::string("ParticleSystem: ") + c.System);
        burst->GetNode()->SetRotation(glm::angleAxis(Radians(c.Turned.x), Vec3(1, 0, 0)) *
                                      glm::angleAxis(Radians(c.Turned.y), Vec3(0, 1, 0)) *
                                      glm::angleAxis(Radians(c.Turned.z), Vec3(0, 0, 1)));
        burst->Emit(1);
        RunFor(0.5f);
        const Rect seen = burst->Bounds();
        EXPECT_LT(glm::distance(seen.Center(), c.Expected), 0.02f)
            << c.System << " turned by " << c.Turned.x << ", " << c.Turned.y << ", " << c.Turned.z << " is at "
            << seen.Center().x << ", " << seen.Center().y;
        EXPECT_GT(seen.Height(), 0.3f) << "drawn at its size";
        DestroyNow(burst->GetNode());
    }
}

} // namespace particle_tests
