#include "content/farm/animals/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::animals {

using namespace minigame;

struct AnimalsGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (AnimalsGameAudio, GameAudio))
};

/// The frame of an episode with no story in it: the one to copy for a new episode. The menu does not offer it.
class AnimalsGameScenario : public GameScenario<AnimalsGameContext> {
    /// A story sets `Defaults.LevelPrefix` here, and adds its passages in order.
    void Initialize() override {}
};

REGISTER_TYPE(AnimalsGameScenario);

} // namespace content::animals
