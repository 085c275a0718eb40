/*
 * Checks tweens by creating them, stepping the clock by hand and then reading where the node
 * stands and which callbacks have run. The expected values count on sixty steps to a second, so a
 * tween of one second is half done after Step(30). The fixture gives the tests one node to move
 * and a list in which callbacks leave their names, so that the list shows both what ran and in
 * which order.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace tests::tween {

using namespace engine;
using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // The action holds its own copy of the text but only a pointer to the fixture, so it must not
    // run once the test is over.
    Action Note(std::string what)
    {
        return [this, what] { Notes.push_back(what); };
    }
    // Linear makes the expected positions plain fractions of the way. A tween left at its default
    // ease is at 0.75 by half time, as the delay test below relies on.
    Tween MoveX(float to, float seconds) { return TweenMoveX(Ball, to, seconds).SetEase(Ease::Linear); }
    float X() const { return Ball->Position().x; }

    // A scene load destroys this node, so neither it nor X() may be used after one.
    Node* Ball = Node::Create("Ball");
    std::vector<std::string> Notes;
};

TEST(EaseTest, EveryEaseIsUnbrokenAndHasItsKnownShape)
{
    // The bound leaves room for steep but unbroken curves: the last step of InCirc, from 0.999 to
    // 1, alone rises by about 0.045.
    for (const Ease ease : ValuesOf<Ease>()) {
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05f) << NameOf(ease) << step;
    }
    const std::pair<Ease, float> atThreeQuarters[]{{Ease::OutQuad, 0.9375f},   {Ease::InOutSine, 0.8536f},
                                                   {Ease::InQuint, 0.2373f},   {Ease::OutBack, 1.0641f},
                                                   {Ease::OutBounce, 0.9727f}, {Ease::InCirc, 0.3386f}};
    for (const auto& [ease, value] : atThreeQuarters)
        EXPECT_NEAR(Eased(ease, 0.75f), value, 1e-3f) << NameOf(ease);
}

TEST_F(TweenTest, LengthZeroCompletesAtTheNextUpdateOfARunningClock)
{
    // At scale 0 even a tween of no length must wait; only the unscaled one may complete.
    Time::SetScale(0);
    TweenMoveX(Ball, 3, 0).OnComplete(Note("move"));
    Sequence(Ball).OnComplete(Note("sequence"));
    // A negative length or delay counts as zero, so this call completes in the same update as the
    // others.
    Delay(Ball, -1, Note("call")).SetDelay(-5);
    Delay(Ball, 0, Note("unscaled")).Unscaled();
    EXPECT_TRUE(Notes.empty());

    Step(3);
    EXPECT_THAT(Notes, ElementsAre("unscaled"));
    EXPECT_EQ(X(), 0);

    Time::SetScale(1);
    Step();
    EXPECT_THAT(Notes, ElementsAre("unscaled", "move", "sequence", "call"));
    EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime)
{
    // No ease is set, so the default applies. The move begins after 30 steps and takes the 100.1
    // set at step 29 as its start. At step 60 it is half done: 100.1 - 100 * 0.75 = 25.1.
    const Tween move = TweenMoveX(Ball, 0.1f, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    Step(29);
    Ball->SetPosition(Vec2(100.1f, 7));
    EXPECT_TRUE(Notes.empty());

    Step(31);
    EXPECT_NEAR(X(), 25.1f, 1e-3f);
    Step(29);
    EXPECT_TRUE(move.IsPlaying());
    Step();
    EXPECT_EQ(Ball->Position(), Vec3(0.1f, 7, 0));
    EXPECT_THAT(Notes, ElementsAre("start", "end"));
}

TEST_F(TweenTest, FollowsItsOwnClockScaleAndCurve)
{
    int physicsUpdates = 0;
    // Physics updates come every 0.02 s, so this second ends after 50 of them, though the test
    // runs for 150 steps.
    Delay(Ball, 1, {}).SetClock(TweenClock::Physics).OnUpdate([&] { ++physicsUpdates; });
    // At half speed, 60 steps cover half the tween. The curve's keys span 0 to 2, so half way is
    // key 1 with value 2, and X is 10 * 2 = 20, beyond the target.
    const Tween move = TweenMoveX(Ball, 10, 1).SetEase(Curve::Through({{0, 0}, {1, 2}, {2, 1}})).SetTimeScale(0.5f);
    Step(60);
    EXPECT_NEAR(X(), 20, 1e-3f);

    move.Pause();
    Step(90);
    EXPECT_NEAR(X(), 20, 1e-3f);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(physicsUpdates, 50);
}

TEST_F(TweenTest, LoopsRestartReturnOrGoOn)
{
    const std::tuple<Loop, float, float> cases[]{{Loop::Restart, 1, 4}, {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}};
    for (const auto& [mode, inSecondLap, atEnd] : cases) {
        for (const bool asSequence : {false, true}) {
            Ball->SetPosition(Vec2(0));
            const Tween tween = asSequence ? Sequence(Ball).Append(MoveX(2, 0.5f)).Append(MoveX(4, 0.5f)) : MoveX(4, 1);
            tween.SetLoops(2, mode);
            // 75 steps are one lap and a quarter of the next. From 0 to 4, Restart is at 1, Yoyo
            // comes back to 3, and Incremental adds the first lap: 4 + 1 = 5.
            Step(75);
            EXPECT_NEAR(X(), inSecondLap, 1e-3f) << asSequence;
            Step(45);
            EXPECT_EQ(X(), atEnd) << asSequence;
            EXPECT_FALSE(tween.IsAlive());
        }
    }
}

TEST_F(TweenTest, KillsAndCompletesByTarget)
{
    Component* part = Ball->AddComponent<Component>();
    MoveX(5, 1).OnComplete(Note("moved")).OnKill(Note("move ended"));
    const Tween ofPart = Delay(part, 1, Note("part")).OnKill(Note("part ended"));
    TweenScale(Ball, 2, 1).SetLoops(Endless, Loop::Yoyo).OnComplete(Note("never"));
    Step(10);

    // An endless tween has no end to complete at: its scale goes back to 1 and its OnComplete
    // stays silent. The tween on the component is left alone, since its target is the part, not
    // the node.
    CompleteTweens(Ball);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Ball->LocalScale(), Vec3(1));
    EXPECT_FALSE(IsTweening(Ball));
    EXPECT_TRUE(ofPart.IsAlive());

    KillAllTweens();
    Step(90);
    EXPECT_THAT(Notes, ElementsAre("moved", "move ended", "part ended"));
}

TEST_F(TweenTest, AnEndedHandleNeverReachesTheTweenThatTookItsPlace)
{
    const Tween old = Delay(Ball, 0, {});
    Step();
    const Tween fresh = MoveX(1, 1);
    // Calls through an ended or empty handle do nothing. Were they to reach the fresh tween, it
    // would be killed before X got to 1, or would note "stale".
    old.OnComplete(Note("stale")).Kill();
    Tween().SetDelay(1).Complete();
    fresh.Complete();
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(Notes.empty());
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow)
{
    Sequence steps(Ball);
    steps.AppendCall([&] { steps.Kill(); }).AppendCall(Note("after the kill")).OnComplete(Note("completed"));
    Delay(Ball, 0, [] { throw std::runtime_error("oops"); });
    // A tween started during an update first runs in the next one, so its note is missing after
    // the first Step.
    Delay(Ball, 0, [&] { Delay(Ball, 0, Note("next update")); });
    Step();
    EXPECT_TRUE(Notes.empty());
    EXPECT_EQ(TakeErrors().size(), 1u);
    Step();
    EXPECT_THAT(Notes, ElementsAre("next update"));
}

TEST_F(TweenTest, DiesSilentlyWithItsObjectButOutlastsDeactivation)
{
    MoveX(1, 1).OnComplete(Note("moved")).OnKill(Note("ended"));
    // The process owns this sequence, so it outlives the node. The scale tween inside dies without
    // its note, and the sequence still goes on to its last call.
    Sequence(Owner::Process()).Append(TweenScale(Ball, 2, 1).OnComplete(Note("scaled"))).AppendCall(Note("goes on"));
    Ball->SetActive(false);
    Step(30);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);

    LoadScene("{}");
    Step(60);
    EXPECT_THAT(Notes, ElementsAre("goes on"));
}

TEST_F(TweenTest, ASequenceKeepsItsTimeLineAndCompletesInOrder)
{
    const Sequence inner = Sequence(Ball).AppendPause(0.5f).AppendCall(Note("inner"));
    // The time line is the move from 0 to 1, the joined one from 0.25 to 0.5, the inner sequence
    // to 1.5 and the way back to 2.5.
    const Sequence outer = Sequence(Ball)
                               .Append(MoveX(2, 1).OnComplete(Note("first")))
                               .Join(TweenMoveY(Ball, 3, 0.25f).SetDelay(0.25f))
                               .Append(inner)
                               .Append(MoveX(0, 1))
                               .InsertCall(0.1f, Note("inserted"));
    outer.OnComplete(Note("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);

    Step(30);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_EQ(Ball->Position().y, 3);
    outer.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(Notes, ElementsAre("inserted", "first", "inner", "outer"));
}

TEST_F(TweenTest, TurnsTheShortWayOrBeyondAFullTurn)
{
    // All start at 350. Shortest goes forward 40, through 370, which reads as 10. Beyond360 to 30
    // goes back 320, through 190; to 750 it goes forward 400, through 550, which is 190 again.
    const std::tuple<Turn, float, float> cases[]{
        {Turn::Shortest, 30, 10}, {Turn::Beyond360, 30, 190}, {Turn::Beyond360, 750, 190}, {Turn::By, 400, 190}};
    for (const auto& [turn, to, halfWay] : cases) {
        Ball->SetAngle(350);
        TweenRotate(Ball, to, 1, turn).SetEase(Ease::Linear);
        Step(30);
        EXPECT_NEAR(Ball->Angle(), halfWay, 0.05f);
        Step(30);
        EXPECT_NEAR(Ball->Angle(), 30, 0.05f);
    }
}

TEST_F(TweenTest, JumpsPunchesAndShakesLandExactly)
{
    Ball->SetLocalScale(Vec3(0.3f, -0.7f, 0));
    TweenJump(Ball, {4, 0, 0}, 1, {.Power = 2, .Count = 2});
    PunchScale(Ball, {1, 1, 0}, 0.75f, {.Vibrato = 2});
    // A quarter of a second in, the first of two jumps is at its top and the punch at its full
    // strength: 0.3 + 1 = 1.3.
    Step(15);
    EXPECT_NEAR(Ball->Position().y, 2, 1e-3f);
    EXPECT_NEAR(Ball->LocalScale().x, 1.3f, 1e-3f);
    Step(45);
    // The comparison is exact, so a rounding error left over from the added offsets would fail it.
    EXPECT_EQ(Ball->LocalScale(), Vec3(0.3f, -0.7f, 0));

    ShakePosition(Ball, {1, 1, 0}, 1);
    Step(5);
    EXPECT_NE(Ball->Position(), Vec3(4, 0, 0));
    Step(55);
    EXPECT_EQ(Ball->Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, PathsKeepTheirSpeedAndReportEveryWaypoint)
{
    for (const PathShape shape : {PathShape::Linear, PathShape::CatmullRom}) {
        std::vector<int> reached;
        Ball->SetPosition(Vec2(0));
        // Index 0 is the start and the given points are 1 to 4. At even speed, half of the length
        // of 8 is X = 4, past the doubled point at 2, and both of its indices are reported.
        TweenPath(Ball, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {8, 0, 0}}, 1, shape)
            .SetEase(Ease::Linear)
            .OnWaypoint([&](int index) { reached.push_back(index); });
        Step(30);
        EXPECT_NEAR(X(), 4, 1e-3f);
        EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
        Step(30);
        EXPECT_EQ(reached.back(), 4);

        // A path of no length must leave the node where it is. It is still playing after 10 of its
        // 30 steps, hence the kill before the next shape.
        TweenPath(Ball, {{8, 0, 0}}, 0.5f, shape);
        Step(10);
        EXPECT_EQ(Ball->Position(), Vec3(8, 0, 0));
        KillTweens(Ball);
    }
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it waits; a
// reference to the action could dangle by then.
Routine MoveThen(Node* node, Action then)
{
    co_await TweenMoveX(node, 1, 0.5f);
    then();
}

TEST_F(TweenTest, ARoutineWaitsForATween)
{
    StartRoutine(Ball, MoveThen(Ball, Note("arrived")));
    Step(29);
    EXPECT_TRUE(Notes.empty());
    Step(2);
    EXPECT_THAT(Notes, ElementsAre("arrived"));
}

} // namespace tests::tween
