/*
 * Turns a pull on the thrower into an arc and, on release, into a jump path or a failure. A press
 * near the thrower opens the pull, each drag recomputes the arc and its landing time, and the
 * release uses what the last drag left. A zone must be set before play, since every aim is blended
 * towards it.
 */
#include "templates/throw_item/throw_item_game.h"

namespace templates {
namespace {

constexpr int JumpPathPoints = 5;
constexpr float MissingArcAlpha = 0.3f;
constexpr float PullHintDistance = 3;
constexpr float PullHintDelay = 2;
constexpr float PullHintSeconds = 2;
// The pulls that are tried on a zone: about as fine as a finger is.
constexpr int TriedPullDirections = 180;
constexpr int TriedPullLengths = 30;

} // namespace

// Tries pulls 2 degrees apart, each in 30 lengths up to the longest, through the same `Aim` as
// play. The tuning fields therefore count too: a changed multiplier can make a zone fail here.
void ThrowItemRules::CheckThrowZone(Vec2 startZonePoint, Vec2 endZonePoint, Vec2 throwPoint) const
{
    if (_trajectoryRenderStep <= 0)
        throw std::invalid_argument("trajectoryRenderStep must be above 0");
    const ThrowZone zone(startZonePoint, endZonePoint, throwPoint);
    for (int direction = 0; direction < TriedPullDirections; ++direction) {
        const Vec2 longest = Rotated({_maxTensionDistance, 0}, 360.0f * direction / TriedPullDirections);
        for (int length = 1; length <= TriedPullLengths; ++length) {
            const Vec2 pull = longest * (static_cast<float>(length) / TriedPullLengths);
            if (zone.IsRightPull(pull) && zone.LandingTime(Aim(zone, pull)))
                return;
        }
    }
    throw std::invalid_argument(fmt::format("no throw from ({}, {}) reaches the zone from ({}, {}) to ({}, {})",
                                            throwPoint.x, throwPoint.y, startZonePoint.x, startZonePoint.y,
                                            endZonePoint.x, endZonePoint.y));
}

// The check comes first, so a zone that is refused leaves the former one in place.
void ThrowItemRules::SetThrowZone(Vec2 startZonePoint, Vec2 endZonePoint, Vec2 throwPoint)
{
    CheckThrowZone(startZonePoint, endZonePoint, throwPoint);
    _zone = ThrowZone(startZonePoint, endZonePoint, throwPoint);
    _throwingPosition = throwPoint;
}

ThrowArc ThrowItemRules::Aim(const ThrowZone& zone, Vec2 pull) const
{
    // Unsigned, so that the child's own throw always leaves upwards.
    const float angle = pull == Vec2(0) ? 0 : std::atan2(std::abs(pull.y), -pull.x);
    const float tension = std::min(glm::length(pull), _maxTensionDistance);
    // With the default fields, a pull of 3 is blended with the reference 1.5 to 2.25, which gives
    // a speed of 6.75; a pull of 1 gives 3.75.
    return {
        .Speed = Lerp(tension, _etalonTension * _maxTensionDistance, _simplification) * _throwDistanceMultiplier,
        .Angle = Lerp(angle, zone.EtalonAngle(), _simplification),
    };
}

void ThrowItemRules::OnFingerDown(const FingerHit& hit)
{
    if (_throwing)
        return;
    TimeHelpInvoker.Reset();
    if (glm::distance(hit.Point(), _throwingPosition) >= _touchTreshold)
        return MisTap();
    _throwing = true;
    ResetHelpers();
}

void ThrowItemRules::OnDrag(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (!_throwing)
        return;
    const Vec2 pull = hit.Point() - _throwingPosition;
    const bool isRight = _zone.IsRightPull(pull);
    // A pull the wrong way is tolerated while it is shorter than the grab radius, so a small
    // wobble does not drop the thrower. It shows no arc and cannot jump.
    if (!isRight && glm::length(pull) >= _touchTreshold) {
        EndPull();
        return MisTap();
    }

    SetTensionProgress(Clamp01(glm::length(pull) / _maxTensionDistance));
    _arc = Aim(_zone, pull);
    _jumpTime = isRight ? _zone.LandingTime(_arc) : std::nullopt;
    _trajectoryRenderer->Points.clear();
    if (isRight)
        DrawTrajectory();
}

void ThrowItemRules::DrawTrajectory()
{
    toolkit::DrawArc(*_trajectoryRenderer, _throwingPosition, _arc, _jumpTime.value_or(_defaultTrajectoryTime),
                     _trajectoryRenderStep, Color::White.WithAlpha(_jumpTime ? 1 : MissingArcAlpha));
}

void ThrowItemRules::OnFingerUp(const FingerHit& hit)
{
    if (!_throwing)
        return;
    // Empty also when no drag followed the press, because `EndPull` clears it; such a release
    // counts as a failed throw.
    if (_jumpTime) {
        std::vector<Vec3> path;
        // The start is left out: a landing at 1.5 seconds gives points at 0.3, 0.6, 0.9, 1.2 and
        // 1.5.
        for (int point = 1; point <= JumpPathPoints; ++point)
            path.push_back(WithZ(_throwingPosition + _arc.PointAt(*_jumpTime * point / JumpPathPoints)));
        OnJump(path);
    } else {
        OnJumpFailed();
        MisTap();
    }
    EndPull();
}

void ThrowItemRules::EndPull()
{
    _jumpTime.reset();
    _throwing = false;
    SetTensionProgress(0);
    _trajectoryRenderer->Points.clear();
}

void ThrowItemRules::SetTensionProgress(float progress)
{
    _tensionProgress = progress;
    TensionProgressChanged.Raise(progress);
}

void ThrowItemRules::ShowFinger() const
{
    Finger* finger = CommonData->Finger;
    // Opposite to the zone's left end: with that end at (4, 3) from the thrower, the finger moves
    // by (-2.4, -1.8).
    const Vec2 pulledTo = _throwingPosition - Normalized(_zone.Start()) * PullHintDistance;
    KillTweens(finger->GetNode());
    finger->InitInPoint(_throwingPosition).OnComplete([finger, pulledTo] {
        finger->TapAnimation();
        TweenMove(finger, pulledTo, PullHintSeconds).SetEase(Ease::Linear).SetDelay(PullHintDelay).OnComplete([finger] {
            finger->Hide();
        });
    });
}

void ThrowItemRules::ResetHelpers()
{
    HideFinger();
    TerminateTaskSound();
}

} // namespace templates
