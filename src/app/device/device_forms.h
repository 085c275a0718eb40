#pragma once

#include "app/device/device_data.h"

namespace app {

using namespace engine;

/// What the engine and the preferences know. The user id and the install date are made when they are first read.
class DefaultDeviceData : public IDeviceData {
public:
    std::string UserIdentifier() const override;
    std::string DeviceIdentifier() const override;
    std::string AdvertisingIdentifier() const override { return "Not set"; }
    bool AdvertisingTrackingEnabled() const override { return false; }
    std::string SystemLanguage() const override;
    std::string PackageName() const override;
    std::string ApplicationVersion() const override;
    std::string BuildVersion() const override { return "not_support"; }
    std::string InstallDate() const override;
    std::int64_t TimeStamp() const override;
    std::string DevicePlatform() const override;
    std::string DeviceOSVersion() const override;
    std::string DeviceModel() const override;
    std::string DeviceManufacturer() const override;
    std::string DeviceBrand() const override;

    Json ToJson() const override { return CommonJson(PackageNamePlace::AfterVersions); }

protected:
    enum class PackageNamePlace { BeforeVersions, AfterVersions };

    Json CommonJson(PackageNamePlace place) const;
};

/// The native plug-in "com.zmo.analytics.PlatformData". An Android port adds its bridge to the `ServiceContainer`.
class AndroidNativeData {
public:
    virtual ~AndroidNativeData() = default;
    /// Calls one of its methods, none of which takes an argument.
    virtual Json Call(std::string_view method) = 0;
};

/// Asks the plug-in for what it knows; without one, it answers as the default form does.
class AndroidDeviceData final : public DefaultDeviceData, public IAndroidDeviceData {
public:
    explicit AndroidDeviceData(AndroidNativeData* native) : _native(native) {}

    std::string UserIdentifier() const override { return _native ? Ask("Uid") : Base::UserIdentifier(); }
    std::string AdvertisingIdentifier() const override { return "00000000-0000-0000-0000-000000000000"; }
    std::string SystemLanguage() const override { return _native ? Ask("Locale") : Base::SystemLanguage(); }
    std::string BuildVersion() const override { return _native ? Ask("BuildVersion") : Base::BuildVersion(); }
    std::string InstallDate() const override { return _native ? Ask("InstallDate") : Base::InstallDate(); }
    std::int64_t TimeStamp() const override
    {
        return _native ? _native->Call("TimeStamp").AsInt64() : Base::TimeStamp();
    }
    std::string DevicePlatform() const override { return "Android"; }
    std::string DeviceOSVersion() const override { return _native ? Ask("OsVersion") : Base::DeviceOSVersion(); }
    std::string DeviceModel() const override { return _native ? Ask("ModelType") : Base::DeviceModel(); }
    std::string DeviceManufacturer() const override
    {
        return _native ? Ask("Manufacturer") : Base::DeviceManufacturer();
    }
    std::string DeviceBrand() const override { return _native ? Ask("Brand") : Base::DeviceBrand(); }
    bool ClearUserIdentifier() override { return _native && _native->Call("ClearUid").AsBool(); }

    std::string InstallSource() const override { return _native ? Ask("AppStore") : "Editor"; }
    std::string DeviceProduct() const override { return Ask("Product"); }
    std::string DeviceHardware() const override { return Ask("Hardware"); }
    std::string DeviceIndustrialDesign() const override { return Ask("Device"); }
    std::string DeviceChangelistId() const override { return Ask("Id"); }

    Json ToJson() const override;

private:
    using Base = DefaultDeviceData;

    std::string Ask(std::string_view method) const
    {
        return _native ? _native->Call(method).PlainText() : "not_defined";
    }

    AndroidNativeData* _native;
};

/// Attribution needs native calls that only an iOS port can make; until then it reports that it is not supported.
class IOSDeviceData final : public DefaultDeviceData, public IIOSDeviceData {
public:
    IOSDeviceData();

    std::string DevicePlatform() const override { return "iOS"; }
    std::string DeviceManufacturer() const override { return "Apple"; }
    std::string DeviceBrand() const override { return "Apple"; }

    std::string AttributionData() const override { return _searchAdsHeaders; }
    TrackingStatus AdTrackingStatus() const override { return TrackingStatus::PlatformNotSupport; }
    std::string VendorIdentifier() const override { return "Platform not support vendor identifier"; }
    TrackingStatus RequestTracking(TrackingStatusCallback callback) override;
    UpdateConversionStatus UpdateConversionValue(int) override { return UpdateConversionStatus::PlatformNotSupport; }

    Json ToJson() const override;

private:
    static SearchAdsStatus RequestSearchAdsHeaders(const SearchAdsCallback& callback);

    std::string _searchAdsHeaders;
};

/// Asks for the permission to track, and reports conversions.
class IOSAttribution {
public:
    IOSAttribution(const IDeviceData& deviceData, IIOSDeviceData& attribution)
        : _deviceData(deviceData), _attribution(attribution)
    {
    }

    bool HasTrackingAccess() const;
    /// Asks only a user who has not been asked yet, and tells whether it did.
    bool RequestTrackingIfNeed(TrackingStatusCallback callback);
    void UpdateConversionValue(int value);

private:
    const IDeviceData& _deviceData;
    IIOSDeviceData& _attribution;
};

} // namespace app
