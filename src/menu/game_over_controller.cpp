/*
 * Times a level and ends it: the play time, without pauses, becomes one to three stars, which are
 * saved to the profile and shown. The game then stands still until the menu loads, by itself after
 * a delay or sooner through BackToMenu.
 */
#include "menu/game_over_controller.h"

#include "app/profile/profile_manager.h"
#include "app/scene_loading/scene_loader.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace menu {
namespace {

constexpr float TumoDropSeconds = 1;
constexpr float MinutesForThreeStars = 5;
constexpr float MinutesForTwoStars = 8;

} // namespace

REGISTER_TYPE(GameOverController);

void GameOverController::CheckFields() const
{
    // A parent that is switched off would keep this node inactive too, so the whole chain is
    // checked.
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        if (!node->IsSwitchedOn())
            throw std::invalid_argument("The game-over screen must be active, or it cannot time the play");
    }
}

void GameOverController::OnCreate()
{
    _startLevelTime = Time::PreciseNow();
    _pauseMenuController->PausedRegistration(this);
    _root->SetEnabled(false);
}

// Moves the start forward by the length of the pause: a start at 100 with a pause from 160 to 190
// becomes 130. The exchange empties the pause time, so a second call adds nothing.
void GameOverController::UnPause()
{
    // Leaving by the back control resumes a game that was never paused.
    if (_startPauseTime)
        _startLevelTime += Time::PreciseNow() - *std::exchange(_startPauseTime, std::nullopt);
}

void GameOverController::ShowGameOverMenu()
{
    _root->SetEnabled(true);
    _gameOverSound->Play();
    DropInTumo();
    _bubblesEndGame->StarGame();
    PlayDetached(_settings->GetSound(scenario::ActionSound::RightAction2).Clip);

    app::Profile* profile = app::ProfileManager::CurrentProfile();
    profile->SetCartoonPartCondition(Scenes::CurrentName(), true);
    profile->SetStars(Scenes::CurrentName(), StarsEarned());
    _starView->ViewStar(StarsEarned());

    GetNode()->SetActive(true);
    // Scaled time stops here, so the delay below and Tumo's drop run unscaled.
    Time::SetScale(0);
    for (Node* object : _objectsToDisable)
        object->SetActive(false);
    _toNextLevel = Delay(this, _delayToNextLevel, [this] { BackToMenu(); }).Unscaled();
    _animator->SetEnabled(true);
}

void GameOverController::BackToMenu()
{
    // The time scale is global and would stay 0 in the menu. The timer is killed so that it cannot
    // load the menu a second time.
    Time::SetScale(1);
    _toNextLevel.Kill();
    app::SceneLoader::LoadMenu();
}

void GameOverController::DropInTumo() const
{
    Node* tumo = _tumoAnimator->GetNode();
    tumo->SetPosition(_startTumoPoint->Position());
    TweenMove(tumo, _landingTumoPoint->Position(), TumoDropSeconds).SetEase(Ease::InCubic).Unscaled();
    _tumoAnimator->Play("Jump");
    _tumoAnimator->Queue("Win", {.Loop = true});
}

int GameOverController::StarsEarned() const
{
    const auto minutes = static_cast<float>((Time::PreciseNow() - _startLevelTime) / 60);
    // The limits are exclusive: exactly 5 minutes gives two stars, and exactly 8 gives one.
    if (minutes < MinutesForThreeStars)
        return 3;
    return minutes < MinutesForTwoStars ? 2 : 1;
}

} // namespace menu
