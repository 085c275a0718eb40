#pragma once

#include "content/forest/hare/audio_names.h"
#include "templates/select/select_game.h"

namespace content::hare {

using namespace templates;

/// The child taps the hare to make it jump over the water. Each `Initialize` queues one jump.
class TapJumpGame : public SelectGame {
private:
    void HelpActionRegistration() override;
    void RepeatTask();

    SkeletonRenderer* _hareAnimation = nullptr;
    /// A repeated request is not started again while it is still said.
    bool _isCompleteTalk = true;

    FIELDS(SelectGame, Required(_hareAnimation))
};

} // namespace content::hare
