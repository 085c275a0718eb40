/*
 * Writes the two manifests that ship with the game, and lays the bundles out as a folder for a
 * static server. The setting for downloaded episodes decides only which bundles the asset manifest
 * marks as built in. The list of bundles is a local copy that is narrowed twice, so order matters:
 * the examples go first, the asset manifest is made while the common bundle is still there, and
 * the versions and the site follow without it.
 */
#include "bake/framework/baker.h"
#include "bake/framework/files.h"
#include "bake/site/site.h"
#include "delivery/bundles/manifests.h"
#include "delivery/settings.h"
#include "engine/platform/product.h"
#include "engine/scene/scene.h"

#include <filesystem>

namespace bake {
namespace {

using delivery::BundlePaths;
using engine::Json;

/// Writes the manifests that ship beside the bundles, and the bundles' share of the site.
class SiteBaker : public Baker {
public:
    void AfterBundles(const Baked& baked, Problems& problems) override
    {
        std::vector<BakedBundle> bundles = baked.Bundles;
        std::erase_if(bundles, [](const BakedBundle& bundle) { return bundle.Name == ExamplesBundle; });
        const std::set<std::string> downloaded = DownloadedEpisodes(baked.Files, bundles, problems);

        delivery::AssetBundleManifest manifest;
        for (const BakedBundle& bundle : bundles)
            manifest.Bundles.push_back(Describe(bundle, !downloaded.contains(bundle.Name)));

        // The server gets every episode, so that which of them ship is a matter of the settings alone.
        std::erase_if(bundles, [](const BakedBundle& bundle) { return bundle.Name == CommonBundle; });
        const std::string versions = VersionsOf(bundles).ToJson().Write({.Indent = 2});

        const std::string shipped = baked.OutFolder + "/bundles/";
        WriteFileIfChanged(shipped + BundlePaths::Manifest(), manifest.ToJson().Write());
        // The same text goes to the game and to the site, so both start out agreeing on every
        // version.
        WriteFileIfChanged(shipped + BundlePaths::VersionManifest(), versions);
        WriteSite(fmt::format("{}/{}/", baked.OutFolder, SiteFolder), bundles, versions);
    }

private:
    static std::set<std::string> DownloadedEpisodes(const Sources& sources, const std::vector<BakedBundle>& bundles,
                                                    Problems& problems)
    {
        const SourceFile* file = sources.Find(std::string(delivery::DeliverySettings::AssetPath) + ".yaml");
        // Without the file or the list no episode counts as downloaded, and all bundles are marked
        // as built in.
        const engine::Data settings = file ? file->ParseYaml() : engine::Data();
        const engine::Data* list = settings.Find("downloadedEpisodes");
        std::set<std::string> episodes;
        for (const engine::Data& name : list ? list->AsList() : std::span<const engine::Data>()) {
            // The common bundle is no episode, so naming it is reported like an unknown name. A
            // name can only come from a settings file that was found, so `file` is not null here.
            if (name.AsText() == CommonBundle ||
                std::ranges::find(bundles, name.AsText(), &BakedBundle::Name) == bundles.end())
                problems.Report(file->At(name.Line()), fmt::format("there is no episode '{}'", name.AsText()));
            episodes.insert(name.AsText());
        }
        return episodes;
    }

    static delivery::BundleInfo Describe(const BakedBundle& bundle, bool builtIn)
    {
        delivery::BundleInfo info{.Name = bundle.Name, .BuiltIn = builtIn, .Hash = bundle.Hash};
        // Every other bundle leans on the common one, which itself depends on nothing.
        if (bundle.Name != CommonBundle)
            info.Dependencies = {delivery::CommonAssetBundleName};
        for (const std::string& entry : bundle.Entries) {
            const std::string name = std::filesystem::path(entry).stem();
            // An entry is a scene if its bare name leads back to the very same entry. Anything
            // else is listed by its path without the extension, so "ui/button.sprite" becomes
            // "ui/button".
            if (entry == engine::Scenes::EntryOf(name))
                info.Scenes.push_back(name);
            else
                info.Assets.push_back(entry.substr(0, entry.rfind('.')));
        }
        return info;
    }

    /// A version only has to differ when the contents do, so it is taken from their hash.
    static delivery::VersionManifest VersionsOf(const std::vector<BakedBundle>& bundles)
    {
        delivery::VersionManifest::Versions versions;
        for (const BakedBundle& bundle : bundles)
            versions.emplace_back(bundle.Name, delivery::BundleContentHash::Version(bundle.Hash));
        return delivery::VersionManifest(std::move(versions));
    }

    static void WriteSite(const std::string& site, const std::vector<BakedBundle>& bundles, const std::string& versions)
    {
        // The product version doubles as the folder's name, and the global config maps the one to
        // the other.
        const std::string directory = engine::Product::Version;
        const std::string folder = site + BundlePaths::GetAssetBundlesCdnProdPath(directory) + "/";
        WriteFileIfChanged(site + delivery::DeliverySettings::ProbeName, "ok\n");
        WriteFileIfChanged(site + BundlePaths::GlobalConfig(),
                           Json::Object({{engine::Product::Version, directory}}).Write({.Indent = 2}));
        WriteFileIfChanged(folder + BundlePaths::VersionManifestName, versions);

        // Clears out bundles of earlier bakes, which may no longer exist. It also has to come
        // before the linking, because neither a hard link nor a plain copy replaces a file that is
        // there. The version manifest was just written and stays.
        for (const std::string& name : engine::Files::List(folder)) {
            if (name != BundlePaths::VersionManifestName)
                engine::Files::Remove(folder + name);
        }
        for (const BakedBundle& bundle : bundles)
            LinkOrCopy(bundle.Path, folder + bundle.Name);
    }

    /// A second name for the same file costs neither time nor room.
    static void LinkOrCopy(const std::string& original, const std::string& copy)
    {
        // With an error code the link fails without throwing, for instance across file systems,
        // and a copy is made instead. A failing copy does throw. Linked names share their
        // contents, so writing into a bundle in place would change the site's file too.
        std::error_code unsupported;
        std::filesystem::create_hard_link(original, copy, unsupported);
        if (unsupported)
            std::filesystem::copy_file(original, copy);
    }
};

REGISTER_BAKER(SiteBaker);

} // namespace
} // namespace bake
