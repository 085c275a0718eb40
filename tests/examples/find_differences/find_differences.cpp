/*
 * Rings the differences that the child taps until no step is left. RightClick finds the step of
 * the tapped object, marks its whole group and takes the step out of GameSteps. ToNextStep then
 * ends the game or sets the helpers back.
 */
#include "examples/example_story.h"
#include "templates/find_differences/find_differences_game.h"

namespace examples::find_differences {

using namespace templates;

class Difference : public DifferencesObject {
public:
    void Mark() const { TweenScale(_ring, 1, 0.4f).SetEase(Ease::OutBack); }

private:
    Node* _ring = nullptr;

    FIELDS(DifferencesObject, Required(_ring))
};

class DifferencesGame : public FindDifferencesGame<NoGameData, Difference> {
    void OnStartScenario() override { InitializeStep(); }
    void InitializeStep() override { ResetHelpers(); }
    void ToNextStep() override { GameSteps.empty() ? GameOver() : InitializeStep(); }
    // Needs a step that is left and has an object, as both are read without a check.
    void FingerHelp() override { ShowFingerAtPoint(GameSteps.front()->ObjectGroup.front()->GetNode()->Position()); }

    void RightClick(Difference* tapped) override
    {
        Step* step = FindStep(tapped);
        // Without a step there is no ring, no sound and no progress.
        if (!step)
            return;
        std::ranges::for_each(step->ObjectGroup, &Difference::Mark);
        PlayActionSound(ActionSound::RightAction);
        std::erase(GameSteps, step);
        ToNextStep();
    }
};

struct Story : ExampleStory<DifferencesGame> {};

REGISTER_TYPE(Difference);
REGISTER_TYPE(DifferencesGame);
REGISTER_TYPE(Story);

} // namespace examples::find_differences
