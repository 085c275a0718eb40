#pragma once

#include "engine/formats/json.h"
#include "engine/platform/device.h"

#include <map>

// What the bake writes about the bundles and the game reads, and where it lies.
namespace delivery {

inline constexpr char CommonAssetBundleName[] = "common_assets";

/// What names a bundle's contents: the SHA-256 of each entry's name and the hash of its bytes. The bake numbers each
/// version by its first digits, and a downloaded bundle must have the whole hash that the bundle manifest gives.
struct BundleContentHash {
    static std::string OfEntry(std::string_view bytes);
    /// From each entry's name and the hash of its bytes: 64 hexadecimal digits.
    static std::string OfEntries(const std::map<std::string, std::string>& entryHashes);
    /// Of a bundle file's entries. Throws a `ContentError` when it is no sound bundle.
    static std::string OfFile(const std::string& file);
    /// The version that has this hash; never 0.
    static int Version(std::string_view contentHash);
};

/// Which version of each bundle this build needs.
class VersionManifest {
public:
    using Versions = std::vector<std::pair<std::string, int>>;

    VersionManifest() = default;
    explicit VersionManifest(Versions bundleVersions) : _bundleVersions(std::move(bundleVersions)) {}

    /// -1 for a bundle that is not listed.
    int GetBundleVersion(std::string_view bundle) const;
    std::vector<std::string> GetAllBundles() const;

    engine::Json ToJson() const;
    /// Throws JsonError, also for a name that could not be a file's.
    static VersionManifest FromJson(const engine::Json& json);

private:
    Versions _bundleVersions;
};

struct BundleInfo {
    std::string Name;
    /// Whether it ships with the game; the others are downloaded.
    bool BuiltIn = true;
    std::vector<std::string> Dependencies = {};
    std::vector<std::string> Scenes = {};
    /// Their paths, without extensions.
    std::vector<std::string> Assets = {};
    /// The `BundleContentHash` of what it holds; empty where the bake gave none.
    std::string Hash = {};

    /// Whether an entry of this name belongs in the bundle: its scenes' and its assets' entries, and nothing else.
    bool Holds(std::string_view entry) const;

    engine::Json ToJson() const;
    static BundleInfo FromJson(const engine::Json& json);
};

/// What every bundle holds and needs, also those that are not on the device.
struct AssetBundleManifest {
    std::vector<BundleInfo> Bundles;

    // Null when there is none.
    const BundleInfo* Find(std::string_view name) const;
    const BundleInfo* FindByScene(std::string_view sceneName) const;
    const BundleInfo* FindByAsset(std::string_view assetPath) const;

    engine::Json ToJson() const;
    static AssetBundleManifest FromJson(const engine::Json& json);
};

struct BundlePaths {
    static constexpr char AssetBundlesOutputPath[] = "AssetBundles";
    static constexpr char GlobalConfigName[] = "AssetBundlesConfig.txt";
    static constexpr char VersionManifestName[] = "VersionManifest.txt";

    static std::string GetPlatformForAssetBundles(engine::PlatformKind platform);
    static std::string GetPlatformName() { return GetPlatformForAssetBundles(engine::Device::Platform); }

    /// The folder of the shipped bundles.
    static std::string StreamingAssets();
    // Inside that folder.
    static std::string Manifest() { return GetPlatformName() + "/AssetBundleManifest.txt"; }
    static std::string VersionManifest() { return GetPlatformName() + "/" + VersionManifestName; }

    // On the server.
    static std::string GlobalConfig() { return std::string(AssetBundlesOutputPath) + "/" + GlobalConfigName; }
    static std::string GetAssetBundlesCdnProdPath(std::string_view directory);
    static std::string GetAssetBundlesCdnDevPath(std::string_view directory);
};

} // namespace delivery
