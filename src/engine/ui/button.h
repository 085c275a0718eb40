#pragma once

#include "engine/ui/control.h"

namespace engine {

/// In data: `Button: {onClick: {on: Menu, call: Close}}`.
class Button final : public Control, public IClickTarget {
public:
    Button() { SkipFrameHooks(); }

    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;

private:
    Calls _onClick;

    FIELDS(Control, _onClick)
};

/// A switch that shows its mark while it is on.
class Toggle final : public Control, public IClickTarget {
public:
    Toggle() { SkipFrameHooks(); }

    bool IsOn() const { return _isOn; }
    /// Raises the event when that is a change.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> OnValueChanged;
    /// Only when the user has switched it.
    Event<> OnClick;

private:
    void OnCreate() override { ShowMark(); }
    void ShowMark() const;

    bool _isOn = false;
    Node* _mark = nullptr;

    FIELDS(Control, _isOn, _mark)
    METHODS(Control, &Toggle::SetOn)
};

} // namespace engine
