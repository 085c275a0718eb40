#pragma once

#include "app/device/device_data.h"
#include "engine/assets/asset.h"
#include "engine/debug/debug_console.h"

namespace app {

using namespace engine;

class ReportServiceSettings : public DataAsset {
public:
    static constexpr char AssetPath[] = "settings/Debug/ReportServiceSettings";

    delivery::EnvironmentEndpoint Endpoint;

    FIELDS(DataAsset, Endpoint)
};

/// One file that is to go to cloud storage.
struct S3UploadData {
    std::string SourcePath;
    std::string S3Path;
};

/// Posts the console's bug reports as JSON, one at a time.
class EndpointBugReportService final : public Entity, public IBugReporterHandler {
public:
    EndpointBugReportService(delivery::Endpoint endpoint, const IDeviceData& deviceData)
        : _endpoint(std::move(endpoint)), _deviceData(deviceData)
    {
    }

    bool IsUsable() const override { return true; }
    /// Throws std::invalid_argument without `onComplete`.
    void Submit(const BugReport& report, Completion onComplete, Progress progress) override;

private:
    Json BuildDocument(const BugReport& report) const;
    Routine Post(std::string document, Completion onComplete, Progress progress);

    delivery::Endpoint _endpoint;
    const IDeviceData& _deviceData;
    bool _isBusy = false;
};

} // namespace app
