#include "engine/ui/button.h"

namespace engine {

REGISTER_TYPE(Button);
REGISTER_TYPE(Toggle);

void Button::OnPointerClick(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    Invoke(_onClick);
    OnClick.Raise();
}

void Toggle::SetOn(bool on)
{
    if (std::exchange(_isOn, on) == on)
        return;
    ShowMark();
    OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (!IsInteractable())
        return;
    SetOn(!_isOn);
    OnClick.Raise();
}

void Toggle::ShowMark() const
{
    if (_mark)
        _mark->SetActive(_isOn);
}

} // namespace engine
