/*
 * Builds a script that asks for the cat and then for the dog, playing the same game object each
 * time with different turn data.
 */
#include "examples/example_story.h"
#include "templates/select/select_game.h"

namespace examples::select {

using namespace templates;

/// One game, asked twice.
class Story : public GameScenario<ExampleContext<SelectGame>> {
    void Initialize() override { Add({AskFor(_cat, "CAT"), AskFor(_dog, "DOG")}); }

    Script AskFor(Node* animal, const std::string& line)
    {
        // The line is both the key of the spoken request and the name of the level, so the audio
        // needs a clip under that very text.
        AudioClip* request = Context.GameAudio[line];
        const SelectGameData turn(Context.GetMiniGameData(), animal, Voice(request));
        return {Voice(request), GameLevel(line, Play(Context.Game, turn))};
    }

    Node* _cat = nullptr;
    Node* _dog = nullptr;

    FIELDS(GameScenario, Required(_cat), Required(_dog))
};

REGISTER_TYPE(Story);

} // namespace examples::select
