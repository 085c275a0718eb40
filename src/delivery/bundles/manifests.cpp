/*
 * Converts the bundle and version manifests to and from JSON, finds bundles in them, derives the
 * hashes and version numbers that identify contents, and builds the paths where these lie. Each
 * entry's bytes are hashed first, then a listing of those hashes with the entry names, and the
 * version number comes from the start of that second hash. Lookups go through the lists in
 * manifest order and answer with the first match.
 */
#include "delivery/bundles/manifests.h"

#include "engine/assets/bundles.h"
#include "engine/formats/crypto.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "foundation/storage/json_form.h"

#include <charconv>

namespace delivery {
namespace {

using engine::Json;

// Names become parts of file paths, as in `AssetBundleManager::GetLocalBundlePath`, so both
// manifests check them on reading. One unfit name makes the whole manifest fail to parse.
const std::string& CheckedBundleName(const std::string& name)
{
    if (!engine::Files::IsSafeName(name))
        throw engine::JsonError(fmt::format("'{}' cannot be the name of a bundle", name));
    return name;
}

// The pointer leads into `bundles` and holds only until that vector is changed or destroyed.
const BundleInfo* BundleListing(const std::vector<BundleInfo>& bundles, std::vector<std::string> BundleInfo::*list,
                                std::string_view item)
{
    for (const BundleInfo& bundle : bundles) {
        if (std::ranges::find(bundle.*list, item) != (bundle.*list).end())
            return &bundle;
    }
    return nullptr;
}

} // namespace

std::string BundleContentHash::OfEntry(std::string_view bytes)
{
    // 16 bytes give 32 hexadecimal digits, half of a full SHA-256.
    constexpr size_t BytesKept = 16;
    return engine::ToHex(engine::Digest(engine::HashAlgorithm::Sha256, bytes).substr(0, BytesKept));
}

std::string BundleContentHash::OfEntries(const std::map<std::string, std::string>& entryHashes)
{
    std::string listing;
    // The map yields names in sorted order, so the order of entries in the bundle file does not
    // affect the hash. Another line format would change the hashes, and the version numbers with
    // them.
    for (const auto& [name, hash] : entryHashes)
        listing += fmt::format("{} {}\n", hash, name);
    return engine::ToHex(engine::Digest(engine::HashAlgorithm::Sha256, listing));
}

std::string BundleContentHash::OfFile(const std::string& file)
{
    std::map<std::string, std::string> hashes;
    engine::Bundles::Verify(
        file, [&hashes](const std::string& name, const std::string& bytes) { hashes[name] = OfEntry(bytes); });
    return OfEntries(hashes);
}

int BundleContentHash::Version(std::string_view contentHash)
{
    // Seven digits are 28 bits, so the largest result, 0xfffffff + 1 = 268435456, fits an int;
    // eight digits could overflow it. A hash that starts with 000001f gives 31 + 1 = 32. The added
    // 1 keeps 0 free, which the loader uses for a bundle with no listed version.
    constexpr size_t HexDigits = 7;
    unsigned value = 0;
    std::from_chars(contentHash.data(), contentHash.data() + std::min(contentHash.size(), HexDigits), value, 16);
    return 1 + static_cast<int>(value);
}

int VersionManifest::GetBundleVersion(std::string_view bundle) const
{
    const auto entry = std::ranges::find(_bundleVersions, bundle, &Versions::value_type::first);
    return entry == _bundleVersions.end() ? -1 : entry->second;
}

std::vector<std::string> VersionManifest::GetAllBundles() const
{
    std::vector<std::string> names;
    for (const auto& [name, version] : _bundleVersions)
        names.push_back(name);
    return names;
}

Json VersionManifest::ToJson() const
{
    Json json = Json::Object();
    for (const auto& [name, version] : _bundleVersions)
        json.Set(name, version);
    return json;
}

VersionManifest VersionManifest::FromJson(const Json& json)
{
    Versions versions;
    for (const auto& [name, version] : json.Members())
        versions.emplace_back(CheckedBundleName(name), version.AsInt());
    return VersionManifest(std::move(versions));
}

bool BundleInfo::Holds(std::string_view entry) const
{
    // Only the last extension is cut: `ui/icon.png` is looked up as `ui/icon`. Without a dot,
    // rfind gives npos and the entry is taken whole. Scenes are compared by their full entry name
    // instead.
    const std::string_view path = entry.substr(0, entry.rfind('.'));
    return std::ranges::find(Assets, path) != Assets.end() ||
           std::ranges::any_of(Scenes,
                               [entry](const std::string& scene) { return engine::Scenes::EntryOf(scene) == entry; });
}

Json BundleInfo::ToJson() const
{
    return Json::Object({
        {"Name", Name},
        {"BuiltIn", BuiltIn},
        {"Dependencies", foundation::ToJson(Dependencies)},
        {"Scenes", foundation::ToJson(Scenes)},
        {"Assets", foundation::ToJson(Assets)},
        {"Hash", Hash},
    });
}

BundleInfo BundleInfo::FromJson(const Json& json)
{
    BundleInfo bundle{.Name = CheckedBundleName(json["Name"].AsText())};
    foundation::ReadMember(json, "BuiltIn", bundle.BuiltIn);
    foundation::ReadMember(json, "Dependencies", bundle.Dependencies);
    foundation::ReadMember(json, "Scenes", bundle.Scenes);
    foundation::ReadMember(json, "Assets", bundle.Assets);
    foundation::ReadMember(json, "Hash", bundle.Hash);
    return bundle;
}

const BundleInfo* AssetBundleManifest::Find(std::string_view name) const
{
    const auto bundle = std::ranges::find(Bundles, name, &BundleInfo::Name);
    return bundle == Bundles.end() ? nullptr : &*bundle;
}

const BundleInfo* AssetBundleManifest::FindByScene(std::string_view sceneName) const
{
    return BundleListing(Bundles, &BundleInfo::Scenes, sceneName);
}

const BundleInfo* AssetBundleManifest::FindByAsset(std::string_view assetPath) const
{
    return BundleListing(Bundles, &BundleInfo::Assets, assetPath);
}

Json AssetBundleManifest::ToJson() const
{
    return foundation::ToJson(Bundles);
}

AssetBundleManifest AssetBundleManifest::FromJson(const Json& json)
{
    return {foundation::FromJson<std::vector<BundleInfo>>(json)};
}

std::string BundlePaths::GetPlatformForAssetBundles(engine::PlatformKind platform)
{
    using enum engine::PlatformKind;
    switch (platform) {
    case MacOS: return "StandaloneOSX";
    case Windows: return "StandaloneWindows";
    case Linux: return "StandaloneLinux";
    case IOS: return "iOS";
    case TvOS: return "tvOS";
    case Android:
    case WebGL: break;
    }
    // Android and WebGL go by the engine's own name. The result is a folder name both in the
    // shipped files and on the server, so the bake and the game must agree on it.
    return engine::NameOf(platform);
}

std::string BundlePaths::StreamingAssets()
{
    return engine::Bundles::ProgramFolder() + "/bundles";
}

std::string BundlePaths::GetAssetBundlesCdnProdPath(std::string_view directory)
{
    return fmt::format("{}/{}/{}", AssetBundlesOutputPath, directory, GetPlatformName());
}

// For the directory `x` on Windows this gives `AssetBundles/x/DEV_StandaloneWindows`; the
// production path differs only in lacking `DEV_`.
std::string BundlePaths::GetAssetBundlesCdnDevPath(std::string_view directory)
{
    return fmt::format("{}/{}/DEV_{}", AssetBundlesOutputPath, directory, GetPlatformName());
}

} // namespace delivery
