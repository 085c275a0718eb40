/*
 * Shows and hides the pause menu, stops time with it, and tells registered listeners through the
 * Paused and Resumed events. Hiding, restarting and leaving share OnHidePauseMenu; the last two
 * keep time at 0 while the next scene is requested. The back control needs two taps, and the
 * restart button is in view between them. PauseMenuController adds the story's audio around
 * showing and hiding.
 */
#include "menu/pause_menu_controller.h"

#include "app/scene_loading/scene_loader.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "scenario/abstract_game_scenario.h"

namespace menu {
namespace {

constexpr float RestartButtonTravel = 130;
constexpr float RestartButtonDropSeconds = 0.1f;
constexpr float RestartButtonPopSeconds = 0.2f;
constexpr float BackArmedSeconds = 3;

// The reference cast throws std::bad_cast for a listener that is not an Entity, so each listener
// must be one.
Owner OwnerOfPaused(const scenario::IPaused* paused)
{
    return &dynamic_cast<const Entity&>(*paused);
}

} // namespace

REGISTER_TYPE(BasePauseMenuController);
REGISTER_TYPE(PauseMenuController);

void BasePauseMenuController::PausedRegistration(scenario::IPaused* paused)
{
    // Registering the same listener twice gives it two calls per event, and one unregistration
    // takes away only one pair.
    _registrations.push_back({paused, Paused.Add(OwnerOfPaused(paused), [paused] { paused->Pause(); }),
                              Resumed.Add(OwnerOfPaused(paused), [paused] { paused->UnPause(); })});
}

void BasePauseMenuController::PausedUnregistration(scenario::IPaused* paused)
{
    const auto registration = std::ranges::find(_registrations, paused, &Registration::Listener);
    if (registration == _registrations.end())
        return;
    Paused.Remove(registration->OnPaused);
    Resumed.Remove(registration->OnResumed);
    _registrations.erase(registration);
}

void BasePauseMenuController::ShowPauseMenu()
{
    SetShown(true);
    // Time stops before the event, so listeners already see a scale of 0.
    Time::SetScale(0);
    Paused.Raise();
}

void BasePauseMenuController::HidePauseMenu()
{
    OnHidePauseMenu(false);
}

void BasePauseMenuController::Restart()
{
    OnHidePauseMenu(true);
    // The mark is set before the Restarted listeners run and before the scene is loaded again.
    if (FindComponent<scenario::AbstractGameScenario>())
        scenario::AbstractGameScenario::MarkRestartState();
    Restarted.Raise();
    app::SceneLoader::LoadScene(Scenes::CurrentName());
}

void BasePauseMenuController::BackToMenu()
{
    OnHidePauseMenu(true);
    Finished.Raise();
    app::SceneLoader::LoadMenu();
}

// Resumed is raised even when freezeTime keeps the scale at 0, so listeners are unpaused on the
// way out too.
void BasePauseMenuController::OnHidePauseMenu(bool freezeTime)
{
    SetShown(false);
    Time::SetScale(freezeTime ? 0 : 1);
    Resumed.Raise();
}

void BasePauseMenuController::SetShown(bool shown)
{
    for (Node* object : _objectsToHide)
        object->SetActive(!shown);
    GetNode()->SetActive(shown);
}

void BasePauseMenuController::ActivateBack()
{
    if (_isActivated)
        return BackToMenu();
    if (!RestartButton)
        throw std::logic_error("The back control needs a restartButton");
    _isActivated = true;
    // The slide goes first because it completes every tween on the button. After the pop it would
    // jump the scale to its end, and after the activation a collapse still running could hide the
    // button again.
    SlideRestartButton(-RestartButtonTravel, RestartButtonDropSeconds);
    RestartButton->GetNode()->SetActive(true);
    PopRestartButton(0, 1);
    Delay(this, BackArmedSeconds, [this] { DeactivateBack(); });
}

void BasePauseMenuController::DeactivateBack()
{
    _isActivated = false;
    SlideRestartButton(RestartButtonTravel, RestartButtonPopSeconds);
    PopRestartButton(1, 0).OnComplete([this] { RestartButton->GetNode()->SetActive(false); });
}

void BasePauseMenuController::SlideRestartButton(float distance, float seconds)
{
    // The way is measured from where the last slide was heading.
    CompleteTweens(RestartButton);
    // Had a slide from 0 to -130 been cut off at -60, adding 130 would end at 70 instead of 0.
    TweenAnchoredMoveY(RestartButton, RestartButton->AnchoredPosition().y + distance, seconds);
}

Tween BasePauseMenuController::PopRestartButton(float fromScale, float toScale)
{
    RestartButton->GetNode()->SetLocalScale(fromScale);
    // The tween runs on the node but is filed under the RectTransform, which is where
    // SlideRestartButton looks for tweens to complete.
    return TweenScale(RestartButton->GetNode(), toScale, RestartButtonPopSeconds)
        .SetEase(Ease::OutBack)
        .SetTarget(RestartButton);
}

void PauseMenuController::ShowPauseMenu()
{
    if (scenario::CartoonAudioController* audio = AudioController())
        audio->Pause();
    BasePauseMenuController::ShowPauseMenu();
}

// Restart and BackToMenu do not pass through here, so they leave the audio paused.
void PauseMenuController::HidePauseMenu()
{
    if (scenario::CartoonAudioController* audio = AudioController())
        audio->UnPause();
    BasePauseMenuController::HidePauseMenu();
}

scenario::CartoonAudioController* PauseMenuController::AudioController()
{
    // A search that finds nothing is repeated at the next call, and callers must accept null.
    if (!_audioController)
        _audioController = FindComponent<scenario::CartoonAudioController>();
    return _audioController;
}

} // namespace menu
