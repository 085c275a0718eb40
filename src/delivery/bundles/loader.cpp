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

/// Outside development mode too, so that whoever reads the game's output can tell why an episode stays unplayable.
void RefuseDownload(std::string_view what, std::string_view reason)
{
    engine::Log::Notice("The download of {} is refused, and nothing of it is kept: {}", what, reason);
}

/// Whether the bundle's bytes have come into `file`. A lost connection, an error status or a silent server make the
/// internet count as gone; a server that only drips is given up on at once, and asked again after the pause.
Task<bool> DownloadBundle(std::string address, std::string file)
{
    for (int attempt = 1; attempt <= AssetBundleManager::SendRequestRepeatCount; ++attempt) {
        if (attempt > 1)
            DevLog::Warning("Trying to load " + address + " again...");
        DevLog::Log(BundleLoaderTag, fmt::format("Try to load asset bundle [attempt {0}]: {1}", attempt, address));
        // A large bundle on a slow link takes long; only a link that has stopped, or nearly, is given up on.
        // Named, for a braced temporary in a co_await is destroyed twice by some compilers.
        engine::HttpRequest request{
            .Url = address,
            .Timeout = AssetBundleManager::WaitingForResponseTime,
            .TimeoutCountsStalls = true,
            .MaxBodyBytes = AssetBundleManager::MaxBundleBytes,
            .BodyFile = file,
            .SlowestRate = {.Bytes = AssetBundleManager::SlowestBytesPerMinute, .Seconds = 60},
        };
        engine::HttpResponse answer = co_await FetchShippedAddress(std::move(request));
        if (answer.Error.empty())
            co_return true;
        if (answer.IsTooSlow) {
            DevLog::Warning(BundleLoaderTag, "Unable to load asset bundle from server: " + answer.Error);
            co_return false;
        }
        if (!answer.HasTimedOut) {
            if (answer.IsTooLarge)
                RefuseDownload(address, answer.Error);
            else
                DevLog::Warning(BundleLoaderTag, "Unable to load asset bundle from server: " + answer.Error);
            InternetChecker::Game().SetInternetReachable(false);
            co_return false;
        }
        DevLog::Warning("Unable to get response for " + address);
    }
    DevLog::Warning(BundleLoaderTag, "Unable to get response for request: " + address);
    InternetChecker::Game().SetInternetReachable(false);
    co_return false;
}

void DiscardDownload(const std::string& file)
{
    try {
        engine::Files::Remove(file);
    } catch (const engine::FileError& error) {
        DevLog::Warning(BundleLoaderTag, error);
    }
}

/// Refuses a bundle that holds an entry which is not its own, and so could cover another bundle's assets or the
/// settings, or whose contents are not those that the bundle manifest gives: an older or a newer version, or one forged
/// to bear the same version number. Runs on the cache's worker.
void CheckContents(const std::string& bundle, int version, const std::optional<BundleInfo>& listing,
                   const std::string& file)
{
    std::map<std::string, std::string> hashes;
    engine::Bundles::Verify(file, [&](const std::string& entry, const std::string& bytes) {
        if (!listing || !listing->Holds(entry))
            throw engine::ContentError(
                fmt::format("The server's {} holds {}, which is none of its own", bundle, entry));
        hashes[entry] = BundleContentHash::OfEntry(bytes);
    });
    const std::string found = BundleContentHash::OfEntries(hashes);
    if (!listing->Hash.empty() && found != listing->Hash)
        throw engine::ContentError(
            fmt::format("The server's {} has other contents than this build's version {}", bundle, version));
    // A manifest without hashes can only be held to the version number.
    if (listing->Hash.empty() && version > 0 && BundleContentHash::Version(found) != version)
        throw engine::ContentError(fmt::format("The server's {} has the contents of version {}, not of version {}",
                                               bundle, BundleContentHash::Version(found), version));
}

/// A bundle whose contents are wrong is no sign of a lost connection, and leaves the internet as it is.
Task<bool> DownloadIntoCache(std::string address, std::string bundle, int version, std::optional<BundleInfo> listing)
{
    std::string file;
    try {
        file = engine::BundleCache::DownloadFile(bundle, version);
    } catch (const engine::FileError& error) {
        DevLog::Warning(BundleLoaderTag, fmt::format("Unable to load asset bundle from server: {}", error.what()));
        co_return false;
    }
    if (!co_await DownloadBundle(address, file)) {
        DiscardDownload(file);
        co_return false;
    }
    engine::BundleCache::Check check = [bundle, version, listing](const std::string& file) {
        CheckContents(bundle, version, listing, file);
    };
    try {
        const engine::Future<std::string> stored =
            engine::BundleCache::StoreDownload(bundle, version, std::move(check));
        co_await stored;
        co_return true;
    } catch (const engine::ContentError& error) {
        RefuseDownload(bundle, error.what());
        co_return false;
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
    // The bundle manifest says what the bundle may hold, and the hash of what it holds.
    std::optional<BundleInfo> listing;
    if (const BundleInfo* info = _manifest.Find(bundle))
        listing = *info;
    const bool isCached = co_await DownloadIntoCache(GetBundlePath(bundle), bundle, NeededVersion(bundle), listing);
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
