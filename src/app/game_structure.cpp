/*
 * Finds episodes and topics by scene name, and finds the catalogue itself: through the first
 * container created, or from the assets when there is none. That container is held in shared state
 * and its node made persistent, so lookups work in later scenes too.
 */
#include "app/game_structure.h"

namespace app {

REGISTER_TYPE(NewScenesData);
REGISTER_TYPE(GameStructure);
REGISTER_TYPE(GameStructureContainer);

namespace {

struct GameStructureHolder {
    Ref<GameStructureContainer> Container;
};

} // namespace

const GameCartoon* GameTopic::FindCartoon(std::string_view scene) const
{
    const auto found = std::ranges::find(Cartoons, scene, &GameCartoon::Scene);
    // Points into Cartoons, so sorting or resizing that list leaves it naming another episode or
    // nothing.
    return found != Cartoons.end() ? &*found : nullptr;
}

const GameTopic* GameStructure::GetGameTopicBySceneName(std::string_view scene) const
{
    const auto found =
        std::ranges::find_if(GameTopics, [scene](const GameTopic& topic) { return topic.FindCartoon(scene); });
    return found != GameTopics.end() ? &*found : nullptr;
}

GameStructure* GameStructureContainer::FindGameStructure()
{
    const Ref<GameStructureContainer> container = State<GameStructureHolder>().Container;
    return container ? container->GetGameStructure() : Assets::Find<GameStructure>("settings/game_structure");
}

void GameStructureContainer::OnCreate()
{
    Ref<GameStructureContainer>& first = State<GameStructureHolder>().Container;
    if (first)
        return;
    first = this;
    GetNode()->MakePersistent();
}

} // namespace app
