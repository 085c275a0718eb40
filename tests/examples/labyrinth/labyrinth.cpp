/*
 * Plays a labyrinth game with a mouse as the runner. The overrides leave steering, moving and
 * releasing to the labyrinth rules and add the matching animation: running while it moves, idle
 * after a drag, happy on a win.
 */
#include "examples/cheering.h"
#include "templates/labyrinth/labyrinth_game.h"

namespace examples::labyrinth {

using namespace templates;

class MazeGame : public Cheering<LabyrinthRunningMiniGame<>> {
    void OnDeadlockReached() override { PlayMotherComment(); }
    void OnTapOnRunner() override { PlayAnimationOnce(_mouse, "Tap", "Idle"); }
    void OnWon() override { LoopAnimation(_mouse, "Happy"); }

    void SetDirection(Direction direction) override
    {
        LabyrinthRules::SetDirection(direction);
        // Up and down leave the scale alone, so the mouse keeps the facing of its last sideways
        // move.
        if (direction == Direction::Left || direction == Direction::Right)
            _mouse->SetSkeletonScaleX(direction == Direction::Left ? 1 : -1);
    }

    void MoveRunner(Vec2 targetPosition) override
    {
        LabyrinthRules::MoveRunner(targetPosition);
        // Run is started only when another animation is current, so repeated moves do not start it
        // again.
        if (_mouse->CurrentAnimation() != "Run")
            LoopAnimation(_mouse, "Run");
    }

    void OnFingerUp(const FingerHit& hit) override
    {
        // The drag flag is read before the base handler gets the release, so the choice rests on
        // the gesture as it stood.
        if (IsDrag)
            LoopAnimation(_mouse, "Idle");
        LabyrinthRules::OnFingerUp(hit);
    }

    SkeletonRenderer* _mouse = nullptr;

    FIELDS(LabyrinthRules, Required(_mouse))
};

struct Story : ExampleStory<MazeGame> {};

REGISTER_TYPE(MazeGame);
REGISTER_TYPE(Story);

} // namespace examples::labyrinth
