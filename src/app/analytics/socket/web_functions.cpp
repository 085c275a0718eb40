/*
 * Builds the calls that go to the analytics server and reads the answer to the handshake. Each
 * builder fills a WebFunction with a fixed server function name, the bundle id and, where the call
 * has one, a JSON payload; ToJson then makes the request from these, leaving the callback and the
 * stored reply on this side. The handshake's payload describes the device, and its reply is read
 * by SetConnectionResponseData::From.
 */
#include "app/analytics/socket/web_functions.h"

#include "app/analytics/analytics_records.h"
#include "app/device/device_data.h"
#include "foundation/storage/json_form.h"

namespace app {
namespace {

Json SetConnectionData(const IDeviceData& device)
{
    // A cast gives null when the device data lack that platform's interface. The keys are sent in
    // full either way: on Android aaid carries the advertising identifier, while idfa, idfv and
    // apple_search_ads are empty texts and att is PlatformNotSupport.
    const auto* apple = dynamic_cast<const IIOSDeviceData*>(&device);
    const auto* android = dynamic_cast<const IAndroidDeviceData*>(&device);
    return Json::Object({
        {"lang", device.SystemLanguage()},
        {"os", device.DeviceOSVersion()},
        {"type", device.DeviceModel()},
        {"platform", device.DevicePlatform()},
        {"udid", device.DeviceIdentifier()},
        {"uid", device.UserIdentifier()},
        {"aie", device.AdvertisingTrackingEnabled()},
        {"idfa", apple ? device.AdvertisingIdentifier() : ""},
        {"aaid", android ? device.AdvertisingIdentifier() : ""},
        {"version", device.ApplicationVersion()},
        {"att", static_cast<int>(apple ? apple->AdTrackingStatus() : TrackingStatus::PlatformNotSupport)},
        {"idfv", apple ? apple->VendorIdentifier() : ""},
        {"apple_search_ads", apple ? apple->AttributionData() : ""},
        {"app_store", android ? android->InstallSource() : ""},
        {"device_manufacture", device.DeviceManufacturer()},
        {"device_brand", device.DeviceBrand()},
        {"device_product", android ? android->DeviceProduct() : ""},
        {"device_hardware", android ? android->DeviceHardware() : ""},
        {"device_changelist_id", android ? android->DeviceChangelistId() : ""},
        {"device_industrial_design", android ? android->DeviceIndustrialDesign() : ""},
    });
}

} // namespace

Json WebFunction::ToJson() const
{
    return Json::Object({{"function", Function}, {"bundle_id", BundleId}, {"data", Data}});
}

WebFunction SetConnectionFunction(const IDeviceData& deviceData, std::string bundleId)
{
    return {"setConnectionData", std::move(bundleId), SetConnectionData(deviceData)};
}

WebFunction GetConnectionFunction(std::string bundleId)
{
    return {"getConnectionData", std::move(bundleId)};
}

WebFunction DeleteConnectionFunction(std::string bundleId)
{
    return {"deleteConnectionData", std::move(bundleId)};
}

WebFunction SendEventFunction(const AnalyticEvent& event, std::string bundleId, Action onConfirmed)
{
    // Of the builders here only this one takes a callback; the others leave OnConfirmed empty.
    return {"sendEvent", std::move(bundleId), event.ToJson(), std::move(onConfirmed)};
}

WebFunction SetUserPropertiesFunction(const UserPropertyBundle& bundle, std::string bundleId)
{
    return {"setAmplitudeUserProperties", std::move(bundleId), bundle.ToJson()};
}

SetConnectionResponseData SetConnectionResponseData::From(const delivery::TransporterResponse& response)
{
    // The status is checked before the data, so a failed reply throws its own error text rather
    // than a complaint about empty data.
    if (response.StatusCode != delivery::StatusOk)
        throw std::runtime_error(response.Error);
    if (response.Data.empty())
        throw std::runtime_error("Empty response data");

    const Json data = Json::Parse(response.Data);
    // An absent member gives an empty text instead of an exception, so callers must be ready for
    // an empty counter.
    const auto textOf = [&data](std::string_view name) {
        const Json* member = foundation::FindMember(data, name);
        return member ? member->PlainText() : "";
    };
    return {textOf("udid"), textOf("counter"), textOf("bundle_id")};
}

} // namespace app
