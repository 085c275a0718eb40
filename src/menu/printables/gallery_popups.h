#pragma once

#include "menu/framework/window_controller.h"

// The two outcomes of saving a printable. The context knows neither: whoever saves opens them.

namespace menu {

class SavedToGalleryView final : public WindowView {
public:
    void SetPlace(std::string path) { _place->SetText(std::move(path)); }

    Event<> OnComplete;

private:
    void OnComplete_BtnClick() { OnComplete.Raise(); }

    UiText* _place = nullptr;

    FIELDS(WindowView, Required(_place))
    METHODS(WindowView, &SavedToGalleryView::OnComplete_BtnClick)
};

/// Says where the pictures have gone: to the file that is its argument, or else into the album's folder.
class SavedToGalleryController final : public WindowController<SavedToGalleryView> {
public:
    SavedToGalleryController(SavedToGalleryView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    void Initialize(const Arguments& args) override;
};

class GalleryPermissionRequestView final : public WindowView {
public:
    void SetPlace(std::string path) { _place->SetText(std::move(path)); }
    void Show() override;

    /// Whether the user wants to go to the system's settings.
    Event<bool> OnPermissionRequested;

private:
    void OnPermissionRequested_BtnClick(bool isConfirmed) { OnPermissionRequested.Raise(isConfirmed); }

    UiText* _place = nullptr;
    /// Only a phone has settings that grant the access.
    Node* _settingsButton = nullptr;

    FIELDS(WindowView, Required(_place), Required(_settingsButton))
    METHODS(WindowView, &GalleryPermissionRequestView::OnPermissionRequested_BtnClick)
};

class GalleryPermissionRequestController final : public WindowController<GalleryPermissionRequestView> {
public:
    GalleryPermissionRequestController(GalleryPermissionRequestView* view, MenuUiView* menuUiView,
                                       IMenuContext* menuContext);

    void Initialize(const Arguments& args) override;

private:
    void OnAnswered(bool isConfirmed);
};

} // namespace menu
