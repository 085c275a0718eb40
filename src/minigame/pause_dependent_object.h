#pragma once

#include "scenario/episode_screens.h"
#include "scenario/step.h"

namespace minigame {

using namespace scenario;

/// A component that the scene's pause menu, if there is one, pauses by disabling it.
class PauseDependentObject : public Component, public IPaused {
public:
    void Pause() override { SetEnabled(false); }
    void UnPause() override { SetEnabled(true); }

protected:
    void SubscribeOnPauseEvents();
    void UnsubscribeFromPauseEvents();

private:
    /// The one that it is registered with.
    IPauseMenu* _pauseMenuController = nullptr;
};

} // namespace minigame
