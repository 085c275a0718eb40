/*
 * Runs a drawing game in which a finished outline fades its picture in to full colour. ToNextStep
 * hands the finished contour to the current task, plays the sound for a right action, and goes on
 * to the base game's next step once the task has no contour left to draw.
 */
#include "examples/example_story.h"
#include "templates/draw_contour/draw_contour_game.h"

namespace examples::draw_contour {

using namespace templates;

/// A pale picture that gets its colours when its outline is drawn.
class OutlineTask : public DrawContourTask {
public:
    void Initialize() override
    {
        _picture->GetNode()->SetActive(true);
        DrawContourTask::Initialize();
    }

    void OnContourDrawn(ContourDrawer* contour) override
    {
        DrawContourTask::OnContourDrawn(contour);
        TweenFade(_picture, 1, 0.5f);
    }

private:
    SpriteRenderer* _picture = nullptr;

    FIELDS(DrawContourTask, Required(_picture))
};

class OutlineGame : public DrawContourMiniGame<NoGameData, OutlineTask> {
    void OnStartScenario() override
    {
        DrawContourMiniGame::OnStartScenario();
        InitializeStep();
    }

    void ToNextStep() override
    {
        CurrentStep()->OnContourDrawn(CurrentDrawer);
        PlayActionSound(ActionSound::RightAction);
        // With two contours, the first one gets its sound and fade but stays on this step, and the
        // second moves on.
        if (CurrentStep()->AreAllContoursDrawn())
            DrawContourMiniGame::ToNextStep();
    }
};

struct Story : ExampleStory<OutlineGame> {};

REGISTER_TYPE(OutlineGame);
REGISTER_TYPE(Story);

} // namespace examples::draw_contour
