/*
 * Plays the stock sorting game and unlocks the input as soon as the base scenario start has run.
 */
#include "examples/example_story.h"
#include "templates/sorting/sorting_game.h"

namespace examples::sorting {

class TidyGame : public templates::SortingMiniGame<> {
    void OnStartScenario() override
    {
        SortingMiniGame::OnStartScenario();
        BaseInput.IsLock = false;
    }
};

struct Story : ExampleStory<TidyGame> {};

REGISTER_TYPE(TidyGame);
REGISTER_TYPE(Story);

} // namespace examples::sorting
