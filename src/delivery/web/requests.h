#pragma once

#include "delivery/web/endpoint.h"
#include "delivery/web/response.h"
#include "engine/core/routine.h"

namespace delivery {

/// What a request tells of the device. The application's device data implements it.
class IDeviceRecord {
public:
    virtual ~IDeviceRecord() = default;
    virtual engine::Json ToJson() const = 0;
};

class IRequestData {
public:
    virtual ~IRequestData() = default;
    virtual std::string Serialize() const = 0;
};

/// The body of a JSON call, which begins with the device record.
class BaseRequestData : public IRequestData {
public:
    static constexpr char DeviceDataKey[] = "device_data";

    explicit BaseRequestData(const IDeviceRecord& deviceData);

    const IDeviceRecord& DeviceData() const { return _deviceData; }
    /// Adds or replaces a member, and reads the device record anew. An empty key or a null value throws
    /// std::invalid_argument.
    void AddRequestParameter(const std::string& key, engine::Json value);
    std::string Serialize() const override { return _requestParameters.Write(); }

private:
    const IDeviceRecord& _deviceData;
    engine::Json _requestParameters;
};

class IRequestExecutor {
public:
    virtual ~IRequestExecutor() = default;
    /// The data is read inside the call.
    virtual engine::Task<TransporterResponse> RequestAsync(const IRequestData& data) = 0;
};

/// Posts to one endpoint.
class BaseRequestExecutor : public IRequestExecutor {
public:
    explicit BaseRequestExecutor(Endpoint endpoint) : _endpoint(std::move(endpoint)) {}

    engine::Task<TransporterResponse> RequestAsync(const IRequestData& data) override;

private:
    Endpoint _endpoint;
};

} // namespace delivery
