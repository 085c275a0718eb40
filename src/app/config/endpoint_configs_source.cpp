/*
 * Loads one encrypted configuration document and answers config requests from it. InitializeAsync
 * has the bridge fetch the text, and TryToParse decrypts it into the inherited Data. A document
 * that parses is also stored; when the new one does not parse, the stored one is tried. Answer
 * then looks in Data first and in the default source second, so initialization should have
 * finished before requests are made. The editor's bridge wraps the plain download in a timed
 * cache.
 */
#include "app/config/endpoint_configs_source.h"

#include "app/config/hosted_config_client.h"
#include "app/log_words.h"
#include "delivery/web/rest_api.h"
#include "engine/platform/wall_clock.h"
#include "foundation/dev_log.h"
#include "foundation/text/cryptographer.h"

namespace app {

using foundation::DevLog;
using foundation::FormatExtension;

Task<std::string> EndpointConfigLoadingBridge::LoadConfigAsync()
{
    constexpr int StatusForbidden = 403;

    if (_endpoint.Url().empty())
        co_return "";
    const delivery::TransporterResponse response = co_await delivery::RestAPI::GetAsync(_endpoint);
    // A 403 only adds a log line; it yields an empty document like every other status but OK.
    if (response.StatusCode == StatusForbidden) {
        DevLog::Log(FormatExtension::Color("EndpointConfigLoadingBridge", foundation::LogColor::Cyan),
                    "Remote configs data not exist");
    }
    co_return response.StatusCode == delivery::StatusOk ? response.Data : "";
}

Task<std::string> EndpointConfigLoadingBridgeEditor::LoadConfigAsync()
{
    const auto cached = _savableBase.GetObject<std::string>(EditorCacheKeys::DataSaveKey);
    const auto cacheTime = _savableBase.GetObject<DateTime>(EditorCacheKeys::TimeSaveKey);
    // An empty cached text counts as no cache, so it leads to a download however recent its time
    // is.
    if (!cached.empty() && IsStillFresh(cacheTime, TimeSpan::FromSeconds(_configLoadDelay)))
        co_return cached;

    // The call names the base class because an unqualified one would be dispatched back to this
    // override and recurse without end.
    const std::string document = co_await EndpointConfigLoadingBridge::LoadConfigAsync();
    // A failed download leaves the cache and its time untouched, so the next call tries the
    // network again.
    if (!document.empty()) {
        _savableBase.SetObject(EditorCacheKeys::TimeSaveKey, WallClock::Now());
        _savableBase.SetObject(EditorCacheKeys::DataSaveKey, document);
    }
    co_return document;
}

RemoteConfigsFromEndpointSource::RemoteConfigsFromEndpointSource(
    std::unique_ptr<IEndpointConfigsLoadingBridge> configsLoadingBridge,
    std::unique_ptr<IConfigSource> defaultConfigSource, bool enableRemoteFetching, const std::string& appVersion)
    : DefaultConfigsSource(FormatExtension::Color("RemoteConfigsFromEndpointSource", foundation::LogColor::Cyan)),
      _configsLoadingBridge(std::move(configsLoadingBridge)), _defaultConfigSource(std::move(defaultConfigSource)),
      _enableRemoteFetching(enableRemoteFetching), _saveKey("RemoteConfigsFromEndpoint_" + appVersion),
      _savableBase(_saveKey)
{
    // The checks look at the members, since the pointer parameters have already been moved from.
    if (!_configsLoadingBridge)
        throw std::invalid_argument("IEndpointConfigsLoadingBridge can't be null");
    if (!_defaultConfigSource)
        throw std::invalid_argument("defaultConfigSource can`t be null");
    if (foundation::StringExtensions::IsNullOrWhiteSpace(appVersion))
        throw std::invalid_argument("App version for SavableBase can't be null or whitespace");
}

Routine RemoteConfigsFromEndpointSource::InitializeAsync()
{
    DevLog::Log(LogTag, "Remote configs fetch is: " + EnabledOrDisabled(_enableRemoteFetching));
    // With fetching off, the stored document is not consulted either.
    if (!_enableRemoteFetching)
        co_return;

    const std::string document = co_await _configsLoadingBridge->LoadConfigAsync();
    // TryToParse fills Data as well as testing the text, so the order of the two attempts decides
    // which document wins. Storing only after a success keeps a broken download from replacing the
    // last good one. The text is stored as it came, still encrypted, because the second attempt
    // decrypts it again.
    if (TryToParse(document)) {
        _savableBase.SetObject(_saveKey, document);
        DevLog::Log(LogTag, "Loaded data is set");
    } else if (TryToParse(_savableBase.GetObject<std::string>(_saveKey))) {
        DevLog::Log(LogTag, "Cached data is set");
    }
}

bool RemoteConfigsFromEndpointSource::TryToParse(const std::string& document)
{
    const std::optional<Json> values = Json::TryParse(foundation::StingEncryptorByStringKey::Decrypt(document));
    // Data is replaced even on failure, so nothing of an earlier document lingers. Both [1] and {}
    // leave an empty object and return false.
    Data = values && values->IsObject() ? *values : Json::Object();
    return !Data.Members().empty();
}

bool RemoteConfigsFromEndpointSource::Answer(const ConfigRequest& request)
{
    return DefaultConfigsSource::Answer(request) || _defaultConfigSource->Answer(request);
}

} // namespace app
