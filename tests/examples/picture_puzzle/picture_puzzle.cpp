/*
 * Sets up two picture puzzles, one with the stock image rules and one with rotation. Both stories
 * come from one template, which holds a list of tasks of the fitting type and passes it to the
 * game as game data.
 */
#include "examples/example_story.h"
#include "templates/picture_puzzle/image_puzzle_game.h"
#include "templates/picture_puzzle/rotation_puzzle_game.h"

namespace examples::picture_puzzle {

using namespace templates;

class ImageGame : public ImagePuzzleGame<> {};

class RotationGame : public RotationPuzzleMiniGame<> {
    void OnStartScenario() override
    {
        RotationPuzzleMiniGame::OnStartScenario();
        // The first step is set up explicitly, and only after the base start has run.
        InitializeStep();
    }
};

/// Hands the game its pictures.
template <class TGame, class TTask>
class PictureStory : public ExampleStory<TGame> {
    PictureGameData GameData() override { return {_tasks}; }

    std::vector<TTask> _tasks;

    // The base is spelled with its argument because it depends on TGame, so its short name is not
    // found by plain lookup here.
    FIELDS(ExampleStory<TGame>, Required(_tasks))
};

struct ImageStory : PictureStory<ImageGame, PuzzleTask> {};
struct RotationStory : PictureStory<RotationGame, RotationPuzzleTask> {};

REGISTER_TYPE(ImageGame);
REGISTER_TYPE(RotationGame);
REGISTER_TYPE(ImageStory);
REGISTER_TYPE(RotationStory);

} // namespace examples::picture_puzzle
