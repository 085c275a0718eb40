#pragma once

#include "minigame/mini_game.h"
#include "toolkit/effects/pulse.h"

namespace minigame {

using toolkit::Pulse;
using toolkit::Punch;

/// What tap, drag, draw and steering games share: hearing the finger, the answer to a wrong move, and the usual hints.
class HintedGame : public MiniGameBase {
public:
    /// With the count of a rung of wrong answers in a row (its `at`, else its `every`), when it is due.
    Event<int> OnAnswerRung;
    /// The counts of the rungs of wrong answers in a row, in their order.
    std::vector<int> AnswerRungs() const;

protected:
    template <class Game>
    using TouchHandler = void (Game::*)(const FingerHit&);

    void GameOver() override;

    /// One hint of the ladder of wrong answers. The task is said over any other voice; a game shows the finger, and
    /// plays the wrong answer's reaction, in its own way. Gives the length of the sound that it started: of the task,
    /// a try-again at once or the soft sound; 0 for any other hint, or when nothing was heard.
    virtual float AnswerHelp(AnswerHint hint);

    /// Counts a wrong answer, and gives the rungs of the scene's ladder that are due. Gives the count.
    int WrongAnswer();
    /// How long the taps wait after the last wrong answer: the length of the sound that a rung with `hold` gave, else
    /// 0.
    float AnswerHold() const { return _hold; }
    /// Starts the count of wrong answers again.
    void RightAnswer() { _wrongAnswers = 0; }

    /// For a game whose task a character says: says it again, as a hint, until the line ends or `StopRepeating`.
    void RepeatLine(SkeletonRenderer* who, const Line& line, AnimationId talk, Name idle, Action onEnd = {});
    /// Cuts the repeated line short, and gives whether it was being said. The speaker is left as the line left it.
    bool StopRepeating();

    /// The idle and wrong-move ladders, and the rungs of wrong answers in a row.
    void RegisterHints(const HintPlan& plan)
    {
        RegisterLadders(plan.Idle, plan.Wrong);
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
    bool FingerOnStart() const { return _fingerOnStart; }

    void RegisterSceneHints(const HintPlan& plan) override { RegisterHints(plan); }
    void OnStarted() override;

private:
    IGameScenario* _repeating = nullptr;
    std::vector<AnswerRung> _answers;
    int _wrongAnswers = 0;
    float _hold = 0;
    Subscription _down = Subscription::None;
    Subscription _drag = Subscription::None;
    Subscription _up = Subscription::None;
    /// Whether the hint finger shows the way as soon as the game starts.
    bool _fingerOnStart = false;

    FIELDS(MiniGameBase, _fingerOnStart)
};

} // namespace minigame
