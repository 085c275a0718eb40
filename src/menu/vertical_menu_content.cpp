/*
 * Builds the onboarding menu on first use, and tears it down when its closing window is shown.
 */
#include "menu/vertical_menu_content.h"

namespace menu {

REGISTER_TYPE(VerticalMenuContent);

void VerticalMenuContent::Initialize()
{
    // Lets `GetContext` call this every time.
    if (_context)
        return;
    BuildContext(DefaultWindowKey);
    _windows->Controllers[DefaultWindowKey] = Make<NullController>();
    _windows->Controllers[CompleteTransitionKey] = Make<NullController>([this] { Close(); });
    AddWindow<OnBoardingController>(MenuWindowType::OnBoarding, _onBoardingView);
}

Context* VerticalMenuContent::GetContext()
{
    Initialize();
    return _context;
}

void VerticalMenuContent::Close()
{
    // The menu stays until the turn is over, and listeners hear of it last.
    TurnToLandscape([this] {
        _context->Dispose();
        GetNode()->SetActive(false);
        OnContentDisabled.Raise();
    });
}

} // namespace menu
