/*
 * Carries a game from binding to its end: hints are set up once, then each run reads touches,
 * counts idle time, paces the voice and plays an ending. A run goes from `StartScenario` through
 * `End` or `BeginEnd`, or straight, to `GameOver`, which reports it over. The flags `_hasEnded`,
 * `_runsOn` and `_isEnding` record how far the ending has come, and the run number `_runs` tells a
 * late callback that its run has passed. The task, the try-again and the soft wrong-move sound
 * share `_nextSoundTime`, so that an unforced one is skipped while another is still due to be
 * heard.
 */
#include "minigame/mini_game.h"

#include "engine/input/input.h"

#include "scenario/steps/awaited_step.h"

#include <set>

namespace minigame {
namespace {

constexpr float SecondsBetweenComments = 5;
constexpr float SecondsBetweenWrongSounds = 3;
constexpr int CommentsBeforeTask = 3;

// Either an id or a clip is enough.
bool IsGiven(const Line& line)
{
    return !line.Id.IsEmpty() || line.Clip;
}

} // namespace

bool CountedGoal::Count()
{
    ++Done;
    if (Counter)
        Counter->UpdateView(Done, Needed);
    return IsReached();
}

void CountedGoal::Show() const
{
    _isFadingOut = false;
    if (Counter)
        Counter->Show(Done, Needed);
}

// Does nothing once a fade has begun: the `Hide` calls of `End` and `GameOver` would otherwise
// switch the counter off in the middle of it. `Show` clears the mark.
void CountedGoal::Hide() const
{
    if (Counter && !_isFadingOut)
        Counter->Enable(false);
}

void CountedGoal::FadeOut() const
{
    _isFadingOut = true;
    if (Counter)
        Counter->Hide();
}

IGameScenario* MiniGameBase::Bind(const IMiniGameData& commonData)
{
    BindServices(this, commonData);
    OnInitialize();
    // A later bind renews the services only, since registering the same hint keys again would
    // throw. The helpers come before the scene's hints, so that a hint named there can be found
    // when the scene's rungs ask for it.
    if (!std::exchange(_isBound, true)) {
        OnInitializeHelpers();
        OnSceneHints();
    }
    return this;
}

void MiniGameBase::OnSceneHints()
{
    if (_hints)
        RegisterSceneHints(*_hints);
}

void MiniGameBase::DefaultHints(std::string_view plan)
{
    // Looked up even when the scene has hints of its own, so that a wrong plan name throws in
    // every scene and not just in those that need the plan.
    const HintPlan& named = HintPlans::Named(plan);
    if (!HasSceneHints())
        RegisterSceneHints(named);
}

// A game that counts wrong answers in a row overrides this; any other refuses such rungs rather
// than dropping them silently.
void MiniGameBase::RegisterSceneHints(const HintPlan& plan)
{
    if (!plan.Answers.empty())
        throw std::invalid_argument("this game does not count wrong answers in a row");
    RegisterLadders(plan.Idle, plan.Wrong);
}

void MiniGameBase::NameHint(std::string name, Action hint)
{
    if (!_namedHints.emplace(std::move(name), std::move(hint)).second)
        throw std::invalid_argument("a game names each of its hints once");
}

Action MiniGameBase::HintNamed(const std::string& name)
{
    // The usual names are tried first, so they win over a game's own hint of the same name.
    if (name == "Pulse")
        return [this] { PulseHelp(); };
    if (name == "Finger")
        return [this] { FingerHelp(); };
    if (name == "TaskSound")
        return [this] { TaskHelp(); };
    const auto named = _namedHints.find(name);
    if (named == _namedHints.end())
        throw std::invalid_argument(fmt::format("a rung gives the hint \"{}\", which this game has not", name));
    return named->second;
}

template <class TKey>
void MiniGameBase::RegisterLadder(HelpInvoker<TKey>& invoker, const HintRungs& ladder)
{
    RegisterRungs(invoker, ladder, [this](const std::string& name) { return HintNamed(name); });
}

// `_idleRungs` keeps the ladder as it runs, closing rung included: a single idle rung at 9 that
// gives `Finger` is kept with another at 13. Wrong moves get no closing rung. A later call may add
// wrong-move rungs if its idle ladder is empty.
void MiniGameBase::RegisterLadders(const HintRungs& idleSeconds, const HintRungs& wrongMoves)
{
    if (!_idleRungs.empty() && !idleSeconds.empty())
        throw std::invalid_argument("a game is given one idle ladder");
    if (!idleSeconds.empty())
        _idleRungs = RoundOfIdleHints(idleSeconds);
    RegisterLadder(TimeHelpInvoker, RoundOfIdleHints(idleSeconds));
    RegisterLadder(MisTapHelpInvoker, wrongMoves);
}

void MiniGameBase::RegisterOwnLadder(minigame::MisTapHelpInvoker& count, const HintRungs& rungs)
{
    RegisterLadder(count, rungs);
}

void MiniGameBase::MisTap()
{
    PlayIncorrectSound();
    MisTapHelpInvoker.MisTap();
}

void MiniGameBase::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

void MiniGameBase::StartScenario(Action completeAction)
{
    BeginRun(std::move(completeAction));
    // Callbacks that an earlier run's ending left behind compare this number with their own and
    // then do nothing.
    ++_runs;
    _hasEnded = false;
    _runsOn = false;
    _isEnding = false;
    // Opens the input only if `GameOver` shut it; a lock set for another reason stays.
    if (std::exchange(_isShutByEnd, false))
        AllowInput(true);
    // Each start begins the idle count afresh, with every rung to come: a game that the story plays again for another
    // turn gives its hints again, and the time between two turns is nobody's idleness.
    TimeHelpInvoker.Reset();
    if (!Moves.ShowsLater)
        Moves.Show();
    OnStartScenario();
    // The game may end within its own start. Going on would subscribe a finished game to pauses
    // and set it running.
    if (_hasEnded)
        return;
    OnStarted();
    SubscribeOnPauseEvents();
    UnPause();
}

void MiniGameBase::TerminateScenario()
{
    // Dropped first, so that `GameOver` marks the run over without calling the story back.
    DropCompletion();
    GameOver();
}

void MiniGameBase::UnPause()
{
    // A game closed by `EndPlay` stays paused, while one that runs on after its end can still be
    // paused and resumed.
    if (_hasEnded && !_runsOn)
        return;
    BaseInput.ExpectLostTouch();
    PauseDependentObject::UnPause();
}

void MiniGameBase::OnFrame()
{
    if (ReadTouches() && IdleClockRuns())
        TimeHelpInvoker.Update();
}

bool MiniGameBase::ReadTouches()
{
    BaseInput.Update();
    return !BaseInput.IsLock && !_hasEnded;
}

// Gives the press of this frame, or null. A press starts the idle count again, and a frame without
// one feeds it. A frame that returns at the first test does neither, and its time is counted by
// the next `Update` unless a reset or suspension comes between.
const FingerHit* MiniGameBase::TakePress(bool isHeld)
{
    if (!ReadTouches() || isHeld || IsInputLocked)
        return nullptr;
    if (!BaseInput.WasPressed()) {
        TimeHelpInvoker.Update();
        return nullptr;
    }
    TimeHelpInvoker.Reset();
    return &BaseInput.LastHit();
}

void MiniGameBase::EndPlay()
{
    _hasEnded = true;
    _runsOn = false;
    Pause();
    UnsubscribeFromPauseEvents();
}

// Closes play to touches but leaves the frames and the pause events going. After an earlier end it
// does nothing, so a game that is already closed is not set running again.
void MiniGameBase::EndPlayRunningOn()
{
    if (_hasEnded)
        return;
    _hasEnded = true;
    _runsOn = true;
}

void MiniGameBase::GameOver()
{
    // An ending that a late callback asks for once the run is over, after the story stopped it, is not begun.
    _isEnding = true;
    // Stops a praise, quiet time or ending that is still waiting on its timer.
    _celebration.Kill();
    TerminateTaskSound();
    EndPlay();
    AllowInput(false);
    // Tells the next `StartScenario` that the lock is this ending's and may be lifted.
    _isShutByEnd = true;
    HideFinger();
    // However the game ended, its counter goes with it, and does not stand over the views that follow.
    Moves.Hide();
    // Comes last, because the completion may start the next run at once, and any step after it
    // would act on that run.
    FinishRun();
}

void MiniGameBase::InitializeGameScore(const app::MiniGameData& data)
{
    Scored = Make<MiniGameScore>(data.MaxScore, MisTapHelpInvoker, TimeHelpInvoker);
}

// Input stays shut until the task has been said. Without a clip the callback runs at once, so
// input opens again immediately. The idle count is reset at the end, so that listening to the task
// does not count as idleness.
void MiniGameBase::AskTask(const Line& task, Action onSaid)
{
    AllowInput(false);
    CurrentTaskSound = ClipOf(task);
    PlayTaskSound(true, [this, onSaid = std::move(onSaid)] {
        if (onSaid)
            onSaid();
        TimeHelpInvoker.Reset();
        AllowInput(true);
    });
}

bool MiniGameBase::PlayTaskSound(bool forcePlay, Action onComplete)
{
    // A game whose task has no line says nothing: whoever speaks is not cut off, and what waits for the task goes on.
    if (!CurrentTaskSound) {
        if (onComplete)
            onComplete();
        return false;
    }
    // A refusal does not call `onComplete`; a caller that waits for it has to force the play.
    if (Time::Now() < _nextSoundTime && !forcePlay)
        return false;
    _taskSoundPlaying = Speak(CurrentTaskSound, std::move(onComplete));
    _nextSoundTime = Time::Now() + LengthOf(CurrentTaskSound);
    return true;
}

void MiniGameBase::TerminateTaskSound()
{
    if (_taskSoundPlaying)
        _taskSoundPlaying->Kill();
}

void MiniGameBase::PlayIncorrectSound()
{
    // After three try-agains the next wrong move brings the task instead, and the count starts
    // from 0. If the voice is still busy, nothing is played and the count stays at 3, so the
    // following wrong move tries the task again. Without a task clip this branch is never taken.
    if (CurrentTaskSound && _motherCommentsCount > 0 && _motherCommentsCount % CommentsBeforeTask == 0) {
        if (PlayTaskSound())
            _motherCommentsCount = 0;
    } else if (!PlayMotherComment()) {
        PlayWrongActionSound();
    }
}

// A try-again of 2 seconds begun at 10 blocks other unforced sounds until 12 and the next
// try-again until 15. A wrong move between 12 and 15 gets the soft sound instead, through
// `PlayIncorrectSound`.
bool MiniGameBase::PlayMotherComment()
{
    const float now = Time::Now();
    if (now < _nextSoundTime || now < _nextMotherCommentSoundTime || !AudioList || !Hub())
        return false;
    ++_motherCommentsCount;
    _nextSoundTime = now + PlayTryAgain();
    _nextMotherCommentSoundTime = now + SecondsBetweenComments;
    return true;
}

bool MiniGameBase::PlayWrongActionSound()
{
    const float now = Time::Now();
    if (now < _nextSoundTime || now < _nextWrongActionSoundTime)
        return false;
    _nextSoundTime = now + PlayActionSound(ActionSound::WrongAction, true);
    _nextWrongActionSoundTime = now + SecondsBetweenWrongSounds;
    return true;
}

// Without `waitForEnd` the completion runs as soon as the sound has started.
void MiniGameBase::PlayCustomSound(AudioClip* sound, bool waitForEnd, const Action& onCompleted)
{
    Speak(sound, waitForEnd ? onCompleted : nullptr);
    if (!waitForEnd && onCompleted)
        onCompleted();
}

void MiniGameBase::End(const Ending& ending)
{
    if (IsGiven(ending.AfterPraise) &&
        (!ending.Praise || IsGiven(ending.Closing) || ending.Cheerer || ending.Seconds || ending.LastPart))
        throw std::invalid_argument("a line after the praise goes with the praise alone");
    if (ending.LastPart && ending.Seconds)
        throw std::invalid_argument("a game that ends with a last part of its own is over when that is");
    // Only the first ending of a run is played. The checks above come before it, so a
    // contradictory ending throws even when it would have been ignored.
    if (std::exchange(_isEnding, true))
        return;
    if (IsGiven(ending.AfterPraise) || ending.RunsOn)
        EndPlayRunningOn();
    else
        EndPlay();
    Moves.Hide();
    _confettiAt = ending.ConfettiAt;
    if (ending.Confetti)
        EndingConfetti();
    // A callback of this run's ending that comes after the story has started the game again ends nothing.
    const Action over = [this, run = _runs] {
        if (run == _runs)
            GameOver();
    };
    if (ending.PraiseAfter > 0) {
        _celebration = Delay(this, ending.PraiseAfter, [this, ending, over] { Celebrate(ending, over); });
        return;
    }
    Celebrate(ending, over);
}

// Plays the line or praise and the cheer, and settles what ends the run. A last part of the game's
// own comes first, then a fixed `Seconds`, then the end of the cheer, then the end of the closing
// line, and otherwise a timer for the length of the sound plus `Quiet`.
void MiniGameBase::Celebrate(const Ending& ending, const Action& over)
{
    const bool hasClosing = IsGiven(ending.Closing);
    if (IsGiven(ending.AfterPraise)) {
        _celebration = Delay(this, PlayPraise(), [this, line = ending.AfterPraise, over] { Say(line, over); });
        return;
    }
    const bool endsWithCheer = ending.Cheerer && !ending.Seconds && !ending.LastPart;
    const bool endsWithLine = hasClosing && !endsWithCheer && !ending.Seconds && !ending.LastPart;
    Action lineEnd;
    // The quiet time is kept in `_celebration`, so that `GameOver` can stop it.
    if (endsWithLine && ending.Quiet > 0)
        lineEnd = [this, over, quiet = ending.Quiet] { _celebration = Delay(this, quiet, over); };
    else if (endsWithLine)
        lineEnd = over;
    float seconds = 0;
    if (hasClosing && ending.Speaker) {
        Say(ending.Speaker, ending.Closing, ending.Talk, ending.Idle, lineEnd);
        // This form of `Say` gives the step and not a length, so the length is taken from the
        // clip.
        seconds = LengthOf(ClipOf(ending.Closing));
    } else if (hasClosing) {
        seconds = Say(ending.Closing, lineEnd);
    } else if (ending.Praise) {
        seconds = PlayPraise();
    }
    if (ending.Cheerer)
        PlayAnimationOnce(ending.Cheerer, ending.Cheer, ending.Idle, endsWithCheer ? over : Action{});
    // An unset `Seconds` differs from 0: 0 ends the run at once, while an unset one lets a praise
    // of 2 seconds with a `Quiet` of 1 end it after 3. Where the cheer or the line ends the run,
    // no timer is started, since their callbacks do it.
    if (ending.LastPart)
        ending.LastPart(seconds, over);
    else if (ending.Seconds == 0.0f)
        GameOver();
    else if (!endsWithCheer && !endsWithLine)
        _celebration = Delay(this, ending.Seconds.value_or(seconds + ending.Quiet), over);
}

void MiniGameBase::EndingConfetti() const
{
    // Confetti comes only between the start of an ending and the report that the run is over, so a
    // late call shows nothing.
    if (!_isEnding || IsOver())
        return;
    if (_confettiAt && Particles())
        Particles()->PlayWinParticles(_confettiAt);
    else
        PlayWinParticles();
}

float MiniGameBase::BeginEnd(Ending ending)
{
    // The last part is taken by this method itself, and `End` refuses the other two beside a last
    // part.
    if (ending.LastPart || ending.Seconds || IsGiven(ending.AfterPraise))
        throw std::invalid_argument("the game's own steps after the praise are its ending's last part");
    float said = 0;
    // The game's own steps go on, its frames too, and its `GameOver` ends it.
    ending.RunsOn = true;
    ending.LastPart = [&said](float seconds, const Action&) { said = seconds; };
    End(ending);
    // Stays 0 when an ending had already begun, since `End` then returns without calling the last
    // part.
    return said;
}

IGameScenario* MiniGameBase::Say(SkeletonRenderer* who, const Line& line, AnimationId talk, Name idle, Action onEnd)
{
    const SkeletonAnimationTalkScenarioData data{.Character = who,
                                                 .TalkAnimation = std::move(talk),
                                                 .IdleAnimation = std::move(idle),
                                                 .Source = VoiceSourceIfAny(),
                                                 .Clip = ClipOf(line),
                                                 .ParentComponent = this,
                                                 .WaitForEnd = true};
    auto* step = Make<SkeletonAnimationTalkScenario>(data);
    step->StartScenario(std::move(onEnd));
    return step;
}

// The line is taken by value: a coroutine keeps its own copy of such a parameter, while a
// reference could outlive the caller's object during the wait.
Routine MiniGameBase::Saying(Line line)
{
    const Completion said;
    Say(line, said.Callback());
    co_await said.Wait();
}

Routine MiniGameBase::Saying(SkeletonRenderer* who, Line line, AnimationId talk, Name idle)
{
    const Completion said;
    Say(who, line, std::move(talk), std::move(idle), said.Callback());
    co_await said.Wait();
}

Routine MiniGameBase::WaitingThen(float seconds, Action then)
{
    co_await Seconds(seconds);
    then();
}

Routine MiniGameBase::SayingThen(Line line, Action then)
{
    co_await Saying(std::move(line));
    then();
}

Routine MiniGameBase::SayingThen(float seconds, Line line, Action then)
{
    co_await Seconds(seconds);
    co_await Saying(std::move(line));
    then();
}

void MiniGameBase::PlayCountPhrase(const Line& number, Action onEnd)
{
    const int phrase = ++_countPhrases;
    Say(number, [this, phrase, onEnd = std::move(onEnd)] {
        // A newer phrase cuts this one off, which also ends it. If the second number starts during
        // the first, the first callback compares 1 with 2 and drops its `onEnd`, so only the
        // latest phrase carries the game on.
        if (phrase == _countPhrases && onEnd)
            onEnd();
    });
}

Tween MiniGameBase::MoveCamera(Vec2 to, float seconds, Ease ease) const
{
    // Needs the services to be bound, as `CommonData` is read here without a test.
    return TweenMove(CommonData->Camera, to, seconds).SetEase(ease);
}

Routine MiniGameBase::Walking(SkeletonRenderer* who, Vec2 to, AnimationId walk, Name then, float speed,
                              std::optional<float> normalSpeed)
{
    IGameScenario* step = WalkStep(who, to, std::move(walk), std::move(then), speed, normalSpeed);
    co_await Perform(step);
}

} // namespace minigame
