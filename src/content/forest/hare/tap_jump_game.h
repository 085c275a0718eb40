#pragma once

#include "content/forest/hare/audio_names.h"
#include "content/forest/hare/hare_eyes.h"
#include "templates/select/select_game.h"

namespace content::hare {

using namespace templates;

/// The child taps the hare to make it jump over the water. Each `Initialize` queues one jump.
class TapJumpGame : public SelectGame {
private:
    void HelpActionRegistration() override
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

    void RepeatTask()
    {
        if (!std::exchange(_isCompleteTalk, false))
            return;
        Data.StartVoiceScenario->StartScenario([this] { _isCompleteTalk = true; });
    }

    SkeletonRenderer* _hareAnimation = nullptr;
    /// A repeated request is not started again while it is still said.
    bool _isCompleteTalk = true;

    FIELDS(SelectGame, Required(_hareAnimation))
};

REGISTER_TYPE(TapJumpGame);

} // namespace content::hare
