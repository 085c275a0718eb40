/*
 * Counts wrong answers in a row and gives the help that the scene's rungs set for that count.
 * `WrongAnswer` walks the rungs and hands their hints to `AnswerHelp`, whose result can become the
 * time for which taps wait. It also repeats a character's task line until it ends or is cut short,
 * and drops the touch subscriptions when the game ends.
 */
#include "minigame/hinted_game.h"

namespace minigame {

int HintedGame::WrongAnswer()
{
    const int count = ++_wrongAnswers;
    bool spoken = false;
    _hold = 0;
    for (const AnswerRung& rung : _answers) {
        if (count != rung.At && (rung.Every == 0 || count % rung.Every != 0))
            continue;
        OnAnswerRung.Raise(rung.At != 0 ? rung.At : rung.Every);
        for (const AnswerHint hint : rung.Give) {
            if (hint == AnswerHint::Restart) {
                // Only the member goes back to 0. The local `count` stays, so the rungs that
                // follow are still judged by this answer, and the caller gets its number.
                _wrongAnswers = 0;
                continue;
            }
            const bool sounds = hint != AnswerHint::Pulse && hint != AnswerHint::Finger &&
                                hint != AnswerHint::FingerLoop && hint != AnswerHint::React;
            // The first hint of a sounding kind takes the turn for this answer, even if it turns
            // out silent. With `TaskSound` every 4 and `TryAgain` every 2, the fourth wrong answer
            // gives the task alone.
            if (sounds && std::exchange(spoken, true))
                continue;
            const float seconds = AnswerHelp(hint);
            if (sounds && rung.Hold)
                _hold = seconds;
        }
    }
    return count;
}

std::vector<int> HintedGame::AnswerRungs() const
{
    std::vector<int> counts;
    for (const AnswerRung& rung : _answers)
        counts.push_back(rung.At != 0 ? rung.At : rung.Every);
    return counts;
}

float HintedGame::AnswerHelp(AnswerHint hint)
{
    switch (hint) {
    case AnswerHint::TaskSound: return PlayTaskSound(true) && CurrentTaskSound ? CurrentTaskSound->Length() : 0;
    case AnswerHint::TryAgain: return PlayTryAgain();
    case AnswerHint::Comment: PlayMotherComment(); break;
    case AnswerHint::Incorrect: PlayIncorrectSound(); break;
    case AnswerHint::WrongSound: return PlayActionSound(ActionSound::WrongAction, true);
    case AnswerHint::Pulse: PulseHelp(); break;
    case AnswerHint::Finger:
    case AnswerHint::FingerLoop: FingerHelp(); break;
    case AnswerHint::React:
    case AnswerHint::Restart: break;
    }
    return 0;
}

void HintedGame::OnStarted()
{
    if (_fingerOnStart)
        FingerHelp();
}

void HintedGame::GameOver()
{
    // Before the base reports the run over: the completion may start the game again, and touches
    // subscribed by that start must stay.
    StopListening();
    MiniGameBase::GameOver();
}

void HintedGame::RepeatLine(SkeletonRenderer* who, const Line& line, AnimationId talk, Name idle, Action onEnd)
{
    _repeating = Say(who, line, std::move(talk), std::move(idle), [this, onEnd = std::move(onEnd)] {
        _repeating = nullptr;
        if (onEnd)
            onEnd();
    });
}

bool HintedGame::StopRepeating()
{
    // Taken out first, so that whatever the termination calls finds no line being repeated.
    IGameScenario* repeating = std::exchange(_repeating, nullptr);
    if (repeating)
        repeating->TerminateScenario();
    return repeating != nullptr;
}

void HintedGame::StopListening()
{
    BaseInput.OnFingerDown.Remove(std::exchange(_down, Subscription::None));
    BaseInput.OnDrag.Remove(std::exchange(_drag, Subscription::None));
    BaseInput.OnFingerUp.Remove(std::exchange(_up, Subscription::None));
}

} // namespace minigame
