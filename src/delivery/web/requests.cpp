/*
 * Builds JSON bodies round a device record and hands their text to RestAPI for posting.
 */
#include "delivery/web/requests.h"

#include "delivery/web/rest_api.h"

namespace delivery {

BaseRequestData::BaseRequestData(const IDeviceRecord& deviceData) : _deviceData(deviceData)
{
    _requestParameters.Set(DeviceDataKey, deviceData.ToJson());
}

void BaseRequestData::AddRequestParameter(const std::string& key, engine::Json value)
{
    if (key.empty())
        throw std::invalid_argument("Request parameter key can not be null");
    if (value.IsNull())
        throw std::invalid_argument("Request parameter '" + key + "' value can not be null");
    // The record goes in before the value, so a key equal to DeviceDataKey ends up with the
    // caller's value. A refused key or value has left the body unchanged.
    _requestParameters.Set(DeviceDataKey, _deviceData.ToJson());
    _requestParameters.Set(key, std::move(value));
}

engine::Task<TransporterResponse> BaseRequestExecutor::RequestAsync(const IRequestData& data)
{
    return RestAPI::PostAsync(_endpoint, data.Serialize());
}

} // namespace delivery
