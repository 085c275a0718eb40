#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

Data NumberAsData(float number)
{
    return Data().MakeScalar(fmt::format("{}", number));
}

void InvokeWith(const ValueCalls& calls, const Data& argument)
{
    for (const ValueCall& call : calls)
        Invoke(Calls{{.On = call.On, .MethodName = call.MethodName, .With = argument}});
}

} // namespace

void ValueCall::CheckFields() const
{
    Call{.On = On, .MethodName = MethodName, .With = NumberAsData(0)}.CheckFields();
}

void ValueCall::VisitFields(FieldVisitor& visitor)
{
    std::string& call = MethodName;
    VISIT_FIELDS(visitor, Required(On), Required(call));
}

void Invoke(const ValueCalls& calls, float value)
{
    if (!calls.empty())
        InvokeWith(calls, NumberAsData(value));
}

void Invoke(const ValueCalls& calls, Vec2 value)
{
    if (calls.empty())
        return;
    Data pair = Data().MakeList();
    pair.Append(NumberAsData(value.x));
    pair.Append(NumberAsData(value.y));
    InvokeWith(calls, pair);
}

bool Control::IsInteractable() const
{
    for (const Node* node = GetNode(); node; node = node->Parent()) {
        const auto* group = node->Attached<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _interactable;
}

void Control::OnPointerDown(const PointerEvent&)
{
    SetPressed(IsInteractable());
}

void Control::OnPointerUp(const PointerEvent&)
{
    SetPressed(false);
}

void Control::SetPressed(bool pressed)
{
    if (std::exchange(_isPressed, pressed) != pressed)
        OnPressChanged.Raise(pressed);
}

} // namespace engine
