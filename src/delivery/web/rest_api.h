#pragma once

#include "delivery/web/endpoint.h"
#include "delivery/web/response.h"
#include "engine/core/routine.h"

namespace delivery {

/// Every server call of the library's services goes through here. See `DataTransporter` for the outcomes.
class RestAPI {
public:
    static bool LogEnabled();
    /// Calls under way finish as they began.
    static void SetLogEnabled(bool enabled);

    static TransporterResponse Get(const Endpoint& endpoint);
    static engine::Task<TransporterResponse> GetAsync(const Endpoint& endpoint);
    static TransporterResponse Post(const Endpoint& endpoint, const std::string& data);
    static engine::Task<TransporterResponse> PostAsync(const Endpoint& endpoint, const std::string& data);
    static engine::Routine PostRoutine(const Endpoint& endpoint, const std::string& data, ResponseCallback callback);
    static engine::Routine GetRoutine(const Endpoint& endpoint, ResponseCallback callback);
};

/// The game's own client: the same with an address and an API key, which may be empty, in place of an endpoint.
class Web {
public:
    static bool LogEnabled();
    static void SetLogEnabled(bool enabled);

    static TransporterResponse Get(const std::string& uri, const std::string& key);
    static engine::Task<TransporterResponse> GetAsync(const std::string& uri, const std::string& key);
    static TransporterResponse Post(const std::string& uri, const std::string& key, const std::string& data);
    static engine::Task<TransporterResponse> PostAsync(const std::string& uri, const std::string& key,
                                                       const std::string& data);
    static engine::Routine PostRoutine(const std::string& uri, const std::string& key, const std::string& data,
                                       ResponseCallback callback);
    static engine::Routine GetRoutine(const std::string& uri, const std::string& key, ResponseCallback callback);
};

} // namespace delivery
