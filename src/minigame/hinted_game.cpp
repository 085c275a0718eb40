#include "minigame/hinted_game.h"

#include <set>

namespace minigame {

void Pulse(AnyNode thing, float factor)
{
    constexpr float swellSeconds = 0.5f;
    if (!IsTweening(thing))
        TweenScale(thing, thing->LocalScale() * factor, swellSeconds).SetLoops(2, Loop::Yoyo);
}

void Punch(AnyNode thing, float amount)
{
    constexpr float punchSeconds = 0.4f;
    if (!IsTweening(thing))
        PunchScale(thing, Vec3(amount), punchSeconds, {.Vibrato = 4});
}

void HintedGame::OnFrame()
{
    BaseInput.Update();
    if (!BaseInput.IsLock && !HasEnded())
        TimeHelpInvoker.Update();
}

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
