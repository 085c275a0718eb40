/*
 * Gives window controllers their shared access to the top bar, the canvas state and the
 * statistics.
 */
#include "menu/framework/window_controller.h"

#include "app/analytics/statistic.h"
#include "app/profile/profile_manager.h"

namespace menu {

bool WindowControllerBase::IsShown() const
{
    // A controller without a view has a NullView, whose root is null, so it never counts as shown.
    const Canvas* root = View()->Root();
    return root && root->IsInPlay();
}

void WindowControllerBase::ShowTopBar(MenuUiElements elements) const
{
    _menuUiView->Model.UiElements = elements;
    _menuUiView->Show();
}

void WindowControllerBase::ShowEventSend(std::string_view eventName, Json data)
{
    if (!data.Find("from"))
        data.Set("from",
                 app::ProfileManager::CurrentProfile()->OnBoardingInProgress ? "onboarding" : CameFrom().Text());
    app::Statistic::Send(eventName, data);
}

} // namespace menu
