#pragma once

#include "content/forest/hare/audio_names.h"
#include "content/forest/hare/hare_eyes.h"
#include "templates/select/select_game.h"

namespace content::hare {

using namespace templates;

/// The child taps the hare to make it jump over the water. Each `Initialize` queues one jump.
class TapJumpGame : public SelectGame {
private:
    /// Beside the scene's ladders the hare shuts its eyes and opens them, and the mother answers a wrong tap.
    void OnInitializeHelpers() override
    {
        NameHint("CloseEyes", [this] { CloseEyes(_hareAnimation); });
        NameHint("OpenEyes", [this] { OpenEyes(_hareAnimation); });
        NameHint("Incorrect", [this] { PlayIncorrectSound(); });
    }
    void TaskHelp() override { RepeatTask(); }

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
