#include "minigame/story/game_scenario.h"

namespace content::animals {

using namespace minigame;

ENUM(AudioNames, MOTHER_PHRASES);
using AnimalsGameAudio = AudioList<AudioNames>;

struct AnimalsGameContext : BaseContext {
    SkeletonRenderer* Tumo = nullptr;
    AnimalsGameAudio GameAudio;

    FIELDS(BaseContext, Required(Tumo), GameAudio)
};

/// The frame of an episode with no story in it: the one to copy for a new episode. The menu does not offer it.
class AnimalsGameScenario : public GameScenario<AnimalsGameContext> {
    void Initialize() override {}
};

REGISTER_TYPE(AnimalsGameScenario);

} // namespace content::animals
