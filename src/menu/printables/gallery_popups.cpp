#include "menu/printables/gallery_popups.h"

#include "delivery/printables/loader.h"
#include "engine/platform/device.h"
#include "engine/platform/folders.h"
#include "engine/platform/gallery.h"
#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "foundation/dev_log.h"

namespace menu {
namespace {

constexpr char DownloadPopupEvent[] = "download_printables_popup_view";

/// A path in the user's home begins with "~". Without a path, the album's folder.
std::string PlaceToShow(const std::optional<std::string>& file = {})
{
    const std::string path = file ? *file : Gallery::AlbumFolder(delivery::PrintableLoader::Album);
    const std::string home = Folders::Home() + "/";
    return path.starts_with(home) ? "~/" + path.substr(home.size()) : path;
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
    _view->SetPlace(PlaceToShow(FirstArgument<std::string>(args)));
    EnableView();
    _view->Show();
    // The reports know the result by this spelling.
    ShowEventSend(DownloadPopupEvent, Json::Object({{"download_result", "succes"}}));
}

void GalleryPermissionRequestView::Show()
{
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
    _view->SetPlace(PlaceToShow());
    EnableView();
    _view->Show();
    ShowEventSend(DownloadPopupEvent, Json::Object({{"download_result", "no_permission"}}));
}

void GalleryPermissionRequestController::OnAnswered(bool isConfirmed)
{
    Complete();
    if (isConfirmed && !Host::Current().OpenAppSettings())
        foundation::DevLog::Error("The system's settings for the game cannot be opened");
}

} // namespace menu
