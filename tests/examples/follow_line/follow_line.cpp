/*
 * Plays a follow-the-line game that ends with a cat jumping to a landing spot. The story owns the
 * line helper and passes its address to the game in the game data, so the helper must live as long
 * as the game uses it. Starting the scenario shows the line, and winning hides it.
 */
#include "examples/cheering.h"
#include "templates/follow_line/follow_line_game.h"

namespace examples::follow_line {

using namespace templates;

class JumpGame : public Cheering<FollowLineGame> {
    void OnStartScenario() override
    {
        Data.LineHelper->Show(0.05f);
        FollowLineGame::OnStartScenario();
    }

    void OnWon() override
    {
        Data.LineHelper->Hide(true);
        PlayAnimationOnce(_cat, "Jump", "Happy");
        TweenJump(_cat, _landing->Position(), _cat->DurationOf("Jump"), {.Power = 2.5f});
    }

    SkeletonRenderer* _cat = nullptr;
    Node* _landing = nullptr;

    FIELDS(FollowLineGame, Required(_cat), Required(_landing))
};

class Story : public ExampleStory<JumpGame> {
    FollowLineGameData GameData() override
    {
        // The helper is initialized before its address is handed out, because the game shows it at
        // scenario start.
        _line.Initialize();
        return {Context.GetMiniGameData(), &_line};
    }

    LineHelper _line;

    FIELDS(ExampleStory, _line)
};

REGISTER_TYPE(JumpGame);
REGISTER_TYPE(Story);

} // namespace examples::follow_line
