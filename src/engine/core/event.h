#pragma once

#include "engine/core/entity.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// Names one handler of one event, for removing it.
enum class Subscription : uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    void Remove(Subscription subscription);
    void RemoveAll(Owner owner);
    void Clear() { _handlers.reset(); }
    bool IsEmpty() const;

protected:
    using MethodKey = std::array<char, sizeof(void (EventBase::*)())>;
    using ErasedHandler = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method)
    {
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    Subscription AddHandler(Owner owner, MethodKey method, ErasedHandler call);
    void RemoveMethod(Owner owner, MethodKey method);
    void RaiseWith(void* arguments) const;

private:
    struct Handler {
        Subscription Id;
        Owner Holder;
        MethodKey Method;
        ErasedHandler Call;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void Drop(const std::function<bool(const Handler&)>& unwanted);

    /// Replaced, never changed, so that raising can hold on to a snapshot without allocating.
    std::shared_ptr<const Handlers> _handlers;
};

/// A multicast event. Handlers run in the order of adding, over a snapshot: one added or removed while the event is
/// being raised counts from the next time. A handler whose owner is dead is skipped; an exception in one is logged.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` takes the event's arguments, or none.
    template <class Callable>
    requires(!std::is_member_function_pointer_v<Callable>) Subscription Add(Owner owner, Callable handler)
    {
        return AddHandler(owner, {}, Erase(std::move(handler)));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Add(T* owner, Method method)
    {
        return AddHandler(owner, KeyOf(method), Erase(std::bind_front(method, owner)));
    }

    using EventBase::Remove;

    /// Removes the handler last added with this owner and method, if there is one.
    template <class Method>
    void Remove(Owner owner, Method method)
    {
        RemoveMethod(owner, KeyOf(method));
    }

    void Raise(Args... args) const
    {
        Arguments arguments{args...};
        RaiseWith(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Callable>
    static ErasedHandler Erase(Callable handler)
    {
        return [handler = std::move(handler)](void* arguments) mutable {
            if constexpr (std::is_invocable_v<Callable&, Args&...>)
                std::apply(handler, *static_cast<Arguments*>(arguments));
            else
                handler();
        };
    }
};

} // namespace engine
