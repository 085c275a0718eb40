#include "app/development/development_view.h"
#include "app/device/device_data.h"
#include "app/log_words.h"
#include "delivery/web/rest_api.h"
#include "engine/net/bundle_cache.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "foundation/dev_log.h"

// The console's one-shot tools.
namespace app {

using foundation::DevLog;

/// Deletes the saves and the downloads. A link among them is deleted itself; what it leads to stays.
class CacheCleaner final : public Component, public IDevelopmentFeature {
public:
    void Invoke() override
    {
        for (const std::string& name : Files::List(Folders::Data()))
            Files::Remove(Folders::Data() + "/" + name);
        DevLog::Log("All Cache has been cleaned");
        BundleCache::Clear();
    }
};

/// The next launch begins with development mode off.
class PrefsCleaner final : public Component, public IDevelopmentFeature {
public:
    void Invoke() override
    {
        Preferences::RemoveAll();
        DevLog::Log("All Player Prefs has been cleaned");
    }
};

/// Quits when it has succeeded, so that the next launch makes a new user id.
class UidCleaner final : public Component, public IDevelopmentFeature {
public:
    void Invoke() override
    {
        const bool isCleared = DeviceDataFactory::GetDeviceData()->ClearUserIdentifier();
        DevLog::Log("UidCleaner", "Uid clear with: " + SuccessOrFail(isCleared));
        if (isCleared)
            Application::Quit();
    }
};

class WebLogEnabler final : public Component, public IDevelopmentFeature {
public:
    void Invoke() override
    {
        delivery::RestAPI::SetLogEnabled(!delivery::RestAPI::LogEnabled());
        DevLog::Log("Web logging: " + EnabledOrDisabled(delivery::RestAPI::LogEnabled()));
    }
};

REGISTER_TYPE(CacheCleaner);
REGISTER_TYPE(PrefsCleaner);
REGISTER_TYPE(UidCleaner);
REGISTER_TYPE(WebLogEnabler);

} // namespace app
