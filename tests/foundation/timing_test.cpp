/*
 * Checks delayed calls, tasks, movements, time trackers and screen turns by moving time on with
 * Step and RunFor and looking at what has happened since. Most tests hand out actions from Note,
 * which append a word to the fixture's Happened list, so one comparison shows both which callbacks
 * ran and in what order. Errors that the tested code reports instead of throwing are fetched with
 * TakeErrors. Where a check stands between two advances of time, its place matters: it shows that
 * something has not happened yet.
 */
#include "engine/platform/wall_clock.h"
#include "foundation/feature.h"
#include "foundation/platform/screen_utils.h"
#include "foundation/routines.h"
#include "foundation/time/time_tracker.h"
#include "support/engine_test.h"

#include <thread>

namespace timing_test {

using namespace foundation;
using testing::ElementsAre;
using testing::IsEmpty;

// Waits a frame first, so both the answer and the exception come after the caller has gone on.
// That leaves time to cancel the task or quit in between.
Task<int> AnswerLater(bool fail)
{
    co_await NextFrame();
    if (fail)
        throw std::runtime_error("no answer");
    co_return 42;
}

class Timing : public tests::EngineTest {
protected:
    Timing() { WallClock::Simulate(DateTime({2020, 5, 1, 10, 0, 0}, TimeZone::Local)); }

    Action Note(std::string what)
    {
        // The action keeps a pointer to the fixture, so it must not run after the test has ended.
        return [this, what] { Happened.push_back(what); };
    }

    std::vector<std::string> Happened;
};

TEST_F(Timing, DelaysFollowTheirClock)
{
    // With game time standing still, a delay of 0 must still run inside the call itself, without
    // waiting for a frame.
    Time::SetScale(0);
    CoroutineRunner::Invoke(0, Note("at once"));
    EXPECT_THAT(Happened, ElementsAre("at once"));

    CoroutineRunner::Invoke(1, Note("game time"));
    CoroutineRunner::Invoke(1, Note("real time"), true);
    CoroutineRunner::StopInvoke(CoroutineRunner::Invoke(1, Note("stopped"), true));
    // Two seconds pass in real time but none in game time, so the game-time delay still has its
    // full second to go: 0.9 is too little, and 0.9 + 0.2 is enough.
    RunFor(2);
    Time::SetScale(1);
    RunFor(0.9f);
    EXPECT_THAT(Happened, ElementsAre("at once", "real time"));
    RunFor(0.2f);
    EXPECT_EQ(Happened.back(), "game time");
}

TEST_F(Timing, AScenesDelayedActionsEndWithIt)
{
    LoadScene("First: {}");
    Feature::Invoke(1, Note("scene's delay"));
    Feature::Invoke(NextFrame(), Note("scene's wait"));
    // Feature's delays end with the current scene unless another owner is given, while those of
    // CoroutineRunner outlive it.
    Feature::Invoke(1, Note("owned by the process"), Owner::Process());
    CoroutineRunner::Invoke(1, Note("runner"));
    LoadScene("Second: {}");
    RunFor(2);
    EXPECT_THAT(Happened, ElementsAre("owned by the process", "runner"));
}

TEST_F(Timing, AFailingNextFrameActionStopsNoOther)
{
    // The actions are added from another thread, and the join makes sure that all are queued
    // before the first check. None may run on that thread, hence the empty list until Step.
    std::jthread([this] {
        NextFrameCall::Add(Note("first"));
        NextFrameCall::Add([this] { NextFrameCall::Add(Note("added meanwhile")); });
        NextFrameCall::Add([] { throw std::runtime_error("oops"); });
        NextFrameCall::Add(Note("second"));
    }).join();
    EXPECT_THAT(Happened, IsEmpty());
    Step();
    NextFrameCall::Add(Note("later"));
    // An action added while the queue is running still gets its turn in the same step, after those
    // already waiting. The one that throws costs only itself, and "later", added after the step,
    // waits for the next.
    EXPECT_THAT(Happened, ElementsAre("first", "second", "added meanwhile"));
    Step();
    EXPECT_EQ(Happened.back(), "later");
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(Timing, ATaskCompletesUnlessItFailsOrIsCancelled)
{
    std::vector<int> answers;
    const auto keep = [&](int answer) { answers.push_back(answer); };
    CancellationTokenSource cancelled;
    TaskExtensions::Run(AnswerLater(false), keep);
    TaskExtensions::Run(AnswerLater(true), keep);
    TaskExtensions::Run(AnswerLater(false), keep, {.Token = cancelled.Token()});
    // Cancelling before the first step catches the third task while it is still waiting: it gives
    // neither an answer nor an error.
    cancelled.Cancel();
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("no answer"));

    TaskExtensions::Run(AnswerLater(false), keep);
    TaskExtensions::Run(AnswerLater(true), keep);
    // Quitting drops the tasks under way, so the list still holds the single 42 from the first
    // round.
    Application::OnQuit().Raise();
    Step(2);
    EXPECT_THAT(answers, ElementsAre(42));

    EXPECT_EQ(TaskExtensions::RunAsyncMethodSynchronously([] { return 7; }), 7);
    EXPECT_THROW(TaskExtensions::RunAsyncMethodSynchronously([] { throw std::range_error(""); }), std::range_error);
}

TEST_F(Timing, MovesArriveOrEndWithTheirNode)
{
    // The parent is shifted, scaled and turned so that mixing up local and world coordinates would
    // show. In world space the walker has 1 unit to go at speed 2, which takes 0.5 seconds.
    Node* parent = Build("{at: [500, 3], scale: 0.37, angle: 33}");
    Node* walker = Node::Create("Walker", parent);
    Node* doomed = Node::Create("Doomed");
    Node* glider = Node::Create("Glider");
    Feature::MoveTowardsTo(walker, {501, 3, 0}, 2, Note("arrived"));
    Feature::LocalyMoveTowardsTo(doomed, {1, 0, 0}, 2, Note("doomed arrived"));
    Feature::LerpTo(glider, {1, 0, 0}, 3, 0.01f, Note("glided"));
    Feature::Normolize(glider, {0, 0, 90}, 180);
    Feature::WaitFor(
        glider, [](Node* node) { return node->Angle() > 44; }, Note("half turned"));
    // The doomed node would need 0.5 seconds as well but is gone after 0.2, and its callback must
    // never run.
    Destroy(doomed, 0.2f);

    RunFor(0.55f);
    // Turning at 180 degrees a second passes 44 after about a quarter of a second, well before the
    // walker arrives.
    EXPECT_THAT(Happened, ElementsAre("half turned", "arrived"));
    RunFor(1);
    EXPECT_EQ(Happened.back(), "glided");
    // The glide stops short of its target: at 0.9 the remaining distance is 0.1, whose square is
    // the 0.01 passed as tolerance.
    EXPECT_NEAR(glider->Position().x, 0.9f, 0.01f);
    EXPECT_NEAR(glider->Angle(), 90, 0.2f);
}

TEST_F(Timing, ATrackerLeavesOutEveryPause)
{
    TimeTrackingService::Start("play", PauseTrackerTypes::ApplicationPause | PauseTrackerTypes::ApplicationFocus);
    RunFor(1);
    Application::SetPaused(true);
    Application::SetFocused(false);
    RunFor(2);
    // Ending one pause is not enough: the focus is still missing, so the next two seconds do not
    // count either.
    Application::SetPaused(false);
    RunFor(2);
    // Started while the focus is already lost, so this tracker has to begin paused. It counts only
    // the last second, after the focus returns.
    TimeTrackingService::Start("late", PauseTrackerTypes::ApplicationFocus);
    RunFor(2);
    Application::SetFocused(true);
    RunFor(1);
    EXPECT_NEAR(TimeTrackingService::Stop("late", true).TotalSeconds(), 1, 0.01);

    TimeTrackingService::Pause("play");
    RunFor(3);
    const TimeSpan played = TimeTrackingService::Stop("play", false);
    // Only the first second and the one after the focus came back count: 1 + 1 = 2. The
    // overlapping pauses and the manual one add nothing.
    EXPECT_NEAR(played.TotalSeconds(), 2, 0.01);
    RunFor(1);
    // Resuming a stopped tracker does not set it going again; the elapsed time stays as it was.
    TimeTrackingService::Resume("play");
    EXPECT_EQ(TimeTrackingService::GetElapsedTime("play"), played);

    // "play" was stopped with false and is still known, so the tracker itself complains of a
    // second stop. "late" was stopped with true, which removed it, so the service no longer finds
    // the name.
    EXPECT_THROW(TimeTrackingService::Stop("play", false), TimeTrackerException);
    EXPECT_THROW(TimeTrackingService::Stop("late", false), TimeTrackingServiceException);
}

TEST_F(Timing, ARepeatedPauseIsPassedOnOnce)
{
    ApplicationPauseHandler handler;
    handler.OnPauseChanged.Add(Owner::Process(), Note("paused"));
    Application::OnPause().Raise(true);
    Application::OnPause().Raise(true);
    // After this the handler no longer listens, so the change to false is not noted.
    handler.Dispose();
    Application::OnPause().Raise(false);
    EXPECT_THAT(Happened, ElementsAre("paused"));
    EXPECT_THAT(TakeErrors(), ElementsAre("PauseHelper: Pause value: 'True' has already set"));
}

TEST_F(Timing, ATurnAskedForDuringAnotherIsCarriedOutAfterIt)
{
    // Reads the orientation when the callback runs, which shows that each request reports its own
    // turn and not just the last one.
    const auto noteOrientation = [this] { Happened.push_back(NameOf(Screen::GetOrientation())); };
    // The screen already lies this way, so the callback runs at once. The next two need time, and
    // the second of them must wait for the first.
    ScreenUtils::SetOrientation(Orientation::Landscape, Note("nothing to do"));
    ScreenUtils::SetOrientation(Orientation::Portrait, noteOrientation);
    ScreenUtils::SetOrientation(Orientation::Landscape, noteOrientation);
    EXPECT_THAT(Happened, ElementsAre("nothing to do"));
    RunFor(1);
    EXPECT_THAT(Happened, ElementsAre("nothing to do", "Portrait", "Landscape"));
}

TEST_F(Timing, TheWatcherTellsEachListenerOnceOfATurn)
{
    const Entity menu;
    Screen::SetOrientation(Orientation::Portrait);
    ScreenOrientationUtils::AddOnScreenOrientationChanged(&menu, Note("turned"));
    // Adding the same listener for the same entity again must not make it hear each turn twice.
    ScreenOrientationUtils::AddOnScreenOrientationChanged(&menu, Note("turned"));
    Screen::SetOrientation(Orientation::Landscape);
    // The watcher looks at the screen from time to time, so right after the turn it still has the
    // old answer.
    EXPECT_EQ(ScreenOrientationUtils::LastOrientation(), Orientation::Portrait);
    RunFor(0.5f);
    EXPECT_EQ(ScreenOrientationUtils::LastOrientation(), Orientation::Landscape);

    ScreenOrientationUtils::RemoveOnScreenOrientationChanged(&menu);
    Screen::SetOrientation(Orientation::Portrait);
    RunFor(0.5f);
    EXPECT_THAT(Happened, ElementsAre("turned"));
}

/// A screen that is late to report a turn, or never does.
struct HeldOrientation : IScreenOrientationProvider {
    // Keeps a reference, so a test can change the answer after handing the provider over.
    explicit HeldOrientation(const Orientation& answer) : Answer(answer) {}
    Orientation GetScreenOrientation() const override { return Answer; }
    const Orientation& Answer;
};

struct TabletSize : IScreenSizeProvider {
    float GetWidth() const override { return 1024; }
    float GetHeight() const override { return 768; }
};

TEST_F(Timing, TheScreenIsTakenAsItsProvidersAnswer)
{
    Screen::SetOrientation(Orientation::Portrait);
    EXPECT_EQ(ScreenUtils::GetOrientation(), Orientation::Portrait);
    EXPECT_EQ(ScreenUtils::Width(), Screen::PortraitSize.x);

    Orientation reported = Orientation::Landscape;
    ScreenUtils::SetScreenOrientationProvider(std::make_unique<HeldOrientation>(reported));
    ScreenUtils::SetScreenSizeProvider(std::make_unique<TabletSize>());
    EXPECT_EQ(ScreenUtils::GetOrientation(), Orientation::Landscape);
    EXPECT_FLOAT_EQ(ScreenUtils::Aspect(), 4.0f / 3);

    // The provider already says Landscape, so the request is done at once and the real screen is
    // left as it was.
    ScreenUtils::SetOrientation(Orientation::Landscape, Note("reported already"));
    EXPECT_EQ(Screen::GetOrientation(), Orientation::Portrait);
    ScreenUtils::SetOrientation(Orientation::Portrait, Note("turned"));
    RunFor(1);
    // The turn has been asked for, but the callback waits until the provider confirms it, however
    // long that takes.
    EXPECT_THAT(Happened, ElementsAre("reported already"));
    reported = Orientation::Portrait;
    RunFor(0.1f);
    EXPECT_THAT(Happened, ElementsAre("reported already", "turned"));

    const Entity menu;
    ScreenOrientationUtils::AddOnScreenOrientationChanged(&menu, Note("watched"));
    // This class takes a provider of its own, apart from the one given to ScreenUtils. Its answer
    // may differ from the screen, which stays in Portrait.
    ScreenOrientationUtils::SetScreenOrientationProvider(std::make_unique<EditorScreenOrientationProvider>());
    EXPECT_EQ(ScreenOrientationUtils::SimplifiedOrientation(), Orientation::Landscape);
    RunFor(0.5f);
    EXPECT_EQ(ScreenOrientationUtils::LastOrientation(), Orientation::Landscape);
    EXPECT_EQ(Screen::GetOrientation(), Orientation::Portrait);
    EXPECT_EQ(Happened.back(), "watched");
}

TEST_F(Timing, StopwatchesAndUnixTimeFollowTheWallClock)
{
    // One day and one second before 1970: a conversion that rounds towards zero would go wrong on
    // such negative values.
    WallClock::Simulate(TimeUtility::FromUnixTime(-86'401));
    EXPECT_EQ(TimeUtility::ToUnixTime(WallClock::Now()), -86'401);
    TimeUtility::StartTimer("nap");
    RunFor(2);
    EXPECT_NEAR(TimeUtility::GetTime("nap"), 2, 0.05);
    TimeUtility::RemoveTimer("nap");
    // A removed timer reads as 0 instead of throwing.
    EXPECT_EQ(TimeUtility::GetTime("nap"), 0);
}

} // namespace timing_test
