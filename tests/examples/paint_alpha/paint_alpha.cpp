/*
 * Plays the stock alpha-painting game and adds a short particle burst at the centre of a surface's
 * bounds once it is painted.
 */
#include "examples/example_story.h"
#include "templates/paint_alpha/paint_alpha_game.h"

namespace examples::paint_alpha {

class RubGame : public templates::PaintAlphaMiniGame<> {
    void OnImagePainted(templates::PaintingAlpha* surface) override
    {
        PlayShortParticlesAtPoint(surface->Bounds().Center());
    }
};

struct Story : ExampleStory<RubGame> {};

REGISTER_TYPE(RubGame);
REGISTER_TYPE(Story);

} // namespace examples::paint_alpha
