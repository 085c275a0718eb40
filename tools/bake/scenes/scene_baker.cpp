/*
 * Bakes YAML files into serialized entries, then loads them back out of the finished bundles as a
 * check. EntryFor picks an entry's extension from the file's content, and Check later picks the
 * loader by that extension, so the two have to agree. All bundles are mounted before the first
 * check, so that an entry can draw on another bundle.
 */
#include "bake/framework/baker.h"
#include "engine/assets/bundles.h"
#include "engine/scene/scene.h"

namespace bake {
namespace {

using namespace engine;

/// Scenes, prefabs and data assets. They are stored as written, and checked by the game's own loader.
class SceneBaker : public Baker {
public:
    std::vector<std::string> Code() const override { return {"tools/bake/scenes/", "src/engine/core/data."}; }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Extension() == ".yaml" ? Claim::ByExtension : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        // The job holds only a reference, so the source file must outlive it.
        jobs.push_back({.Source = &file, .Run = [&file](Work& work) {
                            const Data data = file.ParseYaml();
                            work.Emit(EntryFor(file, data), data.Serialize());
                        }});
    }

    void AfterBundles(const Baked& baked, Problems& problems) override
    {
        // Made only if none exists yet, and kept until all entries are checked.
        std::optional<Runtime> runtime;
        if (!Runtime::Exists())
            runtime.emplace();
        for (const BakedBundle& bundle : baked.Bundles)
            Bundles::Mount(bundle.Name, bundle.Path);
        for (const std::string& entry : Bundles::List("", "")) {
            // Caught for each entry, so that one failure does not hide the next.
            try {
                Check(entry);
            } catch (...) {
                problems.ReportCurrentException({entry});
            }
        }
    }

private:
    static std::string EntryFor(const SourceFile& file, const Data& data)
    {
        // A "scene" key decides first, then "type"; with neither, the file is a prefab.
        if (const Data* scene = data.Find("scene"))
            return Scenes::EntryOf(scene->AsText());
        return file.AssetName().append(data.Find("type") ? DataAsset::Extension : Prefab::Extension);
    }

    static void Check(const std::string& entry)
    {
        const std::string path = entry.substr(0, entry.rfind('.'));
        if (entry.ends_with(".scene"))
            Scenes::Check(Data::Deserialize(Bundles::Read(entry)));
        else if (entry.ends_with(Prefab::Extension))
            Scenes::Check(*Assets::Load<Prefab>(path));
        else if (entry.ends_with(DataAsset::Extension))
            Assets::Load<DataAsset>(path);
    }
};

REGISTER_BAKER(SceneBaker);

} // namespace
} // namespace bake
