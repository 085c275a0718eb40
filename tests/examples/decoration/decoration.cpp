/*
 * Prepares the decor sources before the decoration game's own start, and unlocks the input last,
 * so that the child can begin at once.
 */
#include "examples/example_story.h"
#include "templates/decoration/decoration_game.h"

namespace examples::decoration {

class CakeGame : public templates::DecorationMiniGame<> {
    void OnStartScenario() override
    {
        std::ranges::for_each(DecorsSources, &templates::Decor::Prepare);
        DecorationMiniGame::OnStartScenario();
        BaseInput.IsLock = false;
    }
};

struct Story : ExampleStory<CakeGame> {};

REGISTER_TYPE(CakeGame);
REGISTER_TYPE(Story);

} // namespace examples::decoration
