#pragma once

#include "delivery/web/response.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/formats/json.h"

#include <optional>

namespace app {

using namespace engine;

class IDeviceData;
struct AnalyticEvent;
struct UserPropertyBundle;

/// The analytics server's own error codes.
ENUM(RequestErrors, INVALID_TOKEN = 1001, NO_AUTH_TOKEN_PROVIDED, NO_BUNDLE_ID_PROVIDED, NO_FUNCTION_PROVIDED = 2001,
     FUNCTION_NOT_FOUND, FUNCTION_EXECUTION_ERROR, NO_USER_DATA = 3001, USER_DATA_NOT_VALID, NO_EVENT_DATA = 4001,
     APPS_FLYER_SENDING_ERROR, AMPLITUDE_SENDING_ERROR, ATTRIBUTION_DATA_ERROR = 5001);

/// One call of a function of the analytics server.
struct WebFunction {
    std::string Function;
    std::string BundleId;
    Json Data = {};
    /// Runs when the server has answered with success. May be empty.
    Action OnConfirmed = {};
    /// The latest reply, or the failure of a call that was dropped.
    std::optional<delivery::TransporterResponse> Response = {};

    /// The request.
    Json ToJson() const;
};

/// The handshake, which announces the device.
WebFunction SetConnectionFunction(const IDeviceData& deviceData, std::string bundleId);
WebFunction GetConnectionFunction(std::string bundleId);
WebFunction DeleteConnectionFunction(std::string bundleId);
WebFunction SendEventFunction(const AnalyticEvent& event, std::string bundleId, Action onConfirmed);
WebFunction SetUserPropertiesFunction(const UserPropertyBundle& bundle, std::string bundleId);

/// The data of the handshake's reply.
struct SetConnectionResponseData {
    std::string UniqueId;
    /// The server's count of this device's sessions.
    std::string EventCounter;
    std::string BundleId;

    /// Throws std::runtime_error, with the reason, unless the handshake has succeeded.
    static SetConnectionResponseData From(const delivery::TransporterResponse& response);
};

} // namespace app
