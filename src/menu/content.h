/*
 * Declares the menu's root component, which holds the views and data that its window controllers
 * are built from. It also serves as the ICrossPromoWindows implementation, whose popups open in
 * whichever context is the main one at the time of the call.
 */
#pragma once

#include "app/notifications/push_notifications.h"
#include "menu/level_selection/level_selection.h"
#include "menu/menu_root.h"
#include "menu/printables/printable_selection.h"
#include "menu/windows/feedback.h"
#include "menu/windows/game_processing.h"
#include "menu/windows/settings.h"
#include "menu/windows/skin_selection.h"
#include "menu/windows/sound_settings.h"

namespace menu {

/// The root of the menu scene. It starts the menu's services, builds the windows, and leads to level selection: at the
/// first launch by way of onboarding.
class Content final : public MenuRoot, public app::ICrossPromoWindows {
public:
    /// The upright menu's while that is shown.
    Context* MainContext() const { return _mainContext; }

    // The callback is moved into the window's arguments; this class keeps no copy of it.
    void ShowParentalGate(std::function<void(bool passed)> onResult) override;
    void ShowNoInternet() override { _mainContext->ShowNewMenuWindow(MenuWindowType::NoInternetPopUp); }

private:
    void OnCreate() override;
    void OnFrame() override;

    void StartMenuServices();
    void RegisterWindows();
    void WelcomeNewUser();
    void StartOnBoarding();
    void OnVerticalContentClosed();
    // Also called directly when the assets are already missing at the start, not only by the
    // event.
    void OnAssetsRejected();
    // May be called at any time once the context exists; it does nothing unless an offer is due
    // and level selection is current.
    void OfferUpdateIfDue();

    app::GameStructure* _gameStructure = nullptr;
    app::LocalPushNotificationsStorage* _localPushNotificationsStorage = nullptr;
    scenario::SoundSettingsStorage* _soundSettingsStorage = nullptr;
    delivery::PrintablesDataStorage* _printablesDataStorage = nullptr;
    LevelSelectionView* _levelSelectionView = nullptr;
    SkinSelectionView* _skinSelectionView = nullptr;
    SettingsView* _settingsView = nullptr;
    PrintableSelectionView* _printableSelectionView = nullptr;
    // Used by both the universal popup and the confirmation.
    PopupView* _popupView = nullptr;
    SoundSettingsView* _soundSettingsView = nullptr;
    FeedbackView* _feedbackView = nullptr;
    GameProcessingView* _gameProcessingView = nullptr;

    // Equals _context except during onboarding, when it is the upright menu's context. Null until
    // OnCreate has built the context.
    Context* _mainContext = nullptr;
    // Set when the assets are rejected, and cleared as the offer is made.
    bool _isUpdateOfferDue = false;

    // The last two members are missing here because they are runtime state, set by the code
    // itself.
    FIELDS(MenuRoot, Required(_gameStructure), Required(_localPushNotificationsStorage),
           Required(_soundSettingsStorage), Required(_levelSelectionView), Required(_skinSelectionView),
           Required(_settingsView), Required(_printablesDataStorage), Required(_printableSelectionView),
           Required(_popupView), Required(_soundSettingsView), Required(_feedbackView), Required(_gameProcessingView))
};

} // namespace menu
