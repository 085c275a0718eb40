#include "app/development/development_view.h"

#include "app/development/development.h"

namespace app {

REGISTER_TYPE(DevelopmentView);
REGISTER_TYPE(DevelopmentStateChanger);

void DevelopmentView::Show()
{
    for (Button* button : _closeButtons) {
        button->OnClick.RemoveAll(this);
        button->OnClick.Add(this, &DevelopmentView::OnClose_ButtonClick);
    }
    View()->SetActive(true);
    _isShown = true;
    OnShown.Raise();
}

void DevelopmentView::Hide()
{
    for (Button* button : _closeButtons)
        button->OnClick.RemoveAll(this);
    View()->SetActive(false);
    _isShown = false;
    OnHide.Raise();
}

void DevelopmentView::OnClose_ButtonClick()
{
    Hide();
    OnCloseClick.Raise();
}

void DevelopmentStateChanger::OnCreate()
{
    Development::OnEnableChanged().Add(this, &DevelopmentStateChanger::SwitchState);
    SwitchState(Development::Enabled());
}

} // namespace app
