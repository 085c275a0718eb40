#include "delivery/bundles/loader.h"

#include "delivery/settings.h"
#include "delivery/web/internet_checker.h"
#include "engine/assets/bundles.h"
#include "engine/net/bundle_cache.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "foundation/dev_log.h"
#include "foundation/storage/json_form.h"

namespace delivery {
namespace {

using engine::Task;
using foundation::DevLog;
using ServerConfig = std::map<std::string, std::string>;

constexpr char BundleLoaderTag[] = "AssetBundleManager";

std::string BundleVersionKey(const std::string& bundle)
{
    return fmt::format("asset_bundle_version_{0}", bundle);
}

template <class Manifest>
Manifest ReadShippedManifest(const std::string& path)
{
    try {
        return Manifest::FromJson(engine::Json::Parse(engine::Files::Read(path).value_or("")));
    } catch (const std::exception& error) {
        throw engine::ContentError(fmt::format("Unable to read {}: {}", path, error.what()));
    }
}

template <class Manifest>
Manifest ReadShippedManifestOrEmpty(const std::string& path)
{
    try {
        return ReadShippedManifest<Manifest>(path);
    } catch (const engine::ContentError& error) {
        DevLog::Error(BundleLoaderTag, error);
        return {};
    }
}

/// The bundle's bytes, or none. A lost connection, an error status or a silent server make the internet count as gone.
Task<std::optional<std::string>> DownloadBundle(std::string address)
{
    for (int attempt = 1; attempt <= AssetBundleManager::SendRequestRepeatCount; ++attempt) {
        if (attempt > 1)
            DevLog::Warning("Trying to load " + address + " again...");
        DevLog::Log(BundleLoaderTag, fmt::format("Try to load asset bundle [attempt {0}]: {1}", attempt, address));
        // A large bundle on a slow link takes long; only a link that has stopped is given up on.
        engine::HttpResponse answer =
            co_await FetchShippedAddress(address, AssetBundleManager::WaitingForResponseTime, true);
        if (answer.Error.empty())
            co_return std::move(answer.Body);
        if (!answer.HasTimedOut) {
            DevLog::Warning(BundleLoaderTag, "Unable to load asset bundle from server: " + answer.Error);
            InternetChecker::Game().SetInternetReachable(false);
            co_return std::nullopt;
        }
        DevLog::Warning("Unable to get response for " + address);
    }
    DevLog::Warning(BundleLoaderTag, "Unable to get response for request: " + address);
    InternetChecker::Game().SetInternetReachable(false);
    co_return std::nullopt;
}

/// Refuses a bundle whose contents are not those of the version asked for: an older or a newer one, or one with
/// entries added, which could stand in for another bundle's. Runs on the cache's worker.
void CheckContents(const std::string& bundle, int version, const std::string& file)
{
    const int found = BundleContentHash::Version(BundleContentHash::OfFile(file));
    if (found != version)
        throw engine::ContentError(
            fmt::format("The server's {} has the contents of version {}, not of version {}", bundle, found, version));
}

/// A bundle whose contents are wrong is no sign of a lost connection, and leaves the internet as it is.
Task<bool> DownloadIntoCache(std::string address, std::string bundle, int version, bool isVersionChecked)
{
    std::optional<std::string> bytes = co_await DownloadBundle(address);
    if (!bytes)
        co_return false;
    engine::BundleCache::Check check;
    if (isVersionChecked)
        check = [bundle, version](const std::string& file) { CheckContents(bundle, version, file); };
    try {
        const engine::Future<std::string> stored =
            engine::BundleCache::Store(bundle, version, std::move(*bytes), std::move(check));
        co_await stored;
        co_return true;
    } catch (const std::exception& error) {
        DevLog::Warning(BundleLoaderTag, fmt::format("Unable to load asset bundle from server: {}", error.what()));
        co_return false;
    }
}

void KeepOnlyVersion(const std::string& bundle, int kept)
{
    std::vector<int> others = engine::BundleCache::Versions(bundle);
    std::erase(others, kept);
    if (!others.empty())
        DevLog::Warning(BundleLoaderTag,
                        "asset bundle '" + bundle + "' has few cached versions. Remove older versions");
    for (const int version : others)
        engine::BundleCache::Remove(bundle, version);
}

} // namespace

AssetBundleManifest AssetBundleManager::ReadManifest() const
{
    return ReadShippedManifest<AssetBundleManifest>(_streamingAssets + "/" + BundlePaths::Manifest());
}

void AssetBundleManager::LoadManifest()
{
    _manifest = ReadShippedManifestOrEmpty<AssetBundleManifest>(_streamingAssets + "/" + BundlePaths::Manifest());
}

void AssetBundleManager::LoadVersionManifest()
{
    _versionManifest =
        ReadShippedManifestOrEmpty<VersionManifest>(_streamingAssets + "/" + BundlePaths::VersionManifest());
}

void AssetBundleManager::VerifyLocalFiles() const
{
    for (const BundleInfo& bundle : ReadManifest().Bundles) {
        if (bundle.BuiltIn)
            engine::Bundles::Verify(GetLocalBundlePath(bundle.Name));
    }
}

void AssetBundleManager::SetBaseUri(const std::string& address)
{
    if (_baseUri.empty())
        DevLog::Log(BundleLoaderTag, "Setting base uri to [" + address + "].");
    else if (_baseUri != address)
        DevLog::Log(BundleLoaderTag, "Overriding base uri from [" + _baseUri + "] to [" + address + "].");
    _baseUri = address;
}

std::string AssetBundleManager::GetBundlePath(const std::string& bundle) const
{
    return _baseUri + "/" + engine::Url::Escape(bundle);
}

std::string AssetBundleManager::GetLocalBundlePath(const std::string& bundle) const
{
    return engine::Files::PathInside(_streamingAssets, bundle + ".bundle");
}

bool AssetBundleManager::LoadAssetBundleFromLocal(const std::string& bundle) const
{
    try {
        // Mounting it again would make second copies of the assets that are in use.
        if (!engine::Bundles::IsMounted(bundle))
            engine::Bundles::Mount(bundle, GetLocalBundlePath(bundle));
        return true;
    } catch (const std::exception& error) {
        DevLog::Warning(BundleLoaderTag,
                        fmt::format("Unable to load bundle {0} from StreamingAssets: {1}", bundle, error.what()));
        return false;
    }
}

bool AssetBundleManager::LoadAssetBundleFromCache(const std::string& bundle) const
{
    const int version = NeededVersion(bundle);
    const std::optional<std::string> file = engine::BundleCache::Find(bundle, version);
    if (!file)
        return false;
    try {
        // A file that was whole when it came can rot; one that fails here is downloaded again.
        engine::Bundles::Verify(*file);
        engine::Bundles::Mount(bundle, *file);
        SaveBundleVersion(bundle, version);
        KeepOnlyVersion(bundle, version);
    } catch (const engine::ContentError& error) {
        DevLog::Warning(BundleLoaderTag, error);
        return false;
    } catch (const engine::FileError& error) {
        // An old version that cannot be deleted only takes up room.
        DevLog::Warning(BundleLoaderTag, error);
    }
    return true;
}

Task<bool> AssetBundleManager::LoadAssetBundle(std::string bundle) const
{
    if (LoadAssetBundleFromCache(bundle))
        co_return true;
    // A version that the manifest does not give as a hash of the contents has nothing to be checked against.
    const bool isVersionChecked = _versionManifest.GetBundleVersion(bundle) > 0;
    const bool isCached =
        co_await DownloadIntoCache(GetBundlePath(bundle), bundle, NeededVersion(bundle), isVersionChecked);
    if (!isCached)
        co_return false;
    co_return LoadAssetBundleFromCache(bundle);
}

Task<std::optional<ServerConfig>> AssetBundleManager::LoadConfigFile() const
{
    const std::string address = _baseUri;
    const engine::HttpResponse answer = co_await FetchShippedAddress(address, WaitingForResponseTime);
    auto config = foundation::TryFromJson<ServerConfig>(engine::Json::TryParse(answer.Body).value_or(engine::Json()));
    if (answer.Error.empty() && config)
        co_return config;

    const std::string reason = answer.Error.empty() ? "it is not a JSON object of texts" : answer.Error;
    DevLog::Warning(BundleLoaderTag, "Unable to load config file " + address + " from server: " + reason);
    if (!answer.Error.empty())
        InternetChecker::Game().SetInternetReachable(false);
    co_return std::nullopt;
}

int AssetBundleManager::GetBundleVersion(const std::string& bundle)
{
    return engine::Preferences::GetInt(BundleVersionKey(bundle));
}

void AssetBundleManager::SaveBundleVersion(const std::string& bundle, int version)
{
    engine::Preferences::SetInt(BundleVersionKey(bundle), version);
}

int AssetBundleManager::NeededVersion(const std::string& bundle) const
{
    return std::max(_versionManifest.GetBundleVersion(bundle), 0);
}

} // namespace delivery
