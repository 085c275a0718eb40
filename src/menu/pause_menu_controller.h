#pragma once

#include "engine/scene/calls.h"
#include "engine/ui/rect_transform.h"
#include "scenario/audio/cartoon_audio_controller.h"
#include "scenario/episode_screens.h"

namespace menu {

using namespace engine;

/// Freezes and resumes the game, restarts it, and leads back to the menu. Its own node is the menu that is shown, so it
/// is inactive for most of the time and relies on no hook.
class BasePauseMenuController : public Component, public scenario::IPauseMenu {
public:
    void PausedRegistration(scenario::IPaused* paused) override;
    void PausedUnregistration(scenario::IPaused* paused) override;

    virtual void ShowPauseMenu();
    virtual void HidePauseMenu();
    virtual void Restart();
    virtual void BackToMenu();
    /// For a back button that is always in view: the first tap brings out the restart button for a while, and a
    /// second one within that time goes to the menu.
    virtual void ActivateBack();

    Event<> Paused;
    /// Whenever the menu hides, also on the way out of the scene.
    Event<> Resumed;
    Event<> Restarted;
    Event<> Finished;

    RectTransform* RestartButton = nullptr;

protected:
    virtual void DeactivateBack();

private:
    struct Registration {
        scenario::IPaused* Listener;
        Subscription OnPaused;
        Subscription OnResumed;
    };

    void OnHidePauseMenu(bool freezeTime);
    void SetShown(bool shown);
    void SlideRestartButton(float distance, float seconds);
    Tween PopRestartButton(float fromScale, float toScale);

    std::vector<Node*> _objectsToHide;

    std::vector<Registration> _registrations;
    bool _isActivated = false;

    FIELDS(Component, _objectsToHide, RestartButton)
    METHODS(Component, &BasePauseMenuController::ShowPauseMenu, &BasePauseMenuController::HidePauseMenu,
            &BasePauseMenuController::Restart, &BasePauseMenuController::BackToMenu,
            &BasePauseMenuController::ActivateBack)
};

/// The pause menu of a story, which pauses its sounds too.
class PauseMenuController : public BasePauseMenuController {
public:
    void ShowPauseMenu() override;
    void HidePauseMenu() override;

private:
    scenario::CartoonAudioController* AudioController();

    /// The scene's unless given.
    scenario::CartoonAudioController* _audioController = nullptr;

    FIELDS(BasePauseMenuController, _audioController)
};

} // namespace menu
