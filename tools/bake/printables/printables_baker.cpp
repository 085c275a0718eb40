/*
 * Bakes the drawings in the printables folder into colouring pages with thumbnails, and then lays
 * out the pages that the catalogue names as files of a site. Plan makes a job for a drawing, and
 * the job writes a PNG to the build folder and emits a sprite. AfterBundles depends on that work
 * being finished: it loads the catalogue from the baked common bundle and copies the PNGs from the
 * build folder. The link between the two halves is the file name, since an item's id in the
 * catalogue must be the name of its drawing.
 */
#include "bake/framework/files.h"
#include "bake/pictures/svg.h"
#include "bake/printables/line_art.h"
#include "bake/site/site.h"
#include "delivery/printables/version_provider.h"
#include "engine/assets/bundles.h"
#include "engine/scene/scene.h"

namespace bake {
namespace {

using engine::Json;

/// Of the drawings under assets/, and of the finished pages under the build folder.
constexpr std::string_view PagesFolder = "printables";
constexpr char CatalogueName[] = "printables/catalogue";
constexpr int ThumbnailWidth = 420;

void BakePage(const Svg& svg, Work& work)
{
    const LineArt page(svg.Cut(svg.Root(), work), svg.PlaceOf(svg.Root()));
    const std::string name = svg.File().AssetName();
    work.EmitFile(name + ".png", page.EncodePng());
    const Raster thumbnail{page.Reduced(ThumbnailWidth), LineArt::Frame};
    work.Emit(name + ".sprite", engine::SpriteFile::From(thumbnail.Image, {.Size = thumbnail.Shape().Size}).Encode());
}

/// Turns each drawing of assets/printables into a colouring page and its thumbnail, and puts the pages that the
/// catalogue lists on the site.
class PrintablesBaker : public Baker {
public:
    std::vector<std::string> Code() const override
    {
        return {"tools/bake/printables/", "tools/bake/pictures/", "src/engine/render/sprite_file",
                "src/engine/render/image"};
    }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Folder() == PagesFolder && file.Extension() == ".svg" ? Claim::ByName : Claim::None;
    }

    // The job shares ownership of the parsed Svg, which thus lives until the job has run. The Svg
    // in turn points to `file`, which must last as long.
    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        // A sheet holds what the pages have in common.
        if (const auto svg = std::make_shared<const Svg>(file); !svg->IsSheet())
            jobs.push_back({.Source = &file, .Run = [svg](Work& work) { BakePage(*svg, work); }});
    }

    void AfterBundles(const Baked& baked, Problems& problems) override
    {
        // Without a catalogue among the sources there is no site to write, and the pages are baked
        // all the same.
        const SourceFile* source = baked.Files.Find(fmt::format("{}.yaml", CatalogueName));
        if (!source)
            return;
        std::optional<engine::Runtime> runtime;
        // A runtime is made here only if there is none yet. The optional is declared outside the
        // `if` so that the runtime lasts through the loading and the writing below.
        if (!engine::Runtime::Exists())
            runtime.emplace();
        const auto common = std::ranges::find(baked.Bundles, CommonBundle, &BakedBundle::Name);
        engine::Bundles::Mount(common->Name, common->Path);
        try {
            WriteSite(baked, *engine::Assets::Load<delivery::PrintablesDataStorage>(CatalogueName));
        } catch (...) {
            // Whatever goes wrong in loading or writing is reported against the catalogue's
            // source, for instance an id that has no drawing.
            problems.ReportCurrentException(source->At());
        }
    }

private:
    static void WriteSite(const Baked& baked, const delivery::PrintablesDataStorage& catalogue)
    {
        const std::string site = fmt::format("{}/{}/", baked.OutFolder, SiteFolder);
        const delivery::PrintablesSettings& paths = delivery::DeliverySettings::Current().Printables;
        const std::string& version = catalogue.Version();

        delivery::PrintablesVersionManifest manifest;
        for (const delivery::LocalizedCategoriesGroup& group : catalogue.LocalizedPrintablesGroups) {
            delivery::LocalizedGroupsData offered{.Language = group.MainLanguage, .CategoriesItemsData = {}};
            const std::string& language = engine::NameOf(group.MainLanguage);
            for (const delivery::PrintablesCategory& category : group.PrintablesCategories) {
                for (const delivery::PrintableItem& item : category.PrintableItems) {
                    const std::string path =
                        paths.PicturePath(version, language, category.Id, item.Id() + item.Extension());
                    // An item listed under several languages or categories is written once for
                    // each path that this gives.
                    WriteFileIfChanged(site + path, ReadPage(baked, item.Id()));
                    // The entry for a category comes into being with its first item, so a category
                    // without items is absent from the manifest.
                    offered.CategoriesItemsData[category.Id].push_back(item.Id());
                }
            }
            manifest.VersionLocalizedGroups.push_back(std::move(offered));
        }
        // The manifest and the config come after the pages, so a page that is missing throws
        // before either of them is written.
        WriteFileIfChanged(site + paths.ManifestPath(version), manifest.ToJson().Write({.Indent = 2}));
        WriteFileIfChanged(site + paths.ConfigPath(), Json::Object({{version, version}}).Write({.Indent = 2}));
    }

    static std::string ReadPage(const Baked& baked, const std::string& id)
    {
        // Asks for the drawing and not for the PNG, so that a page left in the build folder is not
        // published once its drawing is gone.
        if (!baked.Files.Find(fmt::format("{}/{}.svg", PagesFolder, id)))
            throw std::invalid_argument(fmt::format("there is no drawing {}.svg beside the catalogue", id));
        return ReadFile(fmt::format("{}/{}/{}.png", baked.OutFolder, PagesFolder, id));
    }
};

REGISTER_BAKER(PrintablesBaker);

} // namespace
} // namespace bake
