/*
 * Loads an asset from the mounted bundles when it is first asked for and gives the same object to
 * later callers, from a cache keyed by path and extension. `SetUsed` has to name the scene's
 * assets before `ReleaseUnused`, which releases the others. Forgetting a bundle takes its assets
 * out of the cache, so that the next request reads them anew, but keeps their shells for those who
 * still hold pointers.
 */
#include "engine/assets/asset.h"

#include "engine/assets/bundles.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <filesystem>

namespace engine {
namespace {

struct AssetCache {
    struct Loaded {
        std::unique_ptr<Asset> Shell;
        std::string Bundle;
    };
    std::map<std::string, Loaded> ByEntry;
    std::vector<std::unique_ptr<Asset>> Forgotten;
    // Not owned, and compared by address only.
    std::vector<Asset*> Used;
};

} // namespace

std::unique_ptr<DataAsset> DataAsset::Load(const std::string& entry)
{
    const Data data = Data::Deserialize(Bundles::Read(entry));
    auto asset = Read<std::unique_ptr<DataAsset>>(data);
    CheckField(AsField(*asset), data);
    return asset;
}

Asset* Assets::Find(std::string_view path, std::string_view extension, Loader load)
{
    auto& cache = State<AssetCache>().ByEntry;
    const std::string entry = std::string(path).append(extension);
    if (const auto cached = cache.find(entry); cached != cache.end())
        return cached->second.Shell.get();
    if (!Bundles::Has(entry))
        return nullptr;
    // Loaded before it enters the cache, so a load that throws leaves no empty entry behind.
    std::unique_ptr<Asset> asset = load(entry);
    asset->_path = path;
    return (cache[entry] = {std::move(asset), Bundles::BundleOf(entry)}).Shell.get();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension)
{
    // The slash keeps the folder `art` from also matching `artwork/`.
    std::vector<std::string> paths = Bundles::List(folder.empty() ? "" : std::string(folder) + "/", extension);
    for (std::string& path : paths)
        path.resize(path.size() - extension.size());
    return paths;
}

std::string Assets::PathOf(const Data& name)
{
    constexpr std::string_view prop = "noto:";
    const std::string& text = name.AsText();
    if (text.starts_with(prop))
        return "noto/" + text.substr(prop.size());
    if (!text.starts_with("./") && !text.starts_with("../"))
        return text;
    // The first folder of a source file's path ("assets", "tests") is not part of its name in the bundles.
    const std::filesystem::path file = name.File().substr(name.File().find('/') + 1);
    // In assets/levels/one.scene, `./art/ball` becomes levels/art/ball.
    return (file.parent_path() / text).lexically_normal();
}

void Assets::ReleaseUnused()
{
    AssetCache& cache = State<AssetCache>();
    for (auto& [entry, loaded] : cache.ByEntry) {
        if (std::ranges::find(cache.Used, loaded.Shell.get()) == cache.Used.end())
            loaded.Shell->Release();
    }
    // These are released even if `Used` still lists them.
    for (const auto& asset : cache.Forgotten)
        asset->Release();
}

void Assets::SetUsed(std::vector<Asset*> assets)
{
    State<AssetCache>().Used = std::move(assets);
}

void Assets::ForgetBundle(std::string_view bundle)
{
    AssetCache& cache = State<AssetCache>();
    for (auto& [entry, loaded] : cache.ByEntry) {
        if (loaded.Bundle == bundle)
            cache.Forgotten.push_back(std::move(loaded.Shell));
    }
    // A moved-out shell is null, which marks its entry for removal. Erasing waits until the loop
    // is done, as it would invalidate the iterator in use there.
    std::erase_if(cache.ByEntry, [](const auto& entry) { return !entry.second.Shell; });
}

void Assets::FailAsMissing(std::string_view path, const std::type_info& type)
{
    throw ContentError(fmt::format("Missing asset '{}' ({})", path, TypeName(type)));
}

void FailAsUnknownAsset(const Data& name, const std::type_info& type)
{
    name.Fail(fmt::format("there is no {} '{}'", TypeName(type), Assets::PathOf(name)));
}

} // namespace engine
