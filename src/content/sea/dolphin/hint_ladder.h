#pragma once

#include "minigame/help_invoker.h"

namespace content::dolphin {

/// The hints that the dolphin's counting and riding games give an idle child and wrong taps alike: what to tap shows
/// itself, then swells, the finger points at it, and the task is said again, after which the idle ones start over.
struct HintLadder {
    Action Highlight;
    Action Pulse;
    Action Finger;
    Action Task;
    /// The idle second at which the ladder starts over: with the task, or a second after it.
    float IdleRestart = 14;
};

inline void RegisterHintLadder(minigame::TimeHelpInvoker& idle, minigame::MisTapHelpInvoker& wrong,
                               const HintLadder& ladder)
{
    constexpr float IdleTask = 14;
    idle.ActionRegistration(4, ladder.Highlight);
    idle.ActionRegistration(5, ladder.Pulse);
    idle.ActionRegistration(9, ladder.Finger);
    if (ladder.IdleRestart == IdleTask) {
        idle.ActionRegistration(IdleTask, [&idle, task = ladder.Task] {
            task();
            idle.Reset();
        });
    } else {
        idle.ActionRegistration(IdleTask, ladder.Task);
        idle.ActionRegistration(ladder.IdleRestart, [&idle] { idle.Reset(); });
    }
    wrong.ActionRegistration(3, ladder.Highlight);
    wrong.ActionRegistration(5, ladder.Pulse);
    wrong.ActionRegistration(7, ladder.Task);
    wrong.ActionRegistration(9, [&wrong, finger = ladder.Finger] {
        finger();
        wrong.Reset();
    });
}

} // namespace content::dolphin
