/*
 * Brings up the menu scene and routes the player to level selection. OnCreate builds the context,
 * starts the services and registers the windows before it shows the first one. A profile that is
 * not yet logged in goes through WelcomeNewUser, which may put a separate upright menu in front;
 * _mainContext then points to that menu's context until it closes. Rejected assets only raise a
 * flag, and the update offer waits until level selection is the current window.
 */
#include "menu/content.h"

#include "app/config/config.h"
#include "app/profile/profile_manager.h"
#include "engine/core/screen.h"
#include "engine/platform/host.h"
#include "engine/ui/back_key.h"
#include "foundation/service_container.h"
#include "menu/vertical_menu_content.h"
#include "menu/windows/app_rating.h"

namespace menu {
namespace {

using app::ProfileManager;

constexpr float NotificationsStartDelay = 1;

struct MenuServices {
    bool WereStarted = false;
};

} // namespace

REGISTER_TYPE(Content);

void Content::OnCreate()
{
    BuildContext(MenuWindowType::LevelSelection);
    _mainContext = _context;
    // The services start after this because they may reject the assets at once, which already
    // reads _context. If level selection is not showing by then, this handler makes the offer
    // later.
    _context->OnWindowChange.Add(this, [this] { OfferUpdateIfDue(); });
    StartMenuServices();
    _menuUiView->Show();
    RegisterWindows();

    ProfileManager::SetFirstLaunched(false);
    if (ProfileManager::CurrentProfile()->IsLoggedIn())
        _context->ShowNewMenuWindow(MenuWindowType::LevelSelection);
    else
        WelcomeNewUser();
    // Already now, so that onboarding comes once even if the game is closed in the middle of it.
    ProfileManager::CurrentProfile()->SetLoggedIn(true);
}

void Content::OnFrame()
{
    if (!BackKey::WasLeftUnanswered())
        return;
    // Neither onboarding nor level selection has anything to go back to.
    const WindowKey window = _context->CurrentWindowKey();
    if (!window.IsNull() && window != MenuWindowType::LevelSelection)
        _context->ShowPreviousWindow();
}

void Content::StartMenuServices()
{
    app::PushNotificationManager* notifications = app::PushNotificationManager::Instance();
    notifications->SetData(_localPushNotificationsStorage);

    auto& bundles = delivery::AssetBundleUsageManager::Instance();
    bundles.Initialize();
    // Assets that are available now can still be rejected later, hence the subscription. Missing
    // ones count as rejected straight away.
    if (bundles.IsAssetsAvailable())
        bundles.AssetsAvailabilityRejected.Add(this, &Content::OnAssetsRejected);
    else
        OnAssetsRejected();

    // The exchange sets the flag and tests its old value in one step, so a menu that finds it
    // already set does not initialise notifications again. The delayed call captures only the
    // manager and does not depend on this object.
    if (!std::exchange(State<MenuServices>().WereStarted, true)) {
        Delay(notifications, NotificationsStartDelay,
              [notifications] { notifications->Initialize(/*registerRemoteNotifications=*/true); });
    }
}

void Content::RegisterWindows()
{
    AddWindow<LevelSelectionController>(MenuWindowType::LevelSelection, _levelSelectionView, _gameStructure);
    AddWindow<SkinSelectionController>(MenuWindowType::SkinSelection, _skinSelectionView);
    AddWindow<SettingsController>(MenuWindowType::Setting, _settingsView);
    // The printables window exists only when a provider is registered as a service.
    if (auto* provider =
            foundation::ServiceContainer::Instance().GetService<delivery::IPrintablesVersionInfoProvider>()) {
        AddWindow<PrintableSelectionController>(MenuWindowType::Printables, _printableSelectionView,
                                                _printablesDataStorage, provider);
    }

    // The universal popup and the confirmation share one view.
    AddPopup<PopupController>(MenuWindowType::UniversalPopup, _popupView);
    AddPopup<ConfirmController>(MenuWindowType::Confirm, _popupView);
    AddPopup<SoundSettingsController>(MenuWindowType::SoundSettings, _soundSettingsView, _soundSettingsStorage);
    AddPopup<FeedbackController>(MenuWindowType::FeedbackPopup, _feedbackView);
    AddPopup<GameProcessingController>(MenuWindowType::GameProcessingPopup, _gameProcessingView);
}

void Content::WelcomeNewUser()
{
    ProfileManager::CurrentProfile()->OnBoardingInProgress = true;
    const OnBoardingSettings settings = OnBoardingSettings::Current();
    if (auto* splitTests = foundation::ServiceContainer::Instance().GetService<app::SplitTestsAnalytics>())
        splitTests->SendTestEvent({&settings});

    // Kept as an action because in portrait it is handed to TurnToLandscape instead of being run
    // here.
    const auto showLevels = [this] { _context->ShowNewMenuWindow(MenuWindowType::LevelSelection); };
    if (settings.IsEnabled)
        StartOnBoarding();
    else if (Screen::GetOrientation() == Orientation::Portrait)
        TurnToLandscape(showLevels);
    else
        showLevels();
}

void Content::StartOnBoarding()
{
    _menuUiView->Hide();
    Screen::SetOrientation(Orientation::Portrait);
    auto* vertical = Instantiate<VerticalMenuContent>(Assets::Load<Prefab>(app::Config::Get("VerticalUIPath")));
    vertical->OnContentDisabled.Add(this, &Content::OnVerticalContentClosed);
    // From here on the parental gate and the no-internet popup open in the upright menu. This must
    // precede the call that shows onboarding, which goes through the same pointer.
    _mainContext = vertical->GetContext();

    // Runs when onboarding reports that it is closed. It reads _mainContext at that moment, so the
    // transition plays in the upright menu as long as that is still the main one.
    const Action onClosed = [this] {
        ProfileManager::CurrentProfile()->SetName("Kid");
        _mainContext->ShowWindowWithoutControl(VerticalMenuContent::CompleteTransitionKey);
    };
    _mainContext->ShowWindowWithoutControl(MenuWindowType::OnBoarding, {NamedArgument("closedAction", onClosed)});
}

void Content::OnVerticalContentClosed()
{
    // Switched back first, so that later popups no longer go to the upright menu, which is now
    // disabled.
    _mainContext = _context;
    _context->ShowWindowWithoutControl(MenuWindowType::LevelSelection, {NamedArgument("from", "OnBoarding")});
    ProfileManager::CurrentProfile()->OnBoardingInProgress = false;
}

void Content::OnAssetsRejected()
{
    _isUpdateOfferDue = true;
    OfferUpdateIfDue();
}

void Content::OfferUpdateIfDue()
{
    // The order of the tests matters: the flag is cleared only once level selection is showing, so
    // an early rejection is not lost. It is cleared before the popup opens, because that window
    // change can call this method again.
    if (_context->CurrentWindowKey() != MenuWindowType::LevelSelection || !std::exchange(_isUpdateOfferDue, false))
        return;
    // Declining closes the application, so an obsolete version cannot be played on from this
    // popup.
    const AnswerAction answer = [this](bool update) {
        if (update)
            Host::Current().OpenLink(StoreSettings::Current().Page());
        else
            Application::Quit();
    };
    _context->ShowNewMenuWindow(MenuWindowType::Confirm,
                                {"App version is obsolete.\nDo you want to update it now?", answer});
}

void Content::ShowParentalGate(std::function<void(bool passed)> onResult)
{
    _mainContext->ShowNewMenuWindow(MenuWindowType::ParentControlPopup, {std::move(onResult)});
}

} // namespace menu
