#pragma once

#include "delivery/bundles/loader.h"
#include "engine/assets/asset.h"

#include <set>

namespace delivery {

ENUM(SceneLoadingStatus, Loading, InternetUnreachable, Loaded);
ENUM(AssetBundleUsageState, None, BuiltInBundlesLoading, VersionManifestLoading, CachedBundlesLoading,
     GlobalConfigLoading, BundlesLoading, DataLoading);

/// Tells the menu whose content is ready.
class IAssetBundleUsage {
public:
    virtual ~IAssetBundleUsage() = default;

    /// Raised once, when the server turns out not to serve this version of the game.
    engine::Event<> AssetsAvailabilityRejected;
    /// With the scene's name. A status may be repeated.
    engine::Event<const std::string&, SceneLoadingStatus> SceneLoadingStatusChanged;
    engine::Event<const std::string&> AssetBundleLoaded;

    /// True from the start until the rejection.
    virtual bool IsAssetsAvailable() const = 0;
    /// A scene that needs no bundle of its own is always loaded.
    virtual SceneLoadingStatus GetSceneLoadingStatus(std::string_view sceneName) const = 0;
    /// Frees what the current scene does not use. Bundles stay loaded.
    virtual void UnloadAllAssets() = 0;

    /// Null for an unknown path, and with a warning for one whose bundle is not loaded.
    template <class T>
    T* GetAsset(std::string_view assetPath) const
    {
        return IsBundleLoadedFor(assetPath) ? engine::Assets::Find<T>(assetPath) : nullptr;
    }

private:
    virtual bool IsBundleLoadedFor(std::string_view assetPath) const = 0;
};

/// Loads every bundle, once for the process: first the built-in ones, then the cached, then, whenever the internet is
/// there, the rest from the server.
class AssetBundleUsageManager final : public IAssetBundleUsage, public engine::Entity {
public:
    static constexpr size_t MaxSimultaneousDownloads = 3;
    /// A bundle that failed waits this long before it is tried again, twice as long after each further failure, up to
    /// `LongestRetryDelay`.
    static constexpr float FirstRetryDelay = 5;
    static constexpr float LongestRetryDelay = 300;

    static AssetBundleUsageManager& Instance();

    /// For the program's start: mounts the bundles that the manifest calls built in, and no other file beside them.
    /// Throws a `ContentError` when one of those is missing or damaged. Without a readable manifest, which is logged,
    /// it mounts every bundle of the folder but the downloaded episodes. Returns the names of those that others depend
    /// on, which every scene reads.
    static std::vector<std::string>
    MountShippedBundles(const std::string& streamingAssets = BundlePaths::StreamingAssets());

    /// Reads all that is built in, so that damage shows at the launch and not in the middle of a story. Any thread may
    /// call it. Throws a `ContentError` that names the first file which is missing or damaged.
    static void VerifyShippedBundles(const std::string& streamingAssets = BundlePaths::StreamingAssets());

    /// For the menu to call whenever it opens; only the first call counts. What is built in or cached is loaded when
    /// it returns.
    void Initialize(const std::string& streamingAssets = BundlePaths::StreamingAssets());
    AssetBundleUsageState CurrentState() const { return _state; }

    bool IsAssetsAvailable() const override { return _isAssetsAvailable; }
    SceneLoadingStatus GetSceneLoadingStatus(std::string_view sceneName) const override;
    void UnloadAllAssets() override { engine::Assets::ReleaseUnused(); }
    /// For when the copy of a template has been destroyed.
    void UnloadPrefabAssets() { UnloadAllAssets(); }

private:
    using LocalSource = bool (AssetBundleManager::*)(const std::string& bundle) const;

    bool IsBundleLoadedFor(std::string_view assetPath) const override;

    void LoadBuiltInBundles();
    void LoadCachedBundles();
    void LoadQueueFrom(LocalSource source);
    void ChooseRemotePhase();

    void OnInternetStatusChanged(bool reachable);
    void ContinueRemotePhase();
    engine::Routine LoadGlobalConfig();
    void StartLoadingNewBundles();
    void TryLoadBundles();
    engine::Routine Download(std::string bundle);
    engine::Routine RetryLater(std::string bundle);

    std::optional<std::string> TakeLoadableBundle();
    void OnBundleLoaded(const std::string& bundle);
    void ReportScenes(bool loaded);
    bool IsLoaded(const std::string& bundle) const { return _loadedAssetBundles.contains(bundle); }

    std::optional<AssetBundleManager> _assetBundleManager;
    AssetBundleUsageState _state = AssetBundleUsageState::None;
    bool _isAssetsAvailable = false;
    std::set<std::string> _loadedAssetBundles;
    /// The queue of the current phase. A bundle is queued or in progress, never both.
    std::vector<std::string> _bundlesToLoad;
    size_t _bundlesInProgress = 0;
    /// Failed, and neither queued nor in progress until their wait is over.
    size_t _bundlesWaiting = 0;
    std::map<std::string, int> _failures;
};

} // namespace delivery
