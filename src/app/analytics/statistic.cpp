/*
 * Keeps two lists of registered services and passes each call on to them: events go to one list,
 * user properties to the other. The lists hold plain pointers in the runtime's shared state and
 * own nothing. Sending an event and taking a property container both work from a copy of their
 * list, so registering or removing a service does not disturb a loop under way.
 */
#include "app/analytics/statistic.h"

#include "engine/core/runtime.h"
#include "foundation/dev_log.h"

#include <algorithm>

namespace app {

namespace {

constexpr std::string_view StatisticLogTag = "Statistic";

struct StatisticServices {
    std::vector<IAnalyticService*> Events;
    std::vector<IUserPropertyService*> Properties;
};

StatisticServices& Registered()
{
    return State<StatisticServices>();
}

bool IsRegistered(IAnalyticService* service)
{
    return std::ranges::count(Registered().Events, service) > 0;
}

} // namespace

void Statistic::Send(std::string_view name, const Json& parameters)
{
    // Hearing of an event may make a service remove itself, or another.
    for (IAnalyticService* service : GetServices()) {
        // A service removed earlier in this round is still in the copy and may already be
        // destroyed, so its pointer is compared before it is used. One added during the round is
        // not in the copy and first hears the next event.
        if (IsRegistered(service))
            service->SendEvent(name, parameters);
    }
}

void Statistic::Send(std::string_view name, std::initializer_list<JsonMember> parameters)
{
    Send(name, Json::Object(parameters));
}

// The container keeps its copy for as long as it lives and does not look at the register again, so
// it must not be used once a service in it is destroyed.
Statistic::InternalPropertyContainer Statistic::PropertyContainer()
{
    return InternalPropertyContainer(GetPropertyServices());
}

void Statistic::AddService(IAnalyticService* service)
{
    if (!service) {
        foundation::DevLog::Error(StatisticLogTag, "Can not add null service");
    } else if (IsRegistered(service)) {
        const std::string type = TypeName(typeid(*service));
        foundation::DevLog::Error(StatisticLogTag, fmt::format("Analytics service {} is already added", type));
    } else {
        Registered().Events.push_back(service);
    }
}

void Statistic::RemoveService(IAnalyticService* service)
{
    std::erase(Registered().Events, service);
}

std::vector<IAnalyticService*> Statistic::GetServices()
{
    return Registered().Events;
}

void Statistic::AddService(IUserPropertyService* service)
{
    // Unlike with event services, null and repeated ones are passed over here without a log entry.
    if (service && std::ranges::count(Registered().Properties, service) == 0)
        Registered().Properties.push_back(service);
}

void Statistic::RemoveService(IUserPropertyService* service)
{
    std::erase(Registered().Properties, service);
}

std::vector<IUserPropertyService*> Statistic::GetPropertyServices()
{
    return Registered().Properties;
}

Statistic::InternalPropertyContainer::InternalPropertyContainer(std::vector<IUserPropertyService*> services)
    : _propertyServices(std::move(services))
{
}

void Statistic::InternalPropertyContainer::Set(std::string_view name, const Json& value)
{
    // Services are called in the order they were registered, and an exception from one keeps the
    // later ones from being called.
    for (IUserPropertyService* service : _propertyServices)
        service->Set(name, value);
}

void Statistic::InternalPropertyContainer::SetOnce(std::string_view name, const Json& value)
{
    for (IUserPropertyService* service : _propertyServices)
        service->SetOnce(name, value);
}

void Statistic::InternalPropertyContainer::Append(std::string_view name, const Json& value)
{
    for (IUserPropertyService* service : _propertyServices)
        service->Append(name, value);
}

void Statistic::InternalPropertyContainer::Add(std::string_view name, const Json& value)
{
    for (IUserPropertyService* service : _propertyServices)
        service->Add(name, value);
}

void Statistic::InternalPropertyContainer::Unset(std::string_view name)
{
    for (IUserPropertyService* service : _propertyServices)
        service->Unset(name);
}

} // namespace app
