/*
 * Finds the method that a scene's call names and binds its argument, anew at each invocation;
 * checking a call does the same without running it.
 */
#include "engine/scene/calls.h"

namespace engine {

void Call::VisitFields(FieldVisitor& visitor)
{
    std::string& call = MethodName;
    VISIT_FIELDS(visitor, Required(On), Required(call), With, Object);
}

Action Call::Bind() const
{
    if (MethodName == "SetActive")
        return std::bind_front(&Node::SetActive, On, With.AsBool());
    for (Component* component : On->AllAttached<Component>()) {
        // Base methods are listed first, and the first component with a match answers.
        std::vector<Method> methods;
        component->ListMethods(methods);
        const auto method = std::ranges::find(methods, MethodName, &Method::Name);
        if (method != methods.end())
            return method->Bind(*component, *this);
    }
    throw ContentError(fmt::format("nothing on {} has the method '{}'", On->Path(), MethodName));
}

void Invoke(const Calls& calls)
{
    for (const Call& call : calls) {
        // Asked just before each call, as an earlier one may have destroyed the node.
        if (IsAlive(call.On))
            Guarded("a scene's call", call.On, [&] { call.Invoke(); });
    }
}

} // namespace engine
