/*
 * Plays a small state machine, built from text, frame by frame and checks the poses, events and
 * states it produces. Parameters set on the Animator choose the transitions, and tracks then move
 * or switch the child nodes. Expected values count 60 frames to a second, with the first step into
 * a state showing its start before time advances.
 */
#include "engine/animator/animator.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace tests::animator {

using namespace engine;

class Diary : public StateBehaviour {
public:
    std::string Seen;

private:
    void OnEnterState(Animator&) override { Seen += "enter "; }
    void OnLeaveState(Animator&) override { Seen += "exit "; }
};
// The scene text names this type as a string under behaviours, which needs the registration.
REGISTER_TYPE(Diary);

class AnimatorTest : public EngineTest {
protected:
    // Has to be declared before Machine and Door, which are looked up in it.
    Node* Barn = Build(R"(
        children: {Door: {ColorRenderer: {}}, Lamp: {active: false}}
        Animator:
          triggers: [Tap]
          bools: {LockOpen: false}
          numbers: {Wind: 0}
          transitions: [[Wind>2, Rattle]]
          states:
            Idle: {transitions: [[Tap, Open]]}
            Open:
              tracks:
                - {target: Door, x: [[0, 0], [1, 4]], colors: [[0, "#000"], [1, "#fff"]]}
                - {target: Lamp, active: [[0, false], [0.75, true]]}
              transitions: [["end !LockOpen", Close]]
              behaviours: [tests::animator::Diary]
            Close: {tracks: [{target: Door, x: [[0, 4], [0.5, 0]]}], next: Idle}
            Rattle: {length: 0.5, loop: true, events: [[0, Bang], [0.25, Creak]]}
    )");
    Animator* Machine = Barn->Attached<Animator>();
    Node* Door = Barn->Find("Door");
};

TEST_F(AnimatorTest, ParametersLeadThroughTheStates)
{
    Machine->SetTrigger("Tap");
    // One step enters Open and 30 more make half a second: x is halfway from 0 to 4, and the lamp
    // waits for 0.75.
    Step(31);
    EXPECT_NEAR(Door->LocalPosition().x, 2, 1e-3f);
    EXPECT_NEAR(Door->Attached<Renderer>()->GetColor().r, 0.5f, 1e-3f);
    EXPECT_FALSE(Barn->Find("Lamp")->IsActive());

    // Holds the machine in Open past its end, since the way to Close asks for !LockOpen.
    Machine->SetBool("LockOpen", true);
    Step(120);
    EXPECT_EQ(Door->LocalPosition().x, 4);
    EXPECT_TRUE(Barn->Find("Lamp")->IsActive());

    // Clears LockOpen too, so Close plays its half second and leads on to Idle.
    Machine->ResetParameters();
    Step(90);
    EXPECT_EQ(Machine->StateName(), "Idle");
    EXPECT_EQ(Door->LocalPosition().x, 0);
    EXPECT_EQ(Machine->Behaviours<Diary>().at(0)->Seen, "enter exit ");
}

TEST_F(AnimatorTest, PlaysFromAShareStandsStillWhenDisabledAndRestartsWithItsNode)
{
    EXPECT_EQ(Machine->ClipLength("Close"), 0.5f);
    // The second argument is a share of the clip: a quarter of one second puts x at 1.
    Machine->Play("Open", 0.25f);
    Step();
    Machine->SetEnabled(false);
    Step(10);
    EXPECT_NEAR(Door->LocalPosition().x, 1, 1e-3f);

    Machine->SetEnabled(true);
    Machine->SetUnscaled(true);
    Time::SetScale(0);
    // 15 frames of unscaled time add 0.25 s although the clock stands still, which brings x to 2.
    Step(15);
    EXPECT_NEAR(Door->LocalPosition().x, 2, 1e-3f);

    Barn->SetActive(false);
    Barn->SetActive(true);
    Step();
    EXPECT_EQ(Machine->StateName(), "Idle");
}

TEST_F(AnimatorTest, ALoopRaisesEachEventOnceALap)
{
    std::string heard;
    Machine->OnClipEvent.Add(Barn, [&](const std::string& name) { heard += name + " "; });
    Machine->SetNumber("Wind", 3);
    // 65 frames are about 1.08 s: two full laps of 0.5 s and the Bang that opens the third.
    Step(65);
    EXPECT_EQ(heard, "Bang Creak Bang Creak Bang ");
}

TEST_F(AnimatorTest, UnknownNamesAreRefused)
{
    EXPECT_THROW(Machine->SetTrigger("Knock"), std::invalid_argument);
    // Names inside the content are checked while it is built, before any state is played.
    EXPECT_THROW(Build("Animator: {states: {Idle: {next: Nowhere}}}"), ContentError);
    EXPECT_THROW(Build("Animator: {states: {Idle: {transitions: [[Knock, Idle]]}}}"), ContentError);
}

} // namespace tests::animator
