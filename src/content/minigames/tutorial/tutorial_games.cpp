/*
 * Turns finger events into progress, misses and help for a tapping game and a line-tracing game.
 * In both, touches reset TimeHelpInvoker and misses go to MisTapHelpInvoker. The tracing game
 * keeps its place in WayPoints and CurrentPoint: InitializeStep puts the dot in reach at the head,
 * ToNextPoint takes it off, and a drag past the last dot or a lift near it ends the game.
 */
#include "content/minigames/tutorial/tutorial_games.h"

#include "scenario/companion/tap_reactions.h"

namespace content::tutorial {

void SelectGame::BaseInputOnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    const Node* tapped = hit.Hit3D.GetNode();
    if (!tapped)
        return;
    ActionSoundsPlayer* sounds = Data.Audio->ActionSoundsPlayer();
    if (tapped == Data.Target) {
        Data.ParticlePlayer->PlayShort(hit.Hit3D.Point);
        sounds->PlaySound(ActionSound::RightAction, false);
        return GameOver();
    }
    sounds->PlaySound(ActionSound::WrongAction, false);
    if (!ClickWithDefault(tapped, this))
        MisTapHelpInvoker.MisTap();
}

void FingerInputGame::OnInitializeHelpers()
{
    FollowLineGame::OnInitializeHelpers();
    NameHint("TryAgain", [this] { WrongAction(); });
}

void FingerInputGame::OnFingerHelpDone()
{
    FollowLineGame::OnFingerHelpDone();
    // The next demonstration waits for a whole idle spell after this one.
    TimeHelpInvoker.Reset();
}

void FingerInputGame::InitializeStep()
{
    // The template's route, with the dot in reach kept at its head.
    FollowLineGame::InitializeStep();
    WayPoints.push_front(CurrentPoint);
}

bool FingerInputGame::ToNextPoint()
{
    // The head is the dot just left behind: from {A, B, C} the first call drops A, and B becomes
    // CurrentPoint.
    if (!WayPoints.empty())
        WayPoints.pop_front();
    if (!WayPoints.empty()) {
        CurrentPoint = WayPoints.front();
        return true;
    }
    GameOver();
    return false;
}

void FingerInputGame::BaseInput_OnFingerDown(const FingerHit& hit)
{
    const Vec2 touch = hit.Point();
    if (!IsNear(CurrentPoint, touch)) {
        MisTapHelpInvoker.MisTap();
    } else {
        MisTapHelpInvoker.Reset();
        Data.Audio->ActionSoundsPlayer()->PlaySound(ActionSound::LineDraw, false);
        Data.ParticlePlayer->PlayLong(touch);
    }
    BaseInput_OnDrag(hit);
}

void FingerInputGame::BaseInput_OnDrag(const FingerHit& hit)
{
    const Vec2 touch = hit.Point();
    Data.ParticlePlayer->PlayLong(touch);
    TimeHelpInvoker.Reset();
    // With Radius 1 and dots at x 0 and 1.5, a touch at 1.2 has left the first dot and is 0.3 from
    // the second, so the route moves on. At most one dot is passed per event.
    if (IsNear(CurrentPoint, touch) || !ToNextPoint())
        return;
    if (IsNear(CurrentPoint, touch))
        return;
    // Off the route: the attempt starts again from the first dot, without a miss.
    StopTrail();
    Restart();
}

void FingerInputGame::BaseInput_OnFingerUp(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    StopTrail();
    // Emptiness is tested first, since back() needs at least one dot.
    if (!WayPoints.empty() && IsNear(WayPoints.back(), hit.Point()))
        return GameOver();
    Restart();
    MisTapHelpInvoker.MisTap();
}

REGISTER_TYPE(SelectGame);
REGISTER_TYPE(FingerInputGame);

} // namespace content::tutorial
