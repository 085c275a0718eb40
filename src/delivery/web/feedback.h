#pragma once

#include "delivery/web/requests.h"

namespace delivery {

/// The remote configuration record "FeedbackSettings".
class FeedbackSettings {
public:
    static constexpr char ConfigKey[] = "FeedbackSettings";

    delivery::Endpoint Endpoint() const { return _endpoint; }

    static FeedbackSettings FromJson(const engine::Json& json);

private:
    EnvironmentEndpoint _endpoint;
};

class IFeedback {
public:
    virtual ~IFeedback() = default;
    virtual engine::Task<TransporterResponse> SendMailAsync(const std::string& mailInput,
                                                            const std::string& messageInput) = 0;
};

/// Posts a grown-up's message to the maker, and logs how that went.
class Feedback final : public IFeedback {
public:
    Feedback(const IDeviceRecord& deviceData, Endpoint endpoint)
        : _deviceData(deviceData), _endpoint(std::move(endpoint))
    {
    }

    /// The task does not need this object, so it can be started and forgotten.
    engine::Task<TransporterResponse> SendMailAsync(const std::string& mailInput,
                                                    const std::string& messageInput) override;

private:
    const IDeviceRecord& _deviceData;
    Endpoint _endpoint;
};

} // namespace delivery
