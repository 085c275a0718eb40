#pragma once

#include "engine/scene/scene.h"
#include "menu/framework/context.h"
#include "menu/windows/legal.h"
#include "menu/windows/parental_gate.h"
#include "menu/windows/popup.h"
#include "menu/windows/rate_me.h"

namespace menu {

/// What the menu in landscape and the one in portrait both have: a context, a top bar, and four popups.
class MenuRoot : public Component {
protected:
    void BuildContext(WindowKey defaultKey);

    template <class Controller, class View, class... Extras>
    void AddWindow(WindowKey key, View* view, Extras... extras)
    {
        _windows->Controllers[key] = Make<Controller>(view, _menuUiView, _context, extras...);
    }

    template <class Controller, class View, class... Extras>
    void AddPopup(WindowKey key, View* view, Extras... extras)
    {
        _popups->Controllers[key] = Make<Controller>(view, _menuUiView, _context, extras...);
    }

    /// Covers the screen in white while it turns.
    void TurnToLandscape(Action onTurned);
    void OnDestroy() override;

    Context* _context = nullptr;
    ContentGroup* _windows = nullptr;
    ContentGroup* _popups = nullptr;
    MenuUiView* _menuUiView = nullptr;

private:
    LegalView* _legalView = nullptr;
    ParentalGateView* _parentalGateView = nullptr;
    RateMeView* _rateMeRequestView = nullptr;
    NoInternetPopUpView* _noInternetView = nullptr;
    Node* _whiteFader = nullptr;

    FIELDS(Component, Required(_menuUiView), Required(_legalView), Required(_parentalGateView),
           Required(_rateMeRequestView), Required(_noInternetView), Required(_whiteFader))
};

} // namespace menu
