#pragma once

#include "menu/menu_root.h"
#include "menu/onboarding/onboarding.h"

namespace menu {

/// The upright menu of the first launch, which holds onboarding.
class VerticalMenuContent final : public MenuRoot {
public:
    /// An empty window.
    static constexpr int DefaultWindowKey = -1000;
    /// Showing this turns the screen back, and closes the upright menu.
    static constexpr int CompleteTransitionKey = -99;

    Event<> OnContentDisabled;

    void Initialize();
    Context* GetContext();

private:
    void Close();

    OnBoardingView* _onBoardingView = nullptr;

    FIELDS(MenuRoot, Required(_onBoardingView))
};

} // namespace menu
