#include "minigame/hinted_game.h"

#include <set>

namespace minigame {

void HintedGame::GameOver()
{
    StopListening();
    MiniGameBase::GameOver();
}

void HintedGame::MisTap()
{
    PlayIncorrectSound();
    MisTapHelpInvoker.MisTap();
}

void HintedGame::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

template <class TKey>
void HintedGame::RegisterLadder(HelpInvoker<TKey>& invoker, const HintLadder<TKey>& ladder)
{
    for (const TKey key : std::set{ladder.Pulse, ladder.Finger, ladder.TaskSound, ladder.Restart}) {
        if (key == 0)
            continue;
        invoker.ActionRegistration(key, [this, &invoker, ladder, key] {
            if (key == ladder.Pulse)
                PulseHelp();
            if (key == ladder.Finger)
                FingerHelp();
            if (key == ladder.TaskSound)
                TaskHelp();
            if (key == ladder.Restart)
                invoker.Reset();
        });
    }
}

void HintedGame::RegisterHints(const HintLadder<float>& idleSeconds, const HintLadder<int>& wrongMoves)
{
    RegisterLadder(TimeHelpInvoker, idleSeconds);
    RegisterLadder(MisTapHelpInvoker, wrongMoves);
}

void HintedGame::StopListening()
{
    BaseInput.OnFingerDown.Remove(std::exchange(_down, Subscription::None));
    BaseInput.OnDrag.Remove(std::exchange(_drag, Subscription::None));
    BaseInput.OnFingerUp.Remove(std::exchange(_up, Subscription::None));
}

} // namespace minigame
