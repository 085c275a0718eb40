#pragma once

#include "engine/animator/animator.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas.h"
#include "menu/blow_bubbles_end_game.h"
#include "menu/pause_menu_controller.h"
#include "menu/widgets/star_views.h"

namespace menu {

using namespace engine;

/// Ends an episode: marks it done, gives stars by the time played, celebrates, and returns to the menu.
/// Its node must be active from the start, because that is when it begins to count.
class GameOverController final : public Component, public scenario::IGameOverScreen, public scenario::IPaused {
public:
    void ShowGameOverMenu() override;
    void BackToMenu();

    void Pause() override { _startPauseTime = Time::PreciseNow(); }
    void UnPause() override;

    void CheckFields() const override;

private:
    void OnCreate() override;
    void DropInTumo() const;
    int StarsEarned() const;

    Canvas* _root = nullptr;
    Node* _startTumoPoint = nullptr;
    Node* _landingTumoPoint = nullptr;
    SkeletonRenderer* _tumoAnimator = nullptr;
    menu::BlowBubblesEndGame* _bubblesEndGame = nullptr;
    /// Real seconds until it returns to the menu by itself.
    float _delayToNextLevel = 5;
    scenario::ActionSoundsSettings* _settings = nullptr;
    PauseMenuController* _pauseMenuController = nullptr;
    /// The screen's entrance; authored disabled.
    Animator* _animator = nullptr;
    std::vector<Node*> _objectsToDisable;
    AudioSource* _gameOverSound = nullptr;
    IStarView* _starView = nullptr;

    Tween _toNextLevel;
    double _startLevelTime = 0;
    std::optional<double> _startPauseTime;

    FIELDS(Component, Required(_root), Required(_startTumoPoint), Required(_landingTumoPoint), Required(_tumoAnimator),
           Required(_bubblesEndGame), _delayToNextLevel, Required(_settings), Required(_pauseMenuController),
           Required(_animator), _objectsToDisable, Required(_gameOverSound), Required(_starView))
    METHODS(Component, &GameOverController::BackToMenu)
};

} // namespace menu
