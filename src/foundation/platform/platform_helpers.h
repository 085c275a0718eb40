#pragma once

#include "engine/platform/device.h"

#include <string>
#include <string_view>

namespace foundation {

using namespace engine;

struct PlatformMappingUtils {
    /// The short name by which servers and configurations know a platform: "Android", "iOS", "Linux".
    static std::string PlatformRuntime(PlatformKind platform = Device::Platform);
    static bool IsPlatformSuitable(PlatformKind platform) { return platform == Device::Platform; }
};

/// The server folder of the content for this build, which is the same content as Android's.
struct DirectoryUtility {
    static std::string GetBuildSettingsPlatformDirectoryName() { return "Android"; }
    static std::string GetRuntimePlatformDirectoryName() { return GetBuildSettingsPlatformDirectoryName(); }
};

/// What a phone's native side offers. A port registers it with the `ServiceContainer`; a desktop has none.
class IPlatformUtils {
public:
    virtual ~IPlatformUtils() = default;
    virtual bool GetNotificationsPermission() = 0;
    virtual void OpenAppSettings() = 0;
};

/// Calls `IPlatformUtils`. When it is missing or fails, an error is logged and the game goes on without permission.
struct AndroidUtils {
    static bool GetNotificationsPermission();
    static void OpenAppSettings();
};

class IStoreReviewInvoker {
public:
    virtual ~IStoreReviewInvoker() = default;
    virtual void RequestStoreReview() = 0;
};

/// Opens the game's page in the store, and leaves the review to the parent.
class DefaultStoreReviewInvoker final : public IStoreReviewInvoker {
public:
    void RequestStoreReview() override;
};

} // namespace foundation
