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

void FingerInputGame::HelpActionRegistration()
{
    constexpr int misTapsBeforeTryAgain = 2;
    constexpr int misTapsBeforeDemonstration = 5;
    constexpr float idleSecondsBeforeDemonstration = 7;

    MisTapHelpInvoker.ActionRegistration(misTapsBeforeTryAgain, [this] { WrongAction(); });
    MisTapHelpInvoker.ActionRegistration(misTapsBeforeDemonstration, [this] { FingerHelp(); });
    TimeHelpInvoker.ActionRegistration(idleSecondsBeforeDemonstration, [this] { FingerHelp(); });
}

void FingerInputGame::InitializeStep()
{
    // Only the dots that stay within a window widening sideways by the dots taken so far make the route.
    constexpr float widestStride = 1.2f;
    const std::vector<Vec3>& line = Data.LineHelper->WayPoints();
    const float startX = line.at(0).x;
    WayPoints.push_back(line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (std::abs(line[i].x - startX) <= widestStride * Radius * static_cast<float>(WayPoints.size()))
            WayPoints.push_back(line[i]);
    }
    CurrentPoint = WayPoints.front();
}

bool FingerInputGame::ToNextPoint()
{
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
    if (!WayPoints.empty() && IsNear(WayPoints.back(), hit.Point()))
        return GameOver();
    Restart();
    MisTapHelpInvoker.MisTap();
}

void FingerInputGame::StopTrail() const
{
    Data.ParticlePlayer->StopLong();
    Data.Audio->ActionSoundsPlayer()->StopSound();
}

void FingerInputGame::FingerHelp()
{
    const std::vector<Vec3>& line = Data.LineHelper->WayPoints();
    Finger* finger = Data.Finger;
    KillTweens(finger->GetNode());
    finger->InitInPoint(line.at(0));
    TweenPath(finger, line, FingerMoveDeltaPartTime * static_cast<float>(line.size()))
        .SetEase(Ease::Linear)
        .OnComplete([this, finger] {
            finger->Hide();
            MisTapHelpInvoker.Reset();
            TimeHelpInvoker.Reset();
        });
}

REGISTER_TYPE(SelectGame);
REGISTER_TYPE(FingerInputGame);

} // namespace content::tutorial
