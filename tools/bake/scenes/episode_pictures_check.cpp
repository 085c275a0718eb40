/*
 * Goes through the cartoons of each game topic once the bundles are done, and reports those whose
 * picture sprite is in none of them. Without the settings file or its list of topics there is
 * nothing to check.
 */
#include "app/game_structure.h"
#include "bake/framework/baker.h"
#include "bake/pictures/svg.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// The menu leaves out an episode that has no picture, so that no child could reach it.
class EpisodePicturesCheck : public Baker {
public:
    void AfterBundles(const Baked& baked, Problems& problems) override
    {
        const SourceFile* file = baked.Files.Find("settings/game_structure.yaml");
        if (!file)
            return;
        const engine::Data structure = file->ParseYaml();
        const engine::Data* topics = structure.Find("gameTopics");
        if (!topics)
            return;
        for (const app::GameTopic& topic : engine::Read<std::vector<app::GameTopic>>(*topics)) {
            for (const app::GameCartoon& episode : topic.Cartoons) {
                if (HasPicture(baked, episode.Name))
                    continue;
                // The parsed topics are plain values here, so the place is found by searching the
                // text for the last mention of the name.
                problems.Report(file->AtOffset(file->Text.rfind(episode.Name)),
                                fmt::format("the episode {0} needs a picture.svg with data-episode=\"{0}\" "
                                            "(docs/pictures.md)",
                                            episode.Name));
            }
        }
    }

private:
    static bool HasPicture(const Baked& baked, const std::string& episode)
    {
        // The sprite's entry must carry exactly the episode's name, but it may lie in whichever
        // bundle.
        const std::string entry = fmt::format("{}/{}.sprite", EpisodePicturesFolder, episode);
        return std::ranges::any_of(
            baked.Bundles, [&](const BakedBundle& bundle) { return std::ranges::count(bundle.Entries, entry) > 0; });
    }
};

REGISTER_BAKER(EpisodePicturesCheck);

} // namespace
} // namespace bake
