/*
 * Fills two help ladders, one for wrong taps and one for waiting, with the reactions of the hare
 * and the mother, and repeats the task by voice without talking over itself.
 */
#include "content/forest/hare/tap_jump_game.h"

#include "content/forest/hare/hare_eyes.h"

namespace content::hare {

REGISTER_TYPE(TapJumpGame);

void TapJumpGame::HelpActionRegistration()
{
    MisTapHelpInvoker.ActionRegistration(3, [this] { CloseEyes(_hareAnimation); });
    MisTapHelpInvoker.ActionRegistration(4, [this] { PlayIncorrectSound(); });
    MisTapHelpInvoker.ActionRegistration(5, [this] { OpenEyes(_hareAnimation); });
    MisTapHelpInvoker.ActionRegistration(6, [this] { RepeatTask(); });
    MisTapHelpInvoker.ActionRegistration(8, [this] { FingerHelp(); });
    // And so on from the start.
    MisTapHelpInvoker.ActionRegistration(9, [this] { MisTapHelpInvoker.Reset(); });
    TimeHelpInvoker.ActionRegistration(4, [this] { CloseEyes(_hareAnimation); });
    TimeHelpInvoker.ActionRegistration(6, [this] { OpenEyes(_hareAnimation); });
    TimeHelpInvoker.ActionRegistration(7, [this] { RepeatTask(); });
    TimeHelpInvoker.ActionRegistration(9, [this] { FingerHelp(); });
}

void TapJumpGame::RepeatTask()
{
    // The exchange reads the flag and clears it in one go: the first request gets true and starts
    // the voice, a second one meanwhile gets false and leaves, until the callback sets the flag
    // again.
    if (!std::exchange(_isCompleteTalk, false))
        return;
    Data.StartVoiceScenario->StartScenario([this] { _isCompleteTalk = true; });
}

} // namespace content::hare
