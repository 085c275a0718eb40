/*
 * Builds the parts that both menus share, and disposes of the context at the end. BuildContext has
 * to run before windows or popups are added, since it makes the groups that hold the controllers
 * and the context that each of them is given. TurnToLandscape needs only the fader.
 */
#include "menu/menu_root.h"

#include "foundation/dev_log.h"
#include "foundation/platform/screen_utils.h"

namespace menu {

void MenuRoot::BuildContext(WindowKey defaultKey)
{
    _windows = Make<ContentGroup>();
    _popups = Make<ContentGroup>();
    _context = Make<Context>(*_windows, *_popups, MenuWindowType::ParentControlPopup, defaultKey);

    const ButtonBehaviour back([this] { _context->ShowPreviousWindow(); });
    const ButtonBehaviour close([this] {
        _context->ShowPreviousWindow();
        foundation::DevLog::Log("close_btn_click");
    });
    _menuUiView->Model = MenuUiModel(back, close);
    _menuUiView->Model.UiElements = MenuUiElements::Back;
    _menuUiView->Model.MenuContext = _context;

    AddPopup<LegalController>(MenuWindowType::Legals, _legalView);
    AddPopup<ParentalGateController>(MenuWindowType::ParentControlPopup, _parentalGateView);
    AddPopup<RateMeController>(MenuWindowType::RateMePopup, _rateMeRequestView);
    AddPopup<NoInternetPopUpController>(MenuWindowType::NoInternetPopUp, _noInternetView);
}

void MenuRoot::TurnToLandscape(Action onTurned)
{
    _whiteFader->SetActive(true);
    // The turn may end after this object is gone; then neither the fader nor onTurned is touched.
    foundation::ScreenUtils::SetOrientation(Orientation::Landscape, [root = Ref(this), onTurned = std::move(onTurned)] {
        if (!root)
            return;
        root->_whiteFader->SetActive(false);
        onTurned();
    });
}

void MenuRoot::OnDestroy()
{
    // Null if BuildContext never ran.
    if (_context)
        _context->Dispose();
}

} // namespace menu
