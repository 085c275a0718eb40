#include "examples/example_story.h"
#include "templates/asking/asking_game.h"

namespace examples::asking {

/// All of it is in the scene: what is asked for, by which line, what the one found says, and the hints.
class AskForAnimals : public templates::AskingGame<> {};

struct Story : GameScenario<ExampleContext<AskForAnimals>> {
    void Initialize() override { Add({GameLevel("example", Play(Context.Game))}); }
};

REGISTER_TYPE(AskForAnimals);
REGISTER_TYPE(Story);

} // namespace examples::asking
