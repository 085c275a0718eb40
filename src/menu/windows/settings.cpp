/*
 * Runs the settings window: it shows the options that apply and answers their buttons. The
 * controller builds a fresh model at each opening, and the view derives from it which buttons are
 * visible and where to open further windows. Each option reports its statistic before it acts.
 */
#include "menu/windows/settings.h"

#include "app/analytics/statistic.h"
#include "app/notifications/push_notifications.h"
#include "menu/windows/app_rating.h"

namespace menu {

REGISTER_TYPE(SettingsView);

void SettingsView::Show()
{
    _restoreNotification->SetActive(Model.CanRestoreNotification);
    _rateUs->SetActive(Model.CanRate);
    WindowView::Show();
}

void SettingsView::OnRateUs_BtnClick()
{
    app::Statistic::Send("rate_me_option_click");
    AppRating::ShowRate();
}

void SettingsView::OnRestoreNotification_BtnClick()
{
    app::Statistic::Send("restore_notification_option_click");
    app::PushNotificationManager* notifications = app::PushNotificationManager::Instance();
    if (notifications->IsInitialized())
        notifications->RequestPermission();
    else
        notifications->Initialize(/*registerRemoteNotifications=*/false);
}

void SettingsView::Open(std::string_view eventName, MenuWindowType window) const
{
    app::Statistic::Send(eventName);
    Model.MenuContext->ShowNewMenuWindow(window);
}

SettingsController::SettingsController(SettingsView* view, MenuUiView* menuUiView, IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    IsRequestParentAccess = true;
}

void SettingsController::Initialize(const Arguments&)
{
    EnableView();
    ShowTopBar(MenuUiElements::Close);
    // Permission and store are looked up here only, so a permission granted while the window is
    // open changes the button at the next opening. The model must be complete before Show reads
    // it.
    _view->Model = {.CanRestoreNotification = !app::PushNotificationManager::Instance()->GetPermission(),
                    .CanRate = AppRating::HasStore(),
                    .MenuContext = MenuContext()};
    _view->Show();
}

} // namespace menu
