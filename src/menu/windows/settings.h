/*
 * Declares the settings window as a model, a view and a controller. The handlers listed in METHODS
 * either open another window through the shared Open helper or act directly, and the two nodes are
 * switched on or off from the model's flags.
 */
#pragma once

#include "menu/framework/window_controller.h"

namespace menu {

struct SettingsModel {
    bool CanRestoreNotification = false;
    bool CanRate = false;
    // Null until the controller's Initialize fills the model; Open uses it without a check, so no
    // button may be pressed before that.
    IMenuContext* MenuContext = nullptr;
};

class SettingsView final : public WindowView {
public:
    SettingsModel Model;

    void Show() override;

private:
    void OnSound_BtnClick() { Open("sound_option_click", MenuWindowType::SoundSettings); }
    void OnLegal_BtnClick() { Open("legal_option_click", MenuWindowType::Legals); }
    void OnFeedback_BtnClick() { Open("feedback_option_click", MenuWindowType::FeedbackPopup); }
    void OnRateUs_BtnClick();
    void OnRestoreNotification_BtnClick();
    // Sends the event first, then opens the window through the model's context.
    void Open(std::string_view eventName, MenuWindowType window) const;

    Node* _restoreNotification = nullptr;
    Node* _rateUs = nullptr;

    FIELDS(WindowView, Required(_restoreNotification), Required(_rateUs))
    METHODS(WindowView, &SettingsView::OnSound_BtnClick, &SettingsView::OnLegal_BtnClick,
            &SettingsView::OnFeedback_BtnClick, &SettingsView::OnRateUs_BtnClick,
            &SettingsView::OnRestoreNotification_BtnClick)
};

/// The grown-ups' hub, behind the parental gate.
class SettingsController final : public WindowController<SettingsView> {
public:
    SettingsController(SettingsView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    void Initialize(const Arguments& args) override;
};

} // namespace menu
