/*
 * Runs three kinds of story step. The bubble and line steps report done as soon as they have made
 * their call, so the story goes on while a line is still being drawn, whereas the ball step hands
 * its tween to DoneWith.
 */
#include "content/minigames/tutorial/tutorial_steps.h"

#include "engine/tween/tweens.h"

#include <algorithm>

namespace content::tutorial {

void CloudHelpScenario::OnStart()
{
    // An empty text counts as blank too, as all_of is true for an empty range. The cast is there
    // because isspace is undefined for negative char values.
    const bool isBlank =
        std::ranges::all_of(_data.Text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (isBlank)
        _data.CloudHelp->Hide();
    else
        _data.CloudHelp->Show(_data.Text);
    ReportDone();
}

void DrawLineScenario::OnStart()
{
    constexpr float secondsBetweenDots = 0.1f;
    if (_data.IsShow)
        _data.LineHelper->Show(secondsBetweenDots);
    else
        _data.LineHelper->Hide(true);
    ReportDone();
}

void BallMoveScenario::OnStart()
{
    constexpr float spin = -400;
    Node* ball = _data.Ball;
    ball->SetActive(true);
    // From (0, 0) to (3, 4) at Speed 2 the flight takes 5 / 2 = 2.5 seconds. Speed must be above
    // zero.
    const float seconds = glm::distance(Vec2(ball->Position()), _data.TargetPoint) / _data.Speed;
    Sequence flight = Sequence(this)
                          .Append(TweenLocalMoveX(ball, _data.TargetPoint.x, seconds).SetEase(_data.AxisX))
                          .Join(TweenLocalMoveY(ball, _data.TargetPoint.y, seconds).SetEase(_data.AxisY))
                          .Join(TweenRotate(ball, spin, seconds, Turn::Beyond360));
    DoneWith(flight, true, [this, ball] {
        if (_data.HideOnComplete)
            ball->SetActive(false);
    });
}

} // namespace content::tutorial
