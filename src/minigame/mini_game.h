#pragma once

#include "engine/tween/tweens.h"
#include "minigame/game_base.h"
#include "minigame/hint_plan.h"
#include "minigame/pause_dependent_object.h"
#include "minigame/progress_widgets.h"
#include "minigame/score.h"
#include "scenario/audio/audio_list.h"
#include "scenario/steps/skeleton_steps.h"
#include "scenario/steps/sound_steps.h"

#include <variant>

namespace minigame {

/// A number of right moves that a game needs, and the counter that shows them if the scene gives one:
/// `moves: ./Counter`. The game shows it as it starts, and takes it away as it ends.
struct CountedGoal {
    int Needed = 1;
    int Done = 0;
    std::optional<MiniGameCounterUI> Counter;
    /// The game shows the counter itself (`Show`) once its count begins, after its task or its first move, and not as
    /// it starts.
    bool ShowsLater = false;

    /// Counts one more, and gives whether that was the last one needed.
    bool Count();
    bool IsReached() const { return Done >= Needed; }
    /// Fades the counter in, and brings back one that fades out.
    void Show() const;
    /// Takes the counter away at once, unless it fades out.
    void Hide() const;
    /// Fades the counter out, for a count that is over before the game is (the last sweet a guest asked for, the last
    /// pumpkin before the praise); the game's end lets it fade.
    void FadeOut() const;

    RECORD_FIELDS(Counter)

private:
    mutable bool _isFadingOut = false;
};

/// How a game ends once its goal is reached: confetti, the mother's praise or a closing line, and a cheer, in any
/// combination. The game is over when its `LastPart` says so if it has one, else after `Seconds` if given, else when
/// the cheer is over if there is one, else when the line or the praise is.
struct Ending {
    bool Confetti = true;
    /// Seconds of confetti before the praise or the line, and what follows them, begin (the planes found).
    float PraiseAfter = 0;
    /// Where the confetti bursts: by default before the camera. A last part may burst it later, or again, with
    /// `EndingConfetti` (the rider that arrives, the couples that have run off).
    Node* ConfettiAt = nullptr;
    bool Praise = true;
    /// Said in place of the praise, by `Speaker` when there is one.
    Line Closing;
    /// Said by the mother when the praise is over, and then the game is over; until then it runs on, shut (see
    /// `EndPlayRunningOn`). It goes with the praise alone: with no `Closing`, `Cheerer`, `Seconds` or `LastPart`.
    Line AfterPraise;
    SkeletonRenderer* Speaker = nullptr;
    AnimationId Talk;
    /// Played once, with the praise or the line.
    SkeletonRenderer* Cheerer = nullptr;
    AnimationId Cheer;
    /// What the speaker and the cheerer go back to.
    Name Idle = "Idle";
    std::optional<float> Seconds;
    /// Seconds of quiet after the line or the praise, where the game is over with it.
    float Quiet = 0;
    /// The game's frames go on until it is over (a ride that brakes to its stop), as `EndPlayRunningOn` has them.
    bool RunsOn = false;
    /// The game's own last part (a tool put away, a walk off, more lines), begun with the praise or the line, which
    /// it is told the length of: it is given the game's end to call when it is done. Its tweens and routines run
    /// whether or not the game's frames do (`RunsOn`). Not with `Seconds`.
    std::function<void(float said, Action over)> LastPart;
};

/// All of a mini-game but its data record. The game lies disabled in its scene until the story starts it as a step,
/// plays, and ends with `GameOver`.
class MiniGameBase : public PauseDependentObject,
                     public GameBase,
                     public IGameScenario,
                     public IScored,
                     public IGameScoreInitialise {
public:
    /// Leaves the input lock as it is, and starts the idle clock again.
    void StartScenario(Action completeAction) final;
    /// Runs `GameOver` without reporting it.
    void TerminateScenario() final;
    /// Does not wake a game that has ended, unless its frames run on to its end.
    void UnPause() override;

    // 0 until there is a score source.
    float Score() const final { return Scored ? Scored->Score() : 0; }
    float MaxScore() const final { return Scored ? Scored->MaxScore() : 0; }
    void InitializeGameScore(const app::MiniGameData& data) final;
    /// The idle ladder as it runs, once registered from the rungs that the scene writes.
    const HintRungs& IdleRungs() const { return _idleRungs; }

protected:
    void OnCreate() override { Pause(); }
    /// Reads the touches, and gives the idle hints while `BaseInput` is open and the idle clock runs.
    void OnFrame() override;
    /// Whether the idle time counts in this frame: by default while the game takes taps.
    virtual bool IdleClockRuns() const { return !IsInputLocked; }
    /// For a game's own `OnFrame`. False when `BaseInput` is locked or the game is over after the touches.
    bool ReadTouches();
    /// For a game that polls and answers presses one by one: while nothing is pressed the idle clock runs; a press
    /// starts it again and gives what the finger hit. Null while the game, or its caller, holds input, or has ended.
    const FingerHit* TakePress(bool isHeld = false);

    /// These run while the story is being built, before its first step, as it binds the game. A game played in several
    /// turns is bound again for each (each line, each cub): `OnInitialize` runs at every bind, and sets up the turn;
    /// `OnInitializeHelpers` and `OnSceneHints` only at the first, so that the game names its hints (`NameHint`),
    /// hooks what takes them away, and has its ladders registered once, however many turns it plays.
    virtual void OnInitialize() {}
    virtual void OnInitializeHelpers() {}
    /// After `OnInitializeHelpers`: the hints that the scene gives, `hints: {idle: {...}, wrong: {...}}`, in addition
    /// to any that the game registers itself.
    virtual void OnSceneHints();
    /// A game that counts wrong answers in a row takes that ladder too; any other refuses one.
    virtual void RegisterSceneHints(const HintPlan& plan);
    bool HasSceneHints() const { return _hints.has_value(); }

    /// Gives each rung of the two ladders its hints: after so many idle seconds, and after so many wrong moves. The
    /// idle round ends as `RoundOfIdleHints` has it.
    void RegisterLadders(const HintRungs& idleSeconds, const HintRungs& wrongMoves);
    /// A template's ladders, for its games whose scene gives none: the hint plan of that name
    /// (`DefaultHints("Sorting")`), which may give the template's own hints by name. A name that the plans have not is
    /// refused, whether or not the scene gives hints.
    void DefaultHints(std::string_view plan);
    /// A hint of the game's own, for the rungs of its scene's ladders to give by that name.
    void NameHint(std::string name, Action hint);
    /// A ladder of wrong moves that the game counts apart from the usual one (taps on a character, say), on a count of
    /// its own: its rungs, which the scene writes, give their hints by name as the usual ladders' do, and `Restart`
    /// starts this count again. After the hints that it gives are named.
    void RegisterOwnLadder(minigame::MisTapHelpInvoker& count, const HintRungs& rungs);
    // What the ladders give; each game shows them in its own way, and says the task again by default.
    virtual void PulseHelp() {}
    virtual void FingerHelp() {}
    virtual void TaskHelp() { PlayTaskSound(); }
    /// A wrong move: its answer, and the next rung of the wrong-move ladder.
    virtual void MisTap();
    /// After a right move: the finger goes, and both ladders start again.
    virtual void ResetHelpers();
    virtual void OnStartScenario() = 0;
    /// After `OnStartScenario`, for a game that has not ended in it.
    virtual void OnStarted() {}

    /// Stops play for good and reports it; only the first report of a start reaches the story. An override cleans up,
    /// then calls this.
    virtual void GameOver();
    /// Stops play for good, for a game that has a closing line to say before its `GameOver`: no resume wakes it.
    void EndPlay();
    /// Stops play for good but lets the game run on until its `GameOver`, for an ending that is the game's own last
    /// part (a ride that slows to its stop, a town going by, a closing line): the game takes no more hints and polls no
    /// press, its frames still run, and so do the handlers that it listens with, as far as it lets the touches in (the
    /// boat still steered); a pause still holds it. Once the game has ended it does nothing.
    void EndPlayRunningOn();
    /// Confetti and praise, and then the end of the game: when the praise is over, unless a time is given.
    void CelebrateAndEnd(std::optional<float> afterSeconds = {}) { End({.Seconds = afterSeconds}); }
    /// The one way to end with praise, or with any other part of an `Ending`. Only the first call of a run counts, and
    /// none once the run is over.
    void End(const Ending& ending);
    bool HasEnded() const { return _hasEnded; }
    /// Begins `ending` for a game whose own steps go on after its praise or line, as its last part, and end in the
    /// game's `GameOver`; until then its frames run on, shut. Gives the length of the praise or the line.
    float BeginEnd(Ending ending);
    /// The praise of a right move; on the move that reaches the goal, the praise of the game's `ending`, which
    /// `BeginEnd` begins.
    float PraiseOrEnd(bool reachesGoal, const Ending& ending) { return reachesGoal ? BeginEnd(ending) : PlayPraise(); }
    /// The confetti of the ending that has begun, where it gives it, for its last part; nothing at another time.
    void EndingConfetti() const;
    virtual void AllowInput(bool allow) { IsInputLocked = !allow; }

    /// False when another voice has the floor and `forcePlay` is off, and when there is no task line (then `onComplete`
    /// runs at once). `onComplete` runs even if the line is cut short.
    bool PlayTaskSound(bool forcePlay = false, Action onComplete = {});
    /// Locks the input and says the task, which the hints then repeat, over any other voice. When it has been said,
    /// `onSaid` runs, the idle hints start again and the input opens: a game that shuts its touches out with
    /// `BaseInput.IsLock` opens them in `onSaid`.
    void AskTask(const Line& task, Action onSaid = {});
    void TerminateTaskSound();
    /// Answers a wrong action: a try-again phrase or else a soft sound, and after every third phrase the task again.
    void PlayIncorrectSound();
    bool PlayMotherComment();
    bool PlayWrongActionSound();
    /// On the voice's source, whoever is speaking.
    void PlayCustomSound(AudioClip* sound, bool waitForEnd = false, const Action& onCompleted = {});

    using GameBase::Say;
    /// Says a line with a character's mouth, taking the voice from whoever has it. Gives the running step.
    IGameScenario* Say(SkeletonRenderer* who, const Line& line, AnimationId talk, Name idle = "Idle",
                       Action onEnd = {});
    // The same two, for a routine to await.
    Routine Saying(Line line);
    Routine Saying(SkeletonRenderer* who, Line line, AnimationId talk, Name idle = "Idle");
    /// For an ending's `LastPart` that keeps the pace of a routine, whose waits end at another moment of the frame
    /// than the base's timers: `then` after the seconds, after the line, or after the seconds and the line.
    Routine WaitingThen(float seconds, Action then);
    Routine SayingThen(Line line, Action then);
    Routine SayingThen(float seconds, Line line, Action then);
    /// Says a number of a count. A number said before the last is over cuts it short, and then only the later one's
    /// `onEnd` runs, when it is over.
    void PlayCountPhrase(const Line& number, Action onEnd);
    /// Walks a character to a point and waits for its arrival, as `WalkStep` gives it.
    Routine Walking(SkeletonRenderer* who, Vec2 to, AnimationId walk, Name then, float speed,
                    std::optional<float> normalSpeed = {});

    /// The camera glides there, at its depth, and the game goes on at once.
    Tween MoveCamera(Vec2 to, float seconds, Ease ease = Ease::InOutSine) const;

    AudioSource* VoiceSource() const { return CommonData->Audio->VoicesSource(); }
    /// For a sound that is to play beside the voice and the action sounds.
    AudioSource* SpareSource() const { return CommonData->Audio->ActionSoundsPlayer()->DefaultAudioSource(); }

    IGameScenario* Bind(const IMiniGameData& commonData);

    AudioClip* CurrentTaskSound = nullptr;
    /// For the game's own handlers; unlike `BaseInput.IsLock` it does not stop the events.
    bool IsInputLocked = false;
    IScored* Scored = nullptr;
    /// For a game that counts its right moves; see `CountedGoal`.
    CountedGoal Moves;

private:
    template <class TKey>
    void RegisterLadder(HelpInvoker<TKey>& invoker, const HintRungs& ladder);
    /// What a rung gives, by the name that the scene writes.
    Action HintNamed(const std::string& name);
    /// The praise or the line of an ending, its cheer and its last part, which end it through `over`.
    void Celebrate(const Ending& ending, const Action& over);

    PlaySoundScenario* _taskSoundPlaying = nullptr;
    Tween _celebration;
    /// Where the ending that has begun bursts its confetti.
    Node* _confettiAt = nullptr;
    bool _hasEnded = false;
    /// Ended, with its frames running on.
    bool _runsOn = false;
    bool _isEnding = false;
    /// The runs begun, so that an ending's late callback knows its own.
    int _runs = 0;
    /// The last run's end shut the game's input: the next start opens it again.
    bool _isShutByEnd = false;
    /// The task, the mother's phrases and the wrong-action sound share this gate.
    float _nextSoundTime = 0;
    float _nextWrongActionSoundTime = 0;
    float _nextMotherCommentSoundTime = 0;
    int _motherCommentsCount = 0;
    /// How many numbers have been said, so that a number cut short ends nothing.
    int _countPhrases = 0;
    std::optional<HintPlan> _hints;
    /// The game has been bound once: its hints are named and its ladders registered.
    bool _isBound = false;
    std::map<std::string, Action, std::less<>> _namedHints;
    HintRungs _idleRungs;

    FIELDS(PauseDependentObject, Moves, _hints)
};

/// The record of a game that needs nothing from its story.
struct NoGameData {};

/// A mini-game with the record that its story hands it. `Base` is `MiniGameBase`, or a template game built on that.
template <class TData = NoGameData, class Base = MiniGameBase>
class MiniGame : public Base {
public:
    using GameData = TData;

    /// Gives the game itself, as a step.
    IGameScenario* Initialize(TData data, const IMiniGameData& commonData)
    {
        Data = std::move(data);
        return this->Bind(commonData);
    }

    IGameScenario* Initialize(TData data, const IMiniGameData& commonData, IAudioList* audioList, AudioClip* taskClip)
    {
        this->AudioList = audioList;
        this->CurrentTaskSound = taskClip;
        return Initialize(std::move(data), commonData);
    }

    // For a record that carries the shared services itself.
    IGameScenario* Initialize(const TData& data) { return Initialize(data, CommonDataIn(data)); }
    IGameScenario* Initialize(const TData& data, IAudioList* audioList, AudioClip* taskClip)
    {
        return Initialize(data, CommonDataIn(data), audioList, taskClip);
    }

protected:
    TData Data{};

private:
    static IMiniGameData CommonDataIn(const TData& data)
    {
        if constexpr (std::derived_from<TData, IMiniGameDataContainer>) {
            return data.GetMiniGameData();
        } else {
            static_assert(std::derived_from<TData, IMiniGameData>,
                          "Wrong TData type or use Initialize(TData data, IMiniGameData commonData) instead");
            return data;
        }
    }
};

/// A step that a scene can write out in full: a record of fields or a plain value, but no component.
template <class T>
concept WrittenStep = !std::is_abstract_v<T> && !std::derived_from<T, Entity> && std::is_copy_constructible_v<T> &&
                      (
                          requires(T & step, FieldVisitor& visitor) { step.VisitFields(visitor); } ||
                          requires(const Data& data, T& step) { ReadValue(data, step); });

/// A game that works through a queue of steps. It calls the three step operations itself, when it sees fit. Its steps
/// are the scene's, `steps: [...]`, unless it fills the queue otherwise; a queue of pointers points into that list.
template <class TStep, class Base = MiniGameBase>
class SteppedRules : public Base {
    using SceneStep = std::remove_pointer_t<TStep>;
    static constexpr bool HasSceneSteps = WrittenStep<SceneStep>;

public:
    void VisitFields(FieldVisitor& visitor)
    {
        Base::VisitFields(visitor);
        if constexpr (HasSceneSteps)
            VISIT_FIELDS(visitor, Steps);
    }

protected:
    /// Fills `GameSteps`, in the order of play: by default with the scene's steps, of which there must be one.
    virtual void InitializeSteps()
    {
        if constexpr (HasSceneSteps) {
            if (Steps.empty())
                throw std::invalid_argument("the scene gives the game no steps");
            GameSteps.clear();
            for (SceneStep& step : Steps) {
                if constexpr (std::is_pointer_v<TStep>)
                    GameSteps.push_back(&step);
                else
                    GameSteps.push_back(step);
            }
        } else {
            throw std::logic_error("a game whose steps no scene can write fills the queue itself");
        }
    }
    /// Sets the scene up for `CurrentStep`.
    virtual void InitializeStep() = 0;
    /// Leaves the finished step for the next one, or ends the game.
    virtual void ToNextStep() = 0;

    /// Null or all zero once the queue is empty. Steps that change during play are queued as pointers.
    TStep CurrentStep() const { return GameSteps.empty() ? TStep{} : GameSteps.front(); }

    /// The usual `ToNextStep`: drops the finished step and goes on as `BeginNextStep`.
    void AdvanceSteps(const Action& finish = {})
    {
        if (!GameSteps.empty())
            GameSteps.pop_front();
        BeginNextStep(finish);
    }

    /// Sets up the step at the head of the queue or, when none is left, ends the game through `finish`, by default
    /// `GameOver`.
    void BeginNextStep(const Action& finish = {})
    {
        if (!GameSteps.empty())
            InitializeStep();
        else if (finish)
            finish();
        else
            this->GameOver();
    }

    std::deque<TStep> GameSteps;
    /// As the scene writes them; empty for a game whose steps it cannot write.
    std::conditional_t<HasSceneSteps, std::vector<SceneStep>, std::vector<std::monostate>> Steps;
};

template <class TData, class TStep, class Base = MiniGameBase>
class SteppedMiniGame : public MiniGame<TData, SteppedRules<TStep, Base>> {
};

/// A game that draws its steps one at a time, without end.
template <class TData, class TStep>
class EndlessMinGame : public MiniGame<TData> {
public:
    const TStep& Current() const { return _current; }
    virtual bool MoveNext() = 0;
    virtual void Reset() {}
    virtual void Dispose() {}

protected:
    void GameOver() override
    {
        // Disposed of once the story has gone on, which the base's end lets it do.
        MiniGame<TData>::GameOver();
        Dispose();
    }

    TStep _current{};
};

} // namespace minigame
