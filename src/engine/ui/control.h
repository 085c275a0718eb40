#pragma once

#include "engine/scene/calls.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// `{on: Label, call: SetValue}`: a call whose argument is the number or vector that an event reports.
struct ValueCall {
    Node* On = nullptr;
    std::string MethodName;

    void CheckFields() const;
    void VisitFields(FieldVisitor& visitor);
};

using ValueCalls = std::vector<ValueCall>;

void Invoke(const ValueCalls& calls, float value);
void Invoke(const ValueCalls& calls, Vec2 value);

/// What buttons, toggles, sliders and text fields share. Its graphic, or those of its children, catch the touches.
class Control : public UiComponent, public IPressTarget {
public:
    /// False too within a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// How opaque it and its children are drawn.
    float Opacity() const { return _interactable ? 1 : _disabledAlpha; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// True when a finger comes down on it, false when that is over.
    Event<bool> OnPressChanged;

protected:
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    float _disabledAlpha = 1;
    bool _isPressed = false;

    FIELDS(UiComponent, _interactable, _disabledAlpha)
    METHODS(UiComponent, &Control::SetInteractable)
};

} // namespace engine
