#include "app/device/device_forms.h"

#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/product.h"
#include "engine/platform/wall_clock.h"
#include "foundation/dev_log.h"

#include <cctype>

namespace app {
namespace {

using foundation::DevLog;

constexpr char UserIdentifierKey[] = "customUidKey_nugvIO*(&^&fg8h";
constexpr char InstallDateKey[] = "instDateKey_ty9va9858d6f97vgh";

/// A value that is not text, or is empty, is none: it is made anew.
std::string KeptForTheInstallation(std::string_view key, std::string (*make)())
{
    if (Preferences::GetString(key).empty())
        Preferences::SetString(key, make());
    return Preferences::GetString(key);
}

} // namespace

std::string DefaultDeviceData::UserIdentifier() const
{
    return KeptForTheInstallation(UserIdentifierKey, [] {
        return fmt::format("{}-{}", WallClock::UnixMilliseconds(), Random::Range(1'000'000, 9'999'999));
    });
}

std::string DefaultDeviceData::InstallDate() const
{
    return KeptForTheInstallation(InstallDateKey, [] {
        std::string date = WallClock::Now().Format("yyyy-MM-dd_HHmmsszzz");
        std::erase(date, ':');
        return date;
    });
}

std::string DefaultDeviceData::DeviceIdentifier() const
{
    return Device::Identifier();
}

std::string DefaultDeviceData::SystemLanguage() const
{
    return Device::Locale();
}

std::string DefaultDeviceData::PackageName() const
{
    return Product::Id;
}

std::string DefaultDeviceData::ApplicationVersion() const
{
    return Product::Version;
}

std::int64_t DefaultDeviceData::TimeStamp() const
{
    return WallClock::UnixMilliseconds();
}

std::string DefaultDeviceData::DevicePlatform() const
{
    const bool isApple = Device::Platform == PlatformKind::IOS || Device::Platform == PlatformKind::MacOS;
    return isApple ? "iOS" : NameOf(Device::Platform);
}

std::string DefaultDeviceData::DeviceOSVersion() const
{
    std::string version = Device::OperatingSystem();
    std::erase_if(version, [](unsigned char character) { return std::isalpha(character) || character == ' '; });
    return version;
}

std::string DefaultDeviceData::DeviceModel() const
{
    return Device::Model();
}

std::string DefaultDeviceData::DeviceManufacturer() const
{
    return NameOf(Device::Kind);
}

std::string DefaultDeviceData::DeviceBrand() const
{
    return Device::Model();
}

Json DefaultDeviceData::CommonJson(PackageNamePlace place) const
{
    Json json = Json::Object({
        {"UserIdentifier", UserIdentifier()},
        {"DeviceIdentifier", DeviceIdentifier()},
        {"AdvertisingIdentifier", AdvertisingIdentifier()},
        {"AdvertisingTrackingEnabled", AdvertisingTrackingEnabled()},
        {"SystemLanguage", SystemLanguage()},
    });
    if (place == PackageNamePlace::BeforeVersions)
        json.Set("PackageName", PackageName());
    json.Set("ApplicationVersion", ApplicationVersion());
    json.Set("BuildVersion", BuildVersion());
    if (place == PackageNamePlace::AfterVersions)
        json.Set("PackageName", PackageName());
    json.Set("InstallDate", InstallDate());
    json.Set("TimeStamp", TimeStamp());
    json.Set("DevicePlatform", DevicePlatform());
    json.Set("DeviceOSVersion", DeviceOSVersion());
    json.Set("DeviceModel", DeviceModel());
    json.Set("DeviceManufacturer", DeviceManufacturer());
    json.Set("DeviceBrand", DeviceBrand());
    return json;
}

Json AndroidDeviceData::ToJson() const
{
    Json json = CommonJson(PackageNamePlace::BeforeVersions);
    json.Set("InstallSource", InstallSource());
    json.Set("DeviceProduct", DeviceProduct());
    json.Set("DeviceHardware", DeviceHardware());
    json.Set("DeviceIndustrialDesign", DeviceIndustrialDesign());
    json.Set("DeviceChangelistId", DeviceChangelistId());
    return json;
}

IOSDeviceData::IOSDeviceData()
{
    const auto keep = [this](const std::string& headers) { _searchAdsHeaders = headers; };
    if (RequestSearchAdsHeaders(keep) != SearchAdsStatus::Ok)
        DevLog::Warning("SearchAds not supported");
}

SearchAdsStatus IOSDeviceData::RequestSearchAdsHeaders(const SearchAdsCallback& callback)
{
    callback("{}");
    return SearchAdsStatus::PlatformNotSupport;
}

TrackingStatus IOSDeviceData::RequestTracking(TrackingStatusCallback callback)
{
    if (callback)
        callback(AdTrackingStatus());
    return AdTrackingStatus();
}

Json IOSDeviceData::ToJson() const
{
    Json json = CommonJson(PackageNamePlace::BeforeVersions);
    json.Set("AttributionData", AttributionData());
    json.Set("AdTrackingStatus", static_cast<int>(AdTrackingStatus()));
    json.Set("VendorIdentifier", VendorIdentifier());
    return json;
}

bool IOSAttribution::HasTrackingAccess() const
{
    const TrackingStatus status = _attribution.AdTrackingStatus();
    if (status <= TrackingStatus::PlatformNotSupport)
        return _deviceData.AdvertisingTrackingEnabled();
    return status == TrackingStatus::ATTrackingManagerAuthorizationStatusAuthorized;
}

bool IOSAttribution::RequestTrackingIfNeed(TrackingStatusCallback callback)
{
    if (_attribution.AdTrackingStatus() != TrackingStatus::ATTrackingManagerAuthorizationStatusNotDetermined)
        return false;
    _attribution.RequestTracking([callback = std::move(callback)](TrackingStatus status) {
        DevLog::Log("RequestTracking", NameOf(status));
        if (callback)
            callback(status);
    });
    return true;
}

void IOSAttribution::UpdateConversionValue(int value)
{
    constexpr std::string_view LogTag = "UpdateConversionValue";
    if (Device::Platform != PlatformKind::IOS) {
        DevLog::Log(LogTag, "ignored");
        return;
    }
    const UpdateConversionStatus status = _attribution.UpdateConversionValue(value);
    if (status == UpdateConversionStatus::PlatformNotSupport)
        DevLog::Error(LogTag, NameOf(status));
    else if (status != UpdateConversionStatus::Ok)
        DevLog::Warning(LogTag, NameOf(status));
}

} // namespace app
