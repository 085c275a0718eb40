#pragma once

#include "delivery/web/requests.h"
#include "engine/core/enum.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace app {

/// What analytics, requests and bug reports may know of the device, the installation and the user.
class IDeviceData : public delivery::IDeviceRecord {
public:
    virtual std::string UserIdentifier() const = 0;
    virtual std::string DeviceIdentifier() const = 0;
    virtual std::string AdvertisingIdentifier() const = 0;
    virtual bool AdvertisingTrackingEnabled() const = 0;
    virtual std::string SystemLanguage() const = 0;
    virtual std::string PackageName() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    virtual std::string BuildVersion() const = 0;
    virtual std::string InstallDate() const = 0;
    /// Now, in Unix milliseconds.
    virtual std::int64_t TimeStamp() const = 0;
    virtual std::string DevicePlatform() const = 0;
    virtual std::string DeviceOSVersion() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceManufacturer() const = 0;
    virtual std::string DeviceBrand() const = 0;

    /// Whether the user id is forgotten, so that the next launch makes another. Only Android can.
    virtual bool ClearUserIdentifier() { return false; }
};

/// What the device data of an Android device offers besides.
class IAndroidDeviceData {
public:
    virtual ~IAndroidDeviceData() = default;
    virtual std::string InstallSource() const = 0;
    virtual std::string DeviceProduct() const = 0;
    virtual std::string DeviceHardware() const = 0;
    virtual std::string DeviceIndustrialDesign() const = 0;
    virtual std::string DeviceChangelistId() const = 0;
};

ENUM(TrackingStatus, FuncNotSupport = -3, BundleNotInclude, PlatformNotSupport,
     ATTrackingManagerAuthorizationStatusNotDetermined, ATTrackingManagerAuthorizationStatusRestricted,
     ATTrackingManagerAuthorizationStatusDenied, ATTrackingManagerAuthorizationStatusAuthorized);

ENUM(UpdateConversionStatus, FuncNotSupport = -3, PartialFuncSupport, PlatformNotSupport, Ok);

ENUM(SearchAdsStatus, PlatformNotSupport = -1, Ok);

using TrackingStatusCallback = std::function<void(TrackingStatus)>;
using SearchAdsCallback = std::function<void(const std::string& headers)>;

/// What the device data of an iOS device offers besides.
class IIOSDeviceData {
public:
    virtual ~IIOSDeviceData() = default;
    virtual std::string AttributionData() const = 0;
    virtual TrackingStatus AdTrackingStatus() const = 0;
    virtual std::string VendorIdentifier() const = 0;
    virtual TrackingStatus RequestTracking(TrackingStatusCallback callback) = 0;
    virtual UpdateConversionStatus UpdateConversionValue(int value) = 0;
};

struct DeviceDataFactory {
    /// The form for the running platform; always the same object.
    static const std::shared_ptr<IDeviceData>& GetDeviceData();
};

struct DeviceDataFormatting {
    /// Fills {0} to {13} with facts of the device, which may be null. Any other pair of braces becomes
    /// "index_exception".
    static std::string Format(const IDeviceData* deviceData, const std::string& text);
};

} // namespace app
