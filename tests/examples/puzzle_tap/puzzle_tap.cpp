/*
 * Registers a story that plays the stock tap puzzle unchanged.
 */
#include "examples/example_story.h"
#include "templates/puzzle_tap/puzzle_tap_game.h"

namespace examples::puzzle_tap {

struct Story : ExampleStory<templates::PuzzleTapGame> {};

REGISTER_TYPE(Story);

} // namespace examples::puzzle_tap
