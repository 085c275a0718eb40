/*
 * Keeps a component registered with at most one pause menu.
 */
#include "minigame/pause_dependent_object.h"

namespace minigame {

void PauseDependentObject::SubscribeOnPauseEvents()
{
    UnsubscribeFromPauseEvents();
    _pauseMenuController = FindComponent<IPauseMenu>(Inactive::Include);
    if (_pauseMenuController)
        _pauseMenuController->PausedRegistration(this);
}

void PauseDependentObject::UnsubscribeFromPauseEvents()
{
    // The field is emptied before the call, so a repeated unsubscribe does nothing.
    if (IPauseMenu* menu = std::exchange(_pauseMenuController, nullptr))
        menu->PausedUnregistration(this);
}

} // namespace minigame
