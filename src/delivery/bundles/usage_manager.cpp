/*
 * Keeps one queue of bundle names, `_bundlesToLoad`, and works it off in phases that `_state`
 * records. `Initialize` runs the local phases to their end; after that, routines fill the
 * remaining gaps from the server, started at once or when the internet returns. A bundle that the
 * manifest knows is taken from the queue for loading only when its dependencies are loaded, so
 * each success can free others, and each is announced through events. The static functions for the
 * shipped bundles use a manager of their own and leave the queue alone.
 */
#include "delivery/bundles/usage_manager.h"

#include "delivery/settings.h"
#include "delivery/web/internet_checker.h"
#include "engine/assets/bundles.h"
#include "engine/formats/pattern.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/product.h"
#include "foundation/dev_log.h"

#include <algorithm>
#include <cmath>

namespace delivery {
namespace {

namespace Preferences = engine::Preferences;
namespace Product = engine::Product;
using foundation::DevLog;
using Phase = AssetBundleUsageState;

constexpr char UsageTag[] = "AssetBundleUsageManager";
// The two preference keys belong together: the directory is valid only for the version stored
// beside it, see `ChooseRemotePhase`.
constexpr char LaunchedVersionKey[] = "app_version_launched";
constexpr char RemoteDirectoryKey[] = "remote_server_bundles_directory";

const std::string& BundlesServer()
{
    return DeliverySettings::Current().BundlesServerUrl;
}

/// The server names the directory, which must not change anything else about an address.
bool IsSafeDirectory(const std::string& directory)
{
    // The anchors make the pattern cover the whole name, not just a part of it. So "v1.2/prod"
    // passes, while "v1?x=1" fails because '?' and '=' are not in the set.
    return engine::Files::IsSafeRelativePath(directory) &&
           engine::Pattern(R"(\A[-+~./_A-Za-z0-9]+\z)").IsFoundIn(directory);
}

} // namespace

AssetBundleUsageManager& AssetBundleUsageManager::Instance()
{
    return engine::State<AssetBundleUsageManager>();
}

std::vector<std::string> AssetBundleUsageManager::MountShippedBundles(const std::string& streamingAssets)
{
    // A build folder also holds the episodes that are to be downloaded, for the tools' sake, and anything else that
    // lies there could stand in for the real entries.
    AssetBundleManager shipped(streamingAssets);
    AssetBundleManifest manifest;
    try {
        manifest = shipped.ReadManifest();
    } catch (const engine::ContentError& error) {
        // Without it the game can still play what lies there; with nothing there, that is what the launch reports.
        engine::Bundles::MountFolder(streamingAssets);
        // Mounting the folder took in every bundle, so the episodes are taken out again
        // afterwards.
        for (const std::string& episode : DeliverySettings::Current().DownloadedEpisodes)
            engine::Bundles::Unmount(episode);
        engine::Log::Error("{}", error.what());
        return {};
    }
    std::vector<std::string> shared;
    for (const BundleInfo& bundle : manifest.Bundles) {
        if (!bundle.BuiltIn)
            continue;
        // This stands after the try block, so an error from mounting reaches the caller and does
        // not fall back to the whole folder.
        engine::Bundles::Mount(bundle.Name, shipped.GetLocalBundlePath(bundle.Name));
        for (const std::string& dependency : bundle.Dependencies) {
            // Keeps each name once, in the order of first appearance: dependencies {x, y} and then
            // {y, z} give x, y, z.
            if (std::ranges::find(shared, dependency) == shared.end())
                shared.push_back(dependency);
        }
    }
    return shared;
}

void AssetBundleUsageManager::VerifyShippedBundles(const std::string& streamingAssets)
{
    AssetBundleManager(streamingAssets).VerifyLocalFiles();
}

void AssetBundleUsageManager::Initialize(const std::string& streamingAssets)
{
    // The manager is created once and never reset, so its presence marks that the first call has
    // been made.
    if (_assetBundleManager)
        return;
    DevLog::Log(UsageTag, "AssetBundleManager initializing...");
    _isAssetsAvailable = true;
    _assetBundleManager.emplace(streamingAssets);
    // A change reported while the local phases run starts no download, since `ContinueRemotePhase`
    // acts only in the two remote states.
    InternetChecker::Game().Subscribe(this, [this](bool reachable) { OnInternetStatusChanged(reachable); });

    // The order matters from here on: the built-in phase walks the manifest, the cached phase
    // reads the version manifest, and the remote phase takes over what those leave in the queue.
    _assetBundleManager->LoadManifest();
    LoadBuiltInBundles();
    _state = Phase::VersionManifestLoading;
    _assetBundleManager->LoadVersionManifest();
    DevLog::Log(UsageTag, "Version manifest has been loaded");
    LoadCachedBundles();
    ChooseRemotePhase();
    // Without the internet nothing starts here, and the subscription above does it later.
    if (InternetChecker::Game().IsInternetReachable())
        ContinueRemotePhase();
}

SceneLoadingStatus AssetBundleUsageManager::GetSceneLoadingStatus(std::string_view sceneName) const
{
    // Before `Initialize` there is no manifest to ask, so every scene counts as loaded.
    const BundleInfo* bundle = _assetBundleManager ? _assetBundleManager->Manifest().FindByScene(sceneName) : nullptr;
    if (!bundle || IsLoaded(bundle->Name))
        return SceneLoadingStatus::Loaded;
    return InternetChecker::Game().IsInternetReachable() ? SceneLoadingStatus::Loading
                                                         : SceneLoadingStatus::InternetUnreachable;
}

bool AssetBundleUsageManager::IsBundleLoadedFor(std::string_view assetPath) const
{
    // Until the menu has started this manager, there is only what was mounted at the program's start.
    if (!_assetBundleManager)
        return true;
    const BundleInfo* bundle = _assetBundleManager->Manifest().FindByAsset(assetPath);
    if (bundle && !IsLoaded(bundle->Name))
        DevLog::Warning(UsageTag, "AssetBundle with name " + bundle->Name + " is not loaded");
    return bundle && IsLoaded(bundle->Name);
}

void AssetBundleUsageManager::LoadBuiltInBundles()
{
    _state = Phase::BuiltInBundlesLoading;
    DevLog::Log("Start loading built in bundles");
    for (const BundleInfo& bundle : _assetBundleManager->Manifest().Bundles) {
        if (bundle.BuiltIn)
            _bundlesToLoad.push_back(bundle.Name);
    }
    LoadQueueFrom(&AssetBundleManager::LoadAssetBundleFromLocal);
    // What is left either failed or waits for a dependency that did not load. The exchange empties
    // the queue while the loop still walks the old list.
    for (const std::string& bundle : std::exchange(_bundlesToLoad, {}))
        DevLog::Warning(UsageTag, "Unable to load asset bundle: " + bundle);
    DevLog::Log(UsageTag, "All built in AssetBundles has been loaded");
}

void AssetBundleUsageManager::LoadCachedBundles()
{
    _state = Phase::CachedBundlesLoading;
    DevLog::Log("Start loading cached bundles");
    _bundlesToLoad = _assetBundleManager->Versions().GetAllBundles();
    // The versions may name bundles that the built-in phase has already loaded; these must not be
    // loaded twice.
    std::erase_if(_bundlesToLoad, [this](const std::string& bundle) { return IsLoaded(bundle); });
    // The cache itself is asked, since it can be cleared behind the preferences' back.
    // What it lacks, and what depends on that, stays queued for the server.
    LoadQueueFrom(&AssetBundleManager::LoadAssetBundleFromCache);
    DevLog::Log(UsageTag, "All cached AssetBundles has been loaded");
}

void AssetBundleUsageManager::LoadQueueFrom(LocalSource source)
{
    // Failures are set aside until the loop ends. Put back at once, a failed bundle would be taken
    // again and the loop would not finish. With a queue of a, b, c where b depends on a, and a
    // failing: c loads, b stays blocked, and the queue ends as a, b.
    std::vector<std::string> failed;
    while (const std::optional<std::string> bundle = TakeLoadableBundle()) {
        if (std::invoke(source, *_assetBundleManager, *bundle))
            OnBundleLoaded(*bundle);
        else
            failed.push_back(*bundle);
    }
    _bundlesToLoad.insert(_bundlesToLoad.begin(), failed.begin(), failed.end());
}

void AssetBundleUsageManager::ChooseRemotePhase()
{
    // The stored directory was looked up for the version that ran before, so a new version must
    // forget it and ask the global config again. A first run lands here too, through the default
    // "none".
    if (Preferences::GetString(LaunchedVersionKey, "none") != Product::Version) {
        Preferences::SetString(LaunchedVersionKey, Product::Version);
        Preferences::SetString(RemoteDirectoryKey, "");
    }
    // With no server configured the remote phase is skipped, and bundles still queued stay there.
    if (BundlesServer().empty())
        _state = Phase::None;
    else
        _state =
            Preferences::GetString(RemoteDirectoryKey).empty() ? Phase::GlobalConfigLoading : Phase::BundlesLoading;
}

void AssetBundleUsageManager::OnInternetStatusChanged(bool reachable)
{
    // Downloads under way are left to finish or fail: one bad file makes the internet count as gone, but the rest may
    // well arrive.
    if (reachable)
        ContinueRemotePhase();
    // Only scenes of bundles not yet loaded are reported, because the status of a loaded one does
    // not depend on the internet.
    ReportScenes(false);
}

void AssetBundleUsageManager::ContinueRemotePhase()
{
    // Any other state is left alone. In `DataLoading` the config is already being fetched, so
    // another report of the internet does not fetch it twice.
    if (_state == Phase::GlobalConfigLoading)
        engine::StartRoutine(this, LoadGlobalConfig());
    else if (_state == Phase::BundlesLoading)
        StartLoadingNewBundles();
}

engine::Routine AssetBundleUsageManager::LoadGlobalConfig()
{
    _state = Phase::DataLoading;
    _assetBundleManager->SetBaseUri(BundlesServer() + "/" + BundlePaths::GlobalConfig());
    const auto config = co_await _assetBundleManager->LoadConfigFile();
    const bool isServed = config && config->contains(Product::Version);
    // A config that did not arrive, or one with an unacceptable directory, puts the state back so
    // that the next return of the internet tries again. A config that merely lacks this version is
    // a final answer and ends the phase below.
    if (!config || (isServed && !IsSafeDirectory(config->at(Product::Version)))) {
        _state = Phase::GlobalConfigLoading;
        DevLog::Warning(UsageTag, "Unable to load global config");
        co_return;
    }

    DevLog::Log(UsageTag, "Global config has been loaded");
    if (isServed) {
        // Stored first, because `StartLoadingNewBundles` reads the directory from the preferences.
        Preferences::SetString(RemoteDirectoryKey, config->at(Product::Version));
        StartLoadingNewBundles();
    } else {
        DevLog::Log(UsageTag, fmt::format("Unable to find bundles for app with version [{}]", Product::Version));
        _state = Phase::None;
        _isAssetsAvailable = false;
        AssetsAvailabilityRejected.Raise();
    }
}

void AssetBundleUsageManager::StartLoadingNewBundles()
{
    _state = Phase::BundlesLoading;
    DevLog::Log("Start loading new bundles");
    const std::string directory = Preferences::GetString(RemoteDirectoryKey);
    // After `LoadGlobalConfig` the base address still points at the config, so it must be replaced
    // before any bundle is fetched.
    _assetBundleManager->SetBaseUri(BundlesServer() + "/" + BundlePaths::GetAssetBundlesCdnProdPath(directory));
    TryLoadBundles();
}

void AssetBundleUsageManager::TryLoadBundles()
{
    while (_bundlesInProgress < MaxSimultaneousDownloads) {
        std::optional<std::string> bundle = TakeLoadableBundle();
        if (!bundle)
            break;
        // Counted before the routine starts, so that the decrement in `Download` always has an
        // increment to undo; the counter is unsigned and would wrap below zero.
        ++_bundlesInProgress;
        engine::StartRoutine(this, Download(std::move(*bundle)));
    }
    // An empty queue alone does not end the phase: a download under way may still fail, and a
    // waiting bundle will be queued again. Nor does an idle moment, as when b is queued but its
    // dependency a waits for a retry.
    if (_state == Phase::BundlesLoading && _bundlesToLoad.empty() && _bundlesInProgress == 0 && _bundlesWaiting == 0) {
        _state = Phase::None;
        DevLog::Log(UsageTag, "All asset AssetBundles has been loaded");
    }
}

engine::Routine AssetBundleUsageManager::Download(std::string bundle)
{
    const bool isLoaded = co_await _assetBundleManager->LoadAssetBundle(bundle);
    // The slot is given back before `TryLoadBundles` runs, which can then fill it.
    --_bundlesInProgress;
    if (isLoaded) {
        _failures.erase(bundle);
        // Must come before `TryLoadBundles`: bundles that depend on this one become loadable only
        // once it is in the loaded set.
        OnBundleLoaded(bundle);
        TryLoadBundles();
    } else {
        DevLog::Warning(UsageTag, "Unable to load asset bundle: " + bundle);
        engine::StartRoutine(this, RetryLater(std::move(bundle)));
    }
}

/// A bundle that the server keeps failing is not to be fetched again and again, nor to hold up the others.
engine::Routine AssetBundleUsageManager::RetryLater(std::string bundle)
{
    // A missing entry starts at zero, so the first failure counts as 1.
    const int failures = ++_failures[bundle];
    // The waits are 5, 10, 20, 40, 80 and 160 seconds; the seventh would be 320 and is cut to 300.
    // The inner limit of 16 only keeps the exponent from growing without end.
    const float delay =
        std::min(FirstRetryDelay * std::exp2(static_cast<float>(std::min(failures, 16) - 1)), LongestRetryDelay);
    // While this count is above zero, `TryLoadBundles` does not declare the phase finished.
    ++_bundlesWaiting;
    co_await engine::RealSeconds(delay);
    --_bundlesWaiting;
    _bundlesToLoad.push_back(bundle);
    // Without the internet, its return is what tries again.
    if (_state == Phase::BundlesLoading && InternetChecker::Game().IsInternetReachable())
        TryLoadBundles();
}

// Takes the first loadable bundle out of the queue, and the caller must put it back if loading
// fails. An empty result does not mean an empty queue, since blocked bundles remain in it.
std::optional<std::string> AssetBundleUsageManager::TakeLoadableBundle()
{
    const auto isLoaded = [this](const std::string& bundle) { return IsLoaded(bundle); };
    const auto next = std::ranges::find_if(_bundlesToLoad, [&](const std::string& bundle) {
        const BundleInfo* info = _assetBundleManager->Manifest().Find(bundle);
        // A name that the manifest does not know has no known dependencies and counts as loadable.
        return !info || std::ranges::all_of(info->Dependencies, isLoaded);
    });
    if (next == _bundlesToLoad.end())
        return std::nullopt;
    std::string bundle = std::move(*next);
    _bundlesToLoad.erase(next);
    return bundle;
}

void AssetBundleUsageManager::OnBundleLoaded(const std::string& bundle)
{
    DevLog::Log(UsageTag, "AssetBundle " + bundle + " has been loaded");
    // Recorded before the events, so that listeners and `ReportScenes` already see the bundle as
    // loaded.
    _loadedAssetBundles.insert(bundle);
    AssetBundleLoaded.Raise(bundle);
    ReportScenes(true);
}

void AssetBundleUsageManager::ReportScenes(bool loaded)
{
    for (const BundleInfo& bundle : _assetBundleManager->Manifest().Bundles) {
        // Picks the bundles whose loaded state equals the argument, so after one success the
        // scenes of all loaded bundles are announced again.
        if (IsLoaded(bundle.Name) != loaded)
            continue;
        for (const std::string& scene : bundle.Scenes)
            SceneLoadingStatusChanged.Raise(scene, GetSceneLoadingStatus(scene));
    }
}

} // namespace delivery
