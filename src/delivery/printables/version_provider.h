#pragma once

#include "delivery/printables/catalogue.h"
#include "delivery/settings.h"
#include "engine/core/routine.h"
#include "engine/formats/json.h"

#include <map>

namespace delivery {

struct LocalizedGroupsData {
    delivery::Language Language = delivery::Language::English;
    /// The ids of the items of each category.
    std::map<std::string, std::vector<std::string>> CategoriesItemsData;

    engine::Json ToJson() const;
    static LocalizedGroupsData FromJson(const engine::Json& json);
};

/// What the server offers of one version of the catalogue.
struct PrintablesVersionManifest {
    std::vector<LocalizedGroupsData> VersionLocalizedGroups;

    engine::Json ToJson() const;
    static PrintablesVersionManifest FromJson(const engine::Json& json);
};

/// Learns which printables the server has, and knows their addresses.
class IPrintablesVersionInfoProvider {
public:
    virtual ~IPrintablesVersionInfoProvider() = default;

    /// Whether the manifest has been read.
    virtual bool IsInitialized() const = 0;
    virtual engine::Event<>& OnInitialized() = 0;
    /// Null until then.
    virtual const PrintablesVersionManifest* VersionManifest() const = 0;
    /// Empty, after an error in the log, for a category or an item that cannot be named in an address.
    virtual std::string GetItemDownloadUrl(const std::string& categoryId, const PrintableItem& item,
                                           Language language) const = 0;
};

/// Fetches the server's config and then its manifest, once. A step that failed is tried again when the internet
/// comes back.
class PrintablesVersionInfoProvider : public IPrintablesVersionInfoProvider, public engine::Entity {
public:
    static constexpr float FetchTimeout = 15;

    PrintablesVersionInfoProvider(const PrintablesDataStorage& printablesDataStorage,
                                  PrintablesSettings printablesSettings);

    /// Does nothing while the settings name no server.
    void Initialize();

    bool IsInitialized() const override { return _initializationState == InitializationState::Initialized; }
    engine::Event<>& OnInitialized() override { return _onInitialized; }
    const PrintablesVersionManifest* VersionManifest() const override
    {
        return IsInitialized() ? &_versionManifest : nullptr;
    }
    std::string GetItemDownloadUrl(const std::string& categoryId, const PrintableItem& item,
                                   Language language) const override;

private:
    enum class InitializationState { None, ConfigLoading, ManifestLoading, Initialized };

    void Resume();
    engine::Routine LoadWhatIsMissing();
    engine::Routine LoadConfig();
    engine::Routine LoadVersionManifest();

    std::string _version;
    PrintablesSettings _printablesSettings;
    std::map<std::string, std::string> _versionsMap;
    PrintablesVersionManifest _versionManifest;
    engine::RoutineHandle _initializationRoutine;
    InitializationState _initializationState = InitializationState::None;
    engine::Event<> _onInitialized;
};

/// The older provider, for which the server's folder and file names are the built-in ones.
class PrintablesSettingsProvider final : public PrintablesVersionInfoProvider {
public:
    explicit PrintablesSettingsProvider(const PrintablesDataStorage& printablesDataStorage);
};

/// It offers what the newer interface does, and is a service of its own under this name.
using IPrintablesSettingsProvider = PrintablesSettingsProvider;

} // namespace delivery
