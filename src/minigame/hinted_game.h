#pragma once

#include "minigame/mini_game.h"
#include "toolkit/effects/pulse.h"

namespace minigame {

/// When each of the three usual hints comes. 0 leaves it out.
template <class TKey>
struct HintLadder {
    TKey Pulse = 0;
    TKey Finger = 0;
    TKey TaskSound = 0;
    /// The count starts again here, after any hint with the same key.
    TKey Restart = 0;
};

/// A pulse after 5 seconds or wrong taps, the task again after 7, the finger after 9, and so on from the start.
template <class TKey>
inline constexpr HintLadder<TKey> UsualHints{.Pulse = 5, .Finger = 9, .TaskSound = 7, .Restart = 9};

ENUM(HintPreset, Usual, Pointing);

/// What a wrong answer can bring: the task again, a try-again at once or at the mother's pace (`Comment`), the answer
/// to a wrong move (`Incorrect`: a try-again at her pace or else the soft sound), the soft sound alone at once, the
/// pulse, the finger once or tapping until a right answer, and the wrong answer's reaction.
ENUM(AnswerHint, TaskSound, TryAgain, Comment, Incorrect, WrongSound, Pulse, Finger, FingerLoop, React);

/// A rung of the ladder of wrong answers in a row, counted from the last right one: at that count, or at every
/// multiple of `every`. Of the rungs due at one count each gives what it names, but only the first sound is heard:
/// `[{every: 4, give: [TaskSound]}, {every: 2, give: [TryAgain]}, {at: 1, give: [React]}]`.
struct AnswerRung {
    int At = 0;
    int Every = 0;
    std::vector<AnswerHint> Give;

    RECORD_FIELDS(At, Every, Give)
    void CheckFields() const;
};

/// The ladders of a game: after idle seconds, after wrong moves, and after wrong answers in a row. A scene gives a
/// preset by name, `hints: Pointing`, or the ladders themselves,
/// `hints: {idle: {finger: 9, taskSound: 7, restart: 9}, wrong: {}, answers: [{every: 2, give: [TryAgain]}]}`.
struct HintPlan {
    HintLadder<float> Idle;
    HintLadder<int> Wrong;
    std::vector<AnswerRung> Answers;
};

/// `Usual` on both ladders; `Pointing`, no pulse, and the finger and the task sooner after wrong moves.
HintPlan HintsOf(HintPreset preset);
void ReadValue(const Data& data, HintPlan& plan);

using toolkit::Pulse;
using toolkit::Punch;

/// What tap, drag, draw and steering games share: hearing the finger, the answer to a wrong move, and the usual hints.
class HintedGame : public MiniGameBase {
protected:
    template <class Game>
    using TouchHandler = void (Game::*)(const FingerHit&);

    void GameOver() override;

    virtual void MisTap();
    /// After a right move: the finger goes, and both ladders start again.
    virtual void ResetHelpers();
    virtual void PulseHelp() {}
    virtual void FingerHelp() {}
    virtual void TaskHelp() { PlayTaskSound(); }
    /// One hint of the ladder of wrong answers. The task is said over any other voice; a game shows the finger, and
    /// plays the wrong answer's reaction, in its own way.
    virtual void AnswerHelp(AnswerHint hint);

    /// Counts a wrong answer, and gives the rungs of the scene's ladder that are due. Gives the count.
    int WrongAnswer();
    /// Starts the count of wrong answers again.
    void RightAnswer() { _wrongAnswers = 0; }

    /// For a game whose task a character says: says it again, as a hint, until the line ends or `StopRepeating`.
    void RepeatLine(SkeletonRenderer* who, const Line& line, AnimationId talk, Name idle, Action onEnd = {});
    /// Cuts the repeated line short, and gives whether it was being said. The speaker is left as the line left it.
    bool StopRepeating();

    void RegisterHints(const HintLadder<float>& idleSeconds, const HintLadder<int>& wrongMoves);
    void RegisterHints(const HintPlan& plan)
    {
        RegisterHints(plan.Idle, plan.Wrong);
        _answers = plan.Answers;
    }

    /// Hands the touches to these, in place of any named before, until `StopListening` or the end of the game.
    template <class Game>
    void ListenTo(TouchHandler<Game> down, TouchHandler<Game> drag = nullptr, TouchHandler<Game> up = nullptr)
    {
        StopListening();
        Game* game = static_cast<Game*>(this);
        _down = BaseInput.OnFingerDown.Add(game, down);
        _drag = drag ? BaseInput.OnDrag.Add(game, drag) : Subscription::None;
        _up = up ? BaseInput.OnFingerUp.Add(game, up) : Subscription::None;
    }
    void StopListening();
    /// Whether the scene gives the hints, in addition to any that the game registers itself.
    bool HasSceneHints() const { return _hints.has_value(); }
    bool FingerOnStart() const { return _fingerOnStart; }

    void OnSceneHints() override;
    void OnStarted() override;

private:
    template <class TKey>
    void RegisterLadder(HelpInvoker<TKey>& invoker, const HintLadder<TKey>& ladder);

    IGameScenario* _repeating = nullptr;
    std::vector<AnswerRung> _answers;
    int _wrongAnswers = 0;
    Subscription _down = Subscription::None;
    Subscription _drag = Subscription::None;
    Subscription _up = Subscription::None;
    /// In addition to any that the game registers itself, once.
    std::optional<HintPlan> _hints;
    bool _hasSceneHints = false;
    /// Whether the hint finger shows the way as soon as the game starts.
    bool _fingerOnStart = false;

    FIELDS(MiniGameBase, _hints, _fingerOnStart)
};

} // namespace minigame
