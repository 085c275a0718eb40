#include "app/device/device_data.h"

#include "app/device/device_forms.h"
#include "engine/formats/pattern.h"
#include "engine/platform/device.h"
#include "foundation/service_container.h"

#include <charconv>

namespace app {
namespace {

constexpr char FactNotSet[] = "not_set";
constexpr char FactOfAnotherPlatform[] = "platfor_not_support";

std::shared_ptr<IDeviceData> MakeDeviceData()
{
    if (Device::Platform == PlatformKind::IOS)
        return std::make_shared<IOSDeviceData>();
    if (Device::Platform == PlatformKind::Android)
        return std::make_shared<AndroidDeviceData>(
            foundation::ServiceContainer::Instance().GetService<AndroidNativeData>());
    return std::make_shared<DefaultDeviceData>();
}

/// By the number of their placeholder.
std::vector<std::string> FactsOf(const IDeviceData* device)
{
    const Json record = device ? device->ToJson() : Json();
    const auto fact = [&record](std::string_view name, const char* whenMissing = FactNotSet) {
        const Json& value = record[name];
        const std::string text = value.IsBool() ? (value.AsBool() ? "True" : "False") : value.PlainText();
        return text.empty() ? whenMissing : text;
    };
    const auto* apple = dynamic_cast<const IIOSDeviceData*>(device);
    return {
        fact("UserIdentifier"),
        fact("DeviceIdentifier"),
        fact("AdvertisingIdentifier"),
        fact("AdvertisingTrackingEnabled"),
        apple ? NameOf(apple->AdTrackingStatus()) : FactOfAnotherPlatform,
        fact("VendorIdentifier", FactOfAnotherPlatform),
        fact("PackageName"),
        fact("DeviceOSVersion"),
        fact("ApplicationVersion"),
        fact("InstallDate"),
        fact("DevicePlatform"),
        fact("DeviceModel"),
        fact("TimeStamp"),
        fact("InstallSource", FactOfAnotherPlatform),
    };
}

std::string FactFor(std::string placeholder, const std::vector<std::string>& facts)
{
    std::erase_if(placeholder, [](char character) { return character == '{' || character == ',' || character == '}'; });
    const char* end = placeholder.data() + placeholder.size();
    size_t index = facts.size();
    const bool isNumber = std::from_chars(placeholder.data(), end, index).ptr == end;
    return isNumber && index < facts.size() ? facts[index] : "index_exception";
}

} // namespace

const std::shared_ptr<IDeviceData>& DeviceDataFactory::GetDeviceData()
{
    auto& deviceData = State<std::shared_ptr<IDeviceData>>();
    if (!deviceData)
        deviceData = MakeDeviceData();
    return deviceData;
}

std::string DeviceDataFormatting::Format(const IDeviceData* deviceData, const std::string& text)
{
    try {
        const std::vector<std::string> facts = FactsOf(deviceData);
        std::string result;
        size_t copied = 0;
        for (const PatternMatch& match : Pattern(R"(\{(.*?)\})").AllIn(text)) {
            result += text.substr(copied, match.Offset - copied) + FactFor(match.Text, facts);
            copied = match.Offset + match.Text.size();
        }
        return result + text.substr(copied);
    } catch (const std::exception& error) {
        foundation::DevLog::Error(error);
        return text;
    }
}

} // namespace app
