#include "examples/cheering.h"
#include "templates/catch_in_hole/catch_in_hole_game.h"

namespace examples::catch_in_hole {

using namespace templates;

class CatchGame : public Counting<CatchInHoleMiniGame<>> {
    /// The first mouse waits, and the finger shows what to do.
    void OnStartScenario() override
    {
        Counting::OnStartScenario();
        ForceShow(true, [this] { FingerHelp(); });
    }

    void OnFoundHidingObject() override
    {
        IsSpawnObjectsAllowed = true;
        CountAndEndAtGoal();
    }
};

struct Story : ExampleStory<CatchGame> {};

REGISTER_TYPE(CatchGame);
REGISTER_TYPE(Story);

} // namespace examples::catch_in_hole
