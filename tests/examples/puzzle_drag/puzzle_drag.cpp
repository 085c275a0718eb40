/*
 * Plays a drag puzzle in which wheels are put on their axles. The wheels come from the scene
 * fields and are registered as puzzle parts at initialization. Both hints, the line and the finger
 * stroke, run from the helped wheel to its axle, so HelpedPiece must be set before either is
 * called.
 */
#include "examples/example_story.h"
#include "templates/puzzle_drag/puzzle_drag_game.h"

namespace examples::puzzle_drag {

using namespace templates;

class WheelsGame : public PuzzleDragGame<NoGameData> {
    void OnInitialize() override
    {
        // PuzzleParts receives pointers into _wheels, so the vector must not grow or be refilled
        // afterwards: a reallocation would leave them dangling.
        for (PuzzleDragablePart& wheel : _wheels)
            PuzzleParts.push_back(&wheel);
    }

    void OnInitializeHelpers() override
    {
        TimeHelpInvoker.OnReset.Add(this, [this] { LineHelper->Hide(true); });
    }

    // The wheels need no arranging, so the callback runs at once.
    void SetUpPuzzles(Action onSetUp) override { onSetUp(); }

    void InstallPiece(PuzzleDragablePart* wheel) override
    {
        HideFinger();
        // Particles, sound and the next step wait for the end of the move, so they come when the
        // wheel is on its axle.
        MovePieceToTarget(wheel, [this, wheel] {
            PlayShortParticlesAtPoint(wheel->Target()->Position());
            PlayActionSound(ActionSound::RightAction);
            ToNextStep();
        });
    }

    void PulseHelp() override { LineHelper->Show(WheelPosition(), AxlePosition(), HintSeconds); }
    void FingerHelp() override { CommonData->Finger->ShowStroke({WheelPosition(), AxlePosition()}, HintSeconds); }

    Vec3 WheelPosition() const { return HelpedPiece->DraggedPart()->GetNode()->Position(); }
    Vec3 AxlePosition() const { return HelpedPiece->Target()->Position(); }

    static constexpr float HintSeconds = 1.5f;

    std::vector<PuzzleDragablePart> _wheels;

    FIELDS(PuzzleDragGame, Required(_wheels))
};

struct Story : ExampleStory<WheelsGame> {};

REGISTER_TYPE(WheelsGame);
REGISTER_TYPE(Story);

} // namespace examples::puzzle_drag
