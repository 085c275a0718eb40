/*
 * Keeps an event's handlers in a shared list that is copied, edited and swapped in when handlers
 * are added or removed. Raising walks the list that was current when it began, so a handler may
 * change the event meanwhile. Handlers of dead owners are passed over when raising and swept out
 * at the next addition.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"

namespace engine {

Subscription EventBase::AddHandler(Owner owner, MethodKey method, ErasedHandler call)
{
    // One counter serves all events, so an id from another event removes nothing here. Ids start
    // at 1, as 0 is `None`.
    static uint64_t lastId = 0;
    const Subscription id{++lastId};
    auto handlers = std::make_shared<Handlers>(_handlers ? *_handlers : Handlers{});
    std::erase_if(*handlers, [](const auto& handler) { return !handler->Holder.IsAlive(); });
    handlers->push_back(std::make_shared<Handler>(Handler{id, owner, method, std::move(call)}));
    _handlers = std::move(handlers);
    return id;
}

void EventBase::Drop(const std::function<bool(const Handler&)>& unwanted)
{
    if (!_handlers)
        return;
    auto handlers = std::make_shared<Handlers>(*_handlers);
    std::erase_if(*handlers, [&](const auto& handler) { return unwanted(*handler); });
    _handlers = std::move(handlers);
}

void EventBase::Remove(Subscription subscription)
{
    Drop([=](const Handler& handler) { return handler.Id == subscription; });
}

void EventBase::RemoveAll(Owner owner)
{
    Drop([=](const Handler& handler) { return handler.Holder == owner; });
}

void EventBase::RemoveMethod(Owner owner, MethodKey method)
{
    if (!_handlers)
        return;
    // Searches from the back: after adding the same method twice, one removal leaves the first.
    const auto last = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const auto& handler) {
        return handler->Holder == owner && handler->Method == method;
    });
    if (last != _handlers->rend())
        Remove((*last)->Id);
}

bool EventBase::IsEmpty() const
{
    return !_handlers ||
           std::ranges::none_of(*_handlers, [](const auto& handler) { return handler->Holder.IsAlive(); });
}

void EventBase::RaiseWith(void* arguments) const
{
    const std::shared_ptr<const Handlers> snapshot = _handlers;
    if (!snapshot)
        return;
    for (const auto& handler : *snapshot) {
        // Checked just before the call, since an earlier handler may have killed this owner.
        if (handler->Holder.IsAlive())
            Guarded("an event handler", handler->Holder, [&] { handler->Call(arguments); });
    }
}

} // namespace engine
