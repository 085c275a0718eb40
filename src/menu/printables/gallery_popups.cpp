/*
 * Controllers and a view for the two popups that can end a printable's download: one for a saved
 * picture, one for a refused gallery. Both name a place in the gallery, enable and show their
 * view, and send the same event with a different result. The permission popup also waits for an
 * answer, which may lead to the system's settings.
 */
#include "menu/printables/gallery_popups.h"

#include "delivery/printables/loader.h"
#include "engine/platform/device.h"
#include "engine/platform/gallery.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "foundation/dev_log.h"

namespace menu {
namespace {

constexpr char DownloadPopupEvent[] = "download_printables_popup_view";

std::string PrintablesAlbumFolder()
{
    return Gallery::AlbumFolder(delivery::PrintableLoader::Album);
}

} // namespace

REGISTER_TYPE(SavedToGalleryView);
REGISTER_TYPE(GalleryPermissionRequestView);

SavedToGalleryController::SavedToGalleryController(SavedToGalleryView* view, MenuUiView* menuUiView,
                                                   IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    view->OnComplete.Add(this, &SavedToGalleryController::Complete);
}

void SavedToGalleryController::Initialize(const Arguments& args)
{
    // The caller may name the place as a string in the first argument; otherwise it is the album's
    // folder.
    _view->SetPlace(FirstArgument<std::string>(args).value_or(PrintablesAlbumFolder()));
    EnableView();
    _view->Show();
    // The reports know the result by this spelling.
    ShowEventSend(DownloadPopupEvent, Json::Object({{"download_result", "succes"}}));
}

void GalleryPermissionRequestView::Show()
{
    // Set before the base shows the window, so the button does not appear for a moment on other
    // platforms.
    _settingsButton->SetActive(Device::Platform == PlatformKind::Android);
    WindowView::Show();
}

GalleryPermissionRequestController::GalleryPermissionRequestController(GalleryPermissionRequestView* view,
                                                                       MenuUiView* menuUiView,
                                                                       IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    view->OnPermissionRequested.Add(this, &GalleryPermissionRequestController::OnAnswered);
}

void GalleryPermissionRequestController::Initialize(const Arguments&)
{
    _view->SetPlace(PrintablesAlbumFolder());
    EnableView();
    _view->Show();
    ShowEventSend(DownloadPopupEvent, Json::Object({{"download_result", "no_permission"}}));
}

void GalleryPermissionRequestController::OnAnswered(bool isConfirmed)
{
    // The popup is completed for either answer, before the settings are opened.
    Complete();
    // The settings are opened only after a yes, and a failure to open them is just logged.
    if (isConfirmed && !Host::Current().OpenAppSettings())
        foundation::DevLog::Error("The system's settings for the game cannot be opened");
}

} // namespace menu
