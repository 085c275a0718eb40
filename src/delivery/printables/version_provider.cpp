/*
 * Finds out what the server holds for the catalogue's version, and builds the address of each
 * picture. Loading has two steps, first the config and then the version manifest, and
 * `_initializationState` advances only when a step succeeds. Each report that the internet is
 * reachable therefore resumes at the step still missing, until both are done. `GetItemDownloadUrl`
 * does not depend on this progress; it needs only the settings and the version.
 */
#include "delivery/printables/version_provider.h"

#include "delivery/web/internet_checker.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "foundation/dev_log.h"
#include "foundation/storage/json_form.h"

namespace delivery {
namespace {

using engine::Json;
using engine::Routine;
using foundation::DevLog;

constexpr char ProviderTag[] = "PrintablesSettingsProvider";

/// None, with the reason in the log, when the file did not arrive.
engine::Task<std::optional<std::string>> LoadDataFromServer(std::string path)
{
    DevLog::Log(ProviderTag, "Trying to load data " + path + " from server...");
    engine::HttpResponse answer = co_await FetchShippedAddress(path, PrintablesVersionInfoProvider::FetchTimeout);
    if (answer.Error.empty())
        co_return std::move(answer.Body);
    // A network error marks the internet as gone for the whole game, which the bundle downloads
    // notice too. An error that the server itself answered with says nothing about the connection
    // and is only logged.
    if (answer.IsNetworkError()) {
        DevLog::Warning(ProviderTag, "Unable to load data " + path + " file cause network error");
        InternetChecker::Game().SetInternetReachable(false);
    } else {
        DevLog::Error(ProviderTag, "Unable to load data " + path + " from server: " + answer.Error);
    }
    co_return std::nullopt;
}

template <class T>
bool ReadServerFile(const std::string& text, T& contents)
{
    // Text that is not JSON is read as an empty `Json`, so it goes through the same conversion as
    // JSON of the wrong shape.
    std::optional<T> read = foundation::TryFromJson<T>(Json::TryParse(text).value_or(Json()));
    // The target is replaced only after a complete read; on failure it keeps what it had.
    if (read)
        contents = std::move(*read);
    return read.has_value();
}

} // namespace

Json LocalizedGroupsData::ToJson() const
{
    // The language is written by name, so reordering the enum does not change the data. The keys
    // must match those in `FromJson`.
    return Json::Object(
        {{"Language", engine::NameOf(Language)}, {"CategoriesItemsData", foundation::ToJson(CategoriesItemsData)}});
}

LocalizedGroupsData LocalizedGroupsData::FromJson(const Json& json)
{
    LocalizedGroupsData group;
    foundation::ReadMember(json, "Language", group.Language);
    foundation::ReadMember(json, "CategoriesItemsData", group.CategoriesItemsData);
    return group;
}

Json PrintablesVersionManifest::ToJson() const
{
    return Json::Object({{"VersionLocalizedGroups", foundation::ToJson(VersionLocalizedGroups)}});
}

PrintablesVersionManifest PrintablesVersionManifest::FromJson(const Json& json)
{
    PrintablesVersionManifest manifest;
    foundation::ReadMember(json, "VersionLocalizedGroups", manifest.VersionLocalizedGroups);
    return manifest;
}

PrintablesVersionInfoProvider::PrintablesVersionInfoProvider(const PrintablesDataStorage& printablesDataStorage,
                                                             PrintablesSettings printablesSettings)
    : _version(printablesDataStorage.Version()), _printablesSettings(std::move(printablesSettings))
{
}

void PrintablesVersionInfoProvider::Initialize()
{
    // Without a server address nothing is loaded or subscribed to, and the initialized event is
    // not raised.
    if (_printablesSettings.ServerUrl.empty())
        return;
    _initializationState = InitializationState::ConfigLoading;
    // The first attempt does not wait for a report of the internet.
    Resume();
    InternetChecker::Game().Subscribe(this, [this](bool reachable) {
        if (reachable)
            Resume();
    });
}

std::string PrintablesVersionInfoProvider::GetItemDownloadUrl(const std::string& categoryId, const PrintableItem& item,
                                                              Language language) const
{
    using engine::Files::IsSafeName;
    // All three become parts of the address, so they are checked before use. A refused name gives
    // an empty string, which callers must expect.
    if (!IsSafeName(categoryId) || !IsSafeName(item.Id()) || !IsSafeName(item.Extension())) {
        DevLog::Error(ProviderTag, "Incorrect category name, id or extension");
        return {};
    }
    // Id and extension are joined before escaping, as they form one file name: "fox" and ".png"
    // become "fox.png".
    const std::string path =
        _printablesSettings.PicturePath(_version, engine::NameOf(language), engine::Url::Escape(categoryId),
                                        engine::Url::Escape(item.Id() + item.Extension()));
    return _printablesSettings.ServerUrl + "/" + path;
}

void PrintablesVersionInfoProvider::Resume()
{
    // An attempt still running is stopped first, so that two never load side by side. The new one
    // repeats the step that was cut short, but not a step already completed.
    _initializationRoutine.Stop();
    _initializationRoutine = engine::StartRoutine(this, LoadWhatIsMissing());
}

Routine PrintablesVersionInfoProvider::LoadWhatIsMissing()
{
    // Two separate checks, not an either-or: when the config succeeds it moves the state on, and
    // the manifest follows in the same run.
    if (_initializationState == InitializationState::ConfigLoading)
        co_await LoadConfig();
    if (_initializationState == InitializationState::ManifestLoading)
        co_await LoadVersionManifest();
}

Routine PrintablesVersionInfoProvider::LoadConfig()
{
    const std::string address = _printablesSettings.ServerUrl + "/" + _printablesSettings.ConfigPath();
    const std::optional<std::string> text = co_await LoadDataFromServer(address);
    if (!text)
        co_return;
    // On failure the state stays at `ConfigLoading`, so the next `Resume` fetches the config
    // again.
    if (!ReadServerFile(*text, _versionsMap)) {
        DevLog::Error(ProviderTag, "Unable to load config: " + address);
        co_return;
    }
    DevLog::Log(ProviderTag, "Config loaded");
    _initializationState = InitializationState::ManifestLoading;
}

Routine PrintablesVersionInfoProvider::LoadVersionManifest()
{
    // The manifest is requested only for a version that the config lists.
    if (!_versionsMap.contains(_version)) {
        DevLog::Error(ProviderTag, "Unable to load version manifest: " + _version);
        co_return;
    }
    const std::string address = _printablesSettings.ServerUrl + "/" + _printablesSettings.ManifestPath(_version);
    const std::optional<std::string> text = co_await LoadDataFromServer(address);
    if (!text)
        co_return;
    if (!ReadServerFile(*text, _versionManifest)) {
        DevLog::Error(ProviderTag, "Unable to load manifest: " + address);
        co_return;
    }
    DevLog::Log(ProviderTag, "Version manifest loaded");
    // Set before the event, so that listeners already find the state at `Initialized`. The
    // subscription goes as well, since nothing is left to resume.
    _initializationState = InitializationState::Initialized;
    InternetChecker::Game().Unsubscribe(this);
    _onInitialized.Raise();
}

PrintablesSettingsProvider::PrintablesSettingsProvider(const PrintablesDataStorage& printablesDataStorage)
    : PrintablesVersionInfoProvider(printablesDataStorage,
                                    {.ServerUrl = DeliverySettings::Current().OlderPrintablesServerUrl})
{
}

} // namespace delivery
