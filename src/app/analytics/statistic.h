#pragma once

#include "engine/formats/json.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace app {

using namespace engine;

class IAnalyticService {
public:
    virtual ~IAnalyticService() = default;
    /// `parameters` is an object, or null for an event without any.
    virtual void SendEvent(std::string_view name, const Json& parameters) = 0;
};

class IUserPropertyService {
public:
    virtual ~IUserPropertyService() = default;
    virtual void Set(std::string_view name, const Json& value) = 0;
    virtual void SetOnce(std::string_view name, const Json& value) = 0;
    virtual void Append(std::string_view name, const Json& value) = 0;
    virtual void Add(std::string_view name, const Json& value) = 0;
    virtual void Unset(std::string_view name) = 0;
};

/// Where the whole game reports analytics. It keeps and sends nothing itself: each call goes to the services that are
/// registered just then, and with none, as the game ships, nowhere. A service must be removed before it is destroyed.
class Statistic {
public:
    /// Passes each call on to the user-property services that were registered when it was taken.
    class InternalPropertyContainer final : public IUserPropertyService {
    public:
        explicit InternalPropertyContainer(std::vector<IUserPropertyService*> services);

        void Set(std::string_view name, const Json& value) override;
        void SetOnce(std::string_view name, const Json& value) override;
        void Append(std::string_view name, const Json& value) override;
        void Add(std::string_view name, const Json& value) override;
        void Unset(std::string_view name) override;

    private:
        std::vector<IUserPropertyService*> _propertyServices;
    };

    /// An exception from a service reaches the sender.
    static void Send(std::string_view name, const Json& parameters = {});
    /// `Statistic::Send("switch_character_click", {{"character", key}})`
    static void Send(std::string_view name, std::initializer_list<JsonMember> parameters);
    static InternalPropertyContainer PropertyContainer();

    /// Null, and a service that is registered already, are refused with an error in the log.
    static void AddService(IAnalyticService* service);
    static void RemoveService(IAnalyticService* service);
    static std::vector<IAnalyticService*> GetServices();

    static void AddService(IUserPropertyService* service);
    static void RemoveService(IUserPropertyService* service);
    static std::vector<IUserPropertyService*> GetPropertyServices();
};

} // namespace app
