/*
 * Runs the puzzle of dragging wheels to their places on a tram, on top of the PuzzleDragGame
 * template. Initialization hands the template pointers to the wheels listed in the fields, and a
 * drop then comes back through InstallPiece or OnFailedDrop. While the two opening lines are said,
 * _isTutorialPlaying holds back idle hints and the mis-tap response, though dragging is already
 * open.
 */
#include "content/transport/tram/fix_wheels_game.h"

namespace content::tram {

REGISTER_TYPE(FixWheelsGame);

void FixWheelsGame::InitializeSteps()
{
    // The puzzle keeps pointers into _availablePuzzleSteps, so that list must not be resized after
    // this.
    PuzzleParts.clear();
    for (templates::SilhouettedPart& wheel : _availablePuzzleSteps)
        PuzzleParts.push_back(&wheel);
}

void FixWheelsGame::OnInitializeHelpers()
{
    NameHint("LineHelp", [this] { LineHelp(); });
}

void FixWheelsGame::OnStartScenario()
{
    _isTutorialPlaying = true;
    BaseInput.IsLock = false;
    PuzzleDragGame::OnStartScenario();
    Say(AudioNames::MOM_25, [this] { Say(AudioNames::MOM_26, [this] { _isTutorialPlaying = false; }); });
}

void FixWheelsGame::OnFrame()
{
    // No idle hints while the opening lines are said.
    BaseInput.Update();
    if (!IsInputLocked && !BaseInput.IsLock && !_isTutorialPlaying)
        TimeHelpInvoker.Update();
}

void FixWheelsGame::MisTap()
{
    if (!_isTutorialPlaying)
        PuzzleDragGame::MisTap();
}

void FixWheelsGame::InstallPiece(templates::SilhouettedPart* wheel)
{
    Node* place = wheel->Target();
    SpriteRenderer* gap = place->Attached<SpriteRenderer>();
    Sequence glide = GlideHome(wheel);
    glide.Append(TweenFade(wheel->TargetGraphic(), 0, FadeSeconds));
    if (gap)
        glide.Join(TweenFade(gap, 0, FadeSeconds));
    glide.OnComplete([this, wheel] {
        PlayActionSound(ActionSound::RightAction);
        Settle(wheel);
        ToNextStep();
        _failedAttemptsCount = 0;
    });
}

void FixWheelsGame::OnFailedDrop()
{
    ++_failedAttemptsCount;
    MisTap();
    // The twelfth failed drop since the last success or finger hint brings the finger, and
    // counting starts again from zero.
    if (_failedAttemptsCount >= FingerAtFailedDrop) {
        FingerHelp();
        _failedAttemptsCount = 0;
    }
}

void FixWheelsGame::ResetHelpers()
{
    PuzzleDragGame::ResetHelpers();
    _scaleIsLock = false;
}

void FixWheelsGame::PulseHelp()
{
    const templates::SilhouettedPart* helped = Helped();
    // The test for a wheel comes first, so that having none to pulse does not leave the lock
    // taken.
    if (!helped || std::exchange(_scaleIsLock, true))
        return;
    PunchScale(helped->DraggedPart()->GetNode(), Vec3(PulseScale), PulseSeconds).OnComplete([this] {
        _scaleIsLock = false;
    });
}

void FixWheelsGame::OnAllInstalled()
{
    // The last wheel in place ends it with the praise, which is heard in full before the story says what comes next.
    BaseInput.IsLock = true;
    End({.Confetti = false});
}

} // namespace content::tram
