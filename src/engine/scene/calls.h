#pragma once

#include "engine/scene/component.h"

/// Declares the methods that a scene's `Calls` may name: `METHODS(Component, &Door::Open, &Door::SetSpeed)`.
/// Each takes nothing, or one number, text, bool, member of an enumeration, node or component.
#define METHODS(Base, ...)                                                                                             \
public:                                                                                                                \
    void ListMethods(std::vector<::engine::Method>& methods) const override                                            \
    {                                                                                                                  \
        Base::ListMethods(methods);                                                                                    \
        ::engine::AddMethods(methods, #__VA_ARGS__, __VA_ARGS__);                                                      \
    }

namespace engine {

/// `{on: Door, call: SetSpeed, with: 2}`; an argument that is a node or component goes in `object`.
/// Every node also answers `SetActive`, and every component `SetEnabled`.
struct Call {
    Node* On = nullptr;
    std::string MethodName;
    Data With;
    Node* Object = nullptr;

    void Invoke() const { Bind()(); }
    void CheckFields() const { Bind(); }
    void VisitFields(FieldVisitor& visitor);

private:
    Action Bind() const;
};

using Calls = std::vector<Call>;

/// In order; calls on destroyed nodes are passed over.
void Invoke(const Calls& calls);

struct Method {
    std::string_view Name;
    std::function<Action(Component& target, const Call& call)> Bind;
};

namespace detail {

template <class T>
T ArgumentOf(const Call& call)
{
    if constexpr (std::is_same_v<T, Node*>)
        return call.Object;
    else if constexpr (std::is_pointer_v<T>)
        return call.Object ? call.Object->Attached<std::remove_pointer_t<T>>() : nullptr;
    else
        return Read<T>(call.With);
}

template <class Class, class Result, class... Argument>
Method DescribeMethod(std::string_view name, Result (Class::*method)(Argument...))
{
    return {name, [method](Component& target, const Call& call) -> Action {
                return std::bind_front(method, &dynamic_cast<Class&>(target),
                                       ArgumentOf<std::decay_t<Argument>>(call)...);
            }};
}

} // namespace detail

template <class... Members>
void AddMethods(std::vector<Method>& methods, std::string_view names, Members... members)
{
    (methods.push_back(detail::DescribeMethod(detail::TakeDeclaredName(names), members)), ...);
}

} // namespace engine
