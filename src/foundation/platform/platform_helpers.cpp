/*
 * Turns platform questions into text and Android requests into calls on the native side. The two
 * AndroidUtils calls look up the registered IPlatformUtils afresh each time, and a lookup that
 * finds none throws, so a missing service and a failing native call end in the same catch and log.
 */
#include "foundation/platform/platform_helpers.h"

#include "engine/platform/host.h"
#include "engine/platform/product.h"
#include "foundation/service_container.h"

namespace foundation {
namespace {

constexpr std::string_view AndroidUtilsTag = "AndroidUtils";

IPlatformUtils& NativePlatformUtils()
{
    if (auto* utils = ServiceContainer::Instance().GetService<IPlatformUtils>())
        return *utils;
    throw std::runtime_error("This platform has no native utilities");
}

} // namespace

std::string PlatformMappingUtils::PlatformRuntime(PlatformKind platform)
{
    // Only a kind whose wanted text differs from its member name needs a case: MacOS becomes OSX,
    // while Android falls through to its own name.
    switch (platform) {
    case PlatformKind::IOS: return "iOS";
    case PlatformKind::TvOS: return "tvOS";
    case PlatformKind::MacOS: return "OSX";
    default: return NameOf(platform);
    }
}

bool AndroidUtils::GetNotificationsPermission()
{
    try {
        return NativePlatformUtils().GetNotificationsPermission();
    } catch (const std::exception& error) {
        DevLog::Error(AndroidUtilsTag, error);
        return false;
    }
}

void AndroidUtils::OpenAppSettings()
{
    try {
        NativePlatformUtils().OpenAppSettings();
    } catch (const std::exception& error) {
        DevLog::Error(AndroidUtilsTag, fmt::format("Unable to open app settings:\n{}", error.what()));
    }
}

void DefaultStoreReviewInvoker::RequestStoreReview()
{
    DevLog::Log("DefaultStoreReviewInvoker", "Request store review");
    Host::Current().OpenLink(fmt::format("market://details?id={}", Product::Id));
}

} // namespace foundation
