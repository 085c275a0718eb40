#pragma once

#include "engine/formats/json.h"

#include <cstdint>
#include <string>
#include <vector>

// Analytics in the form in which they are buffered and sent. Reading one back throws JsonError when a member that
// the server requires is missing.
namespace app {

using namespace engine;

class IDeviceData;
class SessionManager;

struct AnalyticEvent {
    /// Takes the timestamp.
    AnalyticEvent();

    std::string Key;
    /// The parameters, or null.
    Json Data;
    std::string Type = "in_app";
    /// Unix milliseconds.
    std::int64_t Timestamp;
    /// Unix seconds.
    std::int64_t SessionTimestamp = 0;
    /// Negative until the server has numbered the session.
    int SessionId = 0;
    /// From 1 in each launch.
    int EventId = 0;

    Json ToJson() const;
    static AnalyticEvent FromJson(const Json& json);
};

/// One change of a user property.
struct UserPropertyData {
    /// "setVal", "setOnceVal", "appendVal", "prependVal", "addVal" or "unsetVal".
    std::string Action;
    std::string Key;
    Json Value;

    Json ToJson() const;
    static UserPropertyData FromJson(const Json& json);
};

/// The body of one upload of user properties.
struct UserPropertyBundle {
    UserPropertyBundle() = default;
    UserPropertyBundle(const IDeviceData& device, const std::vector<UserPropertyData>& changes);

    std::string BundleId;
    std::string DeviceId;
    /// By action, then by key; of two changes with both the same, the later one counts.
    Json Properties = Json::Object();
    Json DeviceData;

    Json ToJson() const;
    static UserPropertyBundle FromJson(const Json& json);
};

/// A batch of events with the facts of their device.
struct EventBundle {
    EventBundle() = default;
    /// Takes over the session's `IsDirty` and clears it.
    EventBundle(const IDeviceData& device, std::vector<AnalyticEvent> events, SessionManager& session);

    std::string DeviceUniqueIdentifier;
    std::string IOSAdvertisingIdentifier;
    std::string AndroidAdvertisingIdentifier;
    bool IsUpdateRequired = false;
    Json DeviceData;
    std::vector<AnalyticEvent> AnalyticEvents;

    Json ToJson() const;
    static EventBundle FromJson(const Json& json);
};

} // namespace app
