/*
 * Runs the game in which the child draws a straight line from Start to End while two masks follow
 * the finger. Restart lays a queue of points along the line, and OnFrame takes them off as the
 * finger reaches them. An empty queue completes the round; leaving the line or lifting the finger
 * early starts it again and counts as a mistake. After a full line the game either ends or slides
 * the cloth down for another round, with input locked until the slide is over.
 */
#include "content/farm/sheep/make_sweater_game.h"

#include "engine/input/input.h"

namespace content::sheep {
namespace {

constexpr float FingerDemoSeconds = 2;
constexpr float SlideDelay = 0.5f;
constexpr float SlideSeconds = 1.5f;
constexpr float ShakeSeconds = 10;
constexpr int TryAgainAfterWrongActions = 1;
constexpr int DemoAfterWrongActions = 5;
constexpr float TaskAfterIdleSeconds = 7;

} // namespace

REGISTER_TYPE(MakeSweaterGame);

void MakeSweaterGame::Pause()
{
    MiniGame::Pause();
    // A pause may come before the common data is there.
    if (CommonData)
        CommonData->Audio->ActionSoundsPlayer()->StopSound();
}

void MakeSweaterGame::OnInitialize()
{
    MisTapHelpInvoker.ActionRegistration(TryAgainAfterWrongActions, [this] { PlayTryAgain(); });
    MisTapHelpInvoker.ActionRegistration(DemoAfterWrongActions, [this] {
        FingerHelp();
        RepeatTaskSound();
    });
    TimeHelpInvoker.ActionRegistration(TaskAfterIdleSeconds, [this] { RepeatTaskSound(); });
    // The mask shares are divided by this length, so Start and End must differ and stay where they
    // are.
    _trajectoryLength = glm::distance(Start(), End());
}

void MakeSweaterGame::OnStartScenario()
{
    Restart();
    FingerHelp();
}

void MakeSweaterGame::Restart()
{
    ResetScene(true);
    _wayPoints.clear();
    // Two thirds of the radius, so that neighbouring circles overlap and the step cannot jump over
    // the end. With radius 0.6 and a line of 2, the points lie at 0, 0.4, 0.8, 1.2 and 1.6, where
    // the loop stops, and End is added as the last.
    const float step = _radius / 1.5f;
    for (Vec2 point = Start();; point += glm::normalize(End() - point) * step) {
        _wayPoints.push_back(point);
        if (glm::distance(point, End()) <= _radius)
            break;
    }
    _wayPoints.push_back(End());
    _currentPoint = _wayPoints.front();
}

// After a finished line the masks are left alone, so the full picture stays on show.
void MakeSweaterGame::ResetScene(bool resetMasks)
{
    CommonData->ParticlePlayer->StopLong();
    CommonData->Audio->ActionSoundsPlayer()->StopSound();
    StopSceneAnimations();
    if (resetMasks) {
        PlaceMask(_mainMask, 0);
        PlaceMask(_loopsMask, 0);
    }
}

void MakeSweaterGame::OnFrame()
{
    // Read before the lock is checked, so touches are followed on every frame. The idle time below
    // does not run while input is locked.
    const bool isTouchable = ReadTouches();
    if (_isInputLocked || !isTouchable)
        return;
    TimeHelpInvoker.Update();
    const Vec2 point = BaseInput.LastHit().Point();
    if (BaseInput.WasPressed()) {
        // A stroke has to begin near the last point reached, which is Start after a restart.
        // Otherwise holding the finger is ignored until the next press.
        _invalidTouch = glm::distance(_currentPoint, point) > _radius;
        if (_invalidTouch)
            return MisTapHelpInvoker.MisTap();
        StartSceneAnimations();
        TerminateTaskSound();
        MisTapHelpInvoker.Reset();
        PlayActionSound(ActionSound::LineDraw, true);
    } else if (BaseInput.WasReleased()) {
        TimeHelpInvoker.Reset();
        if (!_wayPoints.empty()) {
            Restart();
            MisTapHelpInvoker.MisTap();
        }
    } else if (BaseInput.IsHold() && !_invalidTouch) {
        TimeHelpInvoker.Reset();
        CommonData->ParticlePlayer->PlayLong(point);
        // Either the next point is reached or the finger is still near the last one. One point at
        // most is taken per frame: with radius 0.6 and points at 0.4 and 0.8, a jump to 1.3
        // passes, while one to 1.5 counts as leaving the line.
        if (TryGetNextPoint(point) || glm::distance(point, _currentPoint) <= _radius) {
            RedrawMaskPosition(point);
            if (_wayPoints.empty()) {
                TryCompleteGame();
                _isInputLocked = true;
            }
        } else {
            _invalidTouch = true;
            Restart();
            MisTapHelpInvoker.MisTap();
        }
    }
}

bool MakeSweaterGame::TryGetNextPoint(Vec2 point)
{
    if (_wayPoints.empty() || glm::distance(point, _wayPoints.front()) > _radius)
        return false;
    _currentPoint = _wayPoints.front();
    _wayPoints.pop_front();
    return true;
}

void MakeSweaterGame::RedrawMaskPosition(Vec2 point)
{
    // The finger is projected onto the line, and behind Start counts as 0. The main mask follows
    // smoothly, the other in whole loops: for a line of 2, loops of 0.5 and a distance of 1.3,
    // they stand at 0.65 and 0.5.
    const Vec2 direction = glm::normalize(End() - Start());
    const float along = glm::dot(point - Start(), direction);
    const float distance = std::max(along, 0.0f);
    const float loops = std::floor(distance / _loopLength);
    PlaceMask(_mainMask, distance / _trajectoryLength);
    PlaceMask(_loopsMask, loops * _loopLength / _trajectoryLength);
}

void MakeSweaterGame::PlaceMask(Node* mask, float share) const
{
    const float t = std::clamp(share, 0.0f, 1.0f);
    mask->SetPosition(glm::mix(_maskStartPoint->Position(), _maskEndPoint->Position(), t));
}

void MakeSweaterGame::TryCompleteGame()
{
    // The last point counts from a radius away, so the masks may still be short of the end and are
    // moved there.
    PlaceMask(_mainMask, 1);
    PlaceMask(_loopsMask, 1);
    PlayPraise();
    ResetScene(false);
    if (Moves.Count())
        GameOver();
    else
        SlideCloth();
}

void MakeSweaterGame::SlideCloth()
{
    // This mask travels with the cloth and is put back afterwards, while the cloth keeps its new
    // place. Restart comes before the unlocking, so a new stroke finds fresh points.
    const Vec3 mask = _topClothMask->LocalPosition();
    Sequence(this)
        .Append(
            TweenLocalMoveY(_cloth, _cloth->LocalPosition().y - _clothSlideOffset, SlideSeconds).SetDelay(SlideDelay))
        .Join(TweenLocalMoveY(_topClothMask, mask.y - _clothSlideOffset, SlideSeconds))
        .OnComplete([this, mask] {
            _topClothMask->SetLocalPosition(mask);
            Restart();
            _isInputLocked = false;
        });
}

void MakeSweaterGame::StartSceneAnimations()
{
    if (std::exchange(_stringsAnimation, true))
        return;
    ShakeRotation(_strings, {0, 0, 10}, ShakeSeconds, {.Vibrato = 5, .Randomness = 40, .FadeOut = false})
        .OnComplete([this] {
            // Cleared first, or the call below would return at once and the shaking would end
            // after one run.
            _stringsAnimation = false;
            StartSceneAnimations();
        });
}

void MakeSweaterGame::StopSceneAnimations()
{
    // Cleared by hand so that the next stroke can start the shaking again. The angle is set to
    // zero because the shake may be cut off mid-swing.
    _stringsAnimation = false;
    KillTweens(_strings);
    _strings->SetLocalAngle(0);
}

void MakeSweaterGame::FingerHelp()
{
    CommonData->Finger->ShowStroke({Start(), End()}, FingerDemoSeconds, [this] {
        // Idle time and mistakes count afresh from the end of the demonstration.
        TimeHelpInvoker.Reset();
        MisTapHelpInvoker.Reset();
    });
}

} // namespace content::sheep
