#pragma once

#include "delivery/bundles/manifests.h"
#include "engine/core/routine.h"

#include <map>

namespace delivery {

/// Mounts single bundles: from the game's own folder, from the cache, or from the server into the cache.
/// What to load, and when, is for `AssetBundleUsageManager` to say. A failure is logged and answered with false.
class AssetBundleManager {
public:
    static constexpr int SendRequestRepeatCount = 2;
    /// Unscaled seconds for one attempt.
    static constexpr float WaitingForResponseTime = 30;
    /// Episodes bake to a few megabytes, and even the common bundle, which always ships, to some 55.
    static constexpr std::size_t MaxBundleBytes = std::size_t{256} << 20;
    /// Less than this in a minute is no download but a drip, which would hold a download slot for ever.
    static constexpr std::size_t SlowestBytesPerMinute = 64 << 10;

    explicit AssetBundleManager(std::string streamingAssets) : _streamingAssets(std::move(streamingAssets)) {}

    /// Throws a `ContentError` when it is missing or damaged.
    AssetBundleManifest ReadManifest() const;
    // A manifest that cannot be read stays empty.
    void LoadManifest();
    void LoadVersionManifest();
    /// Throws a `ContentError` unless the manifest and every bundle that it calls built in are whole.
    void VerifyLocalFiles() const;
    const AssetBundleManifest& Manifest() const { return _manifest; }
    const VersionManifest& Versions() const { return _versionManifest; }

    /// The address that downloads are relative to.
    void SetBaseUri(const std::string& address);
    std::string GetBundlePath(const std::string& bundle) const;
    std::string GetLocalBundlePath(const std::string& bundle) const;

    bool LoadAssetBundleFromLocal(const std::string& bundle) const;
    /// False, and nothing in the log, when the cache does not hold the version that this build needs.
    bool LoadAssetBundleFromCache(const std::string& bundle) const;
    /// Downloads it unless it is cached. Once it is mounted, its other versions leave the cache. A download that fails
    /// makes the internet count as gone; one whose contents are not those of the needed version does not.
    engine::Task<bool> LoadAssetBundle(std::string bundle) const;

    /// Fetches the base address as a JSON object of texts.
    engine::Task<std::optional<std::map<std::string, std::string>>> LoadConfigFile() const;

    /// The version that was last downloaded; 0 before any.
    static int GetBundleVersion(const std::string& bundle);
    static void SaveBundleVersion(const std::string& bundle, int version);

private:
    int NeededVersion(const std::string& bundle) const;

    std::string _streamingAssets;
    AssetBundleManifest _manifest;
    VersionManifest _versionManifest;
    std::string _baseUri;
};

} // namespace delivery
