/*
 * Turns a finger's pull into a throw, for a holder that turns and for a launcher that bends.
 * `SlingshotPull` and `BendPull` each make an offset from the turn or the bend, and
 * `SlingshotFlight::Pull` makes that into a speed and an angle. The flight's times and positions
 * depend on the zone, so `SetZone` comes first; `SlingshotPull::Load` does this and also opens the
 * way for a press.
 */
#include "toolkit/slingshot/slingshot.h"

#include "engine/collision/collider.h"
#include "engine/core/data.h"
#include "engine/scene/node.h"

namespace toolkit {

REGISTER_TYPE(SlingshotHolder);

namespace {

/// From -180 to 180.
float Signed(float degrees)
{
    // `fmod` keeps the sign of its input, so both ends need folding: 270 becomes -90, -190 becomes
    // 170, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180)
        return degrees - 360;
    if (degrees <= -180)
        return degrees + 360;
    return degrees;
}

} // namespace

void SlingshotFlight::SetZone(Vec2 start, Vec2 end, Vec2 launch)
{
    // Checked before any member changes, so a refused line leaves the earlier zone in place.
    if (start.x == end.x)
        throw ContentError("the landing line of a slingshot needs two points that differ in x");
    _launch = launch;
    const Vec2 first = start - launch;
    const Vec2 second = end - launch;
    _line = toolkit::LandingLine::Through(first, second);
    const Vec2 middle = (first + second) / 2.0f;
    // A middle that falls on the launch point has no direction, and normalising it would divide by
    // zero.
    _direction = glm::length(middle) > 0 ? glm::normalize(middle) : Vec2(0);
}

void SlingshotFlight::Pull(Vec2 tension, float maxTension, float speedPerTension)
{
    constexpr float noPull = 1e-15f;
    const float length = glm::length(tension);
    // `acos` sees only x and gives 0 to pi, so a throw never starts below the horizontal. A
    // tension of (3, -4) gives acos(-0.6), about 127 degrees: up and to the left. The clamp
    // absorbs rounding just past 1, for which `acos` has no answer.
    _arc.Angle = length < noPull ? 0 : std::acos(std::clamp(-tension.x / length, -1.0f, 1.0f));
    // With a limit of 3 and 3 of speed per tension, a pull of length 5 counts as 3: speed 9,
    // tension 1.
    const float pulled = std::min(length, maxTension);
    _arc.Speed = pulled * speedPerTension;
    _tension = maxTension > 0 ? pulled / maxTension : 0;
}

std::optional<float> SlingshotFlight::FinalTime() const
{
    const auto meetings = _line.Meetings(_arc);
    return meetings ? std::optional(meetings->second) : std::nullopt;
}

std::optional<float> SlingshotFlight::EarlyTime() const
{
    const auto meetings = _line.Meetings(_arc);
    return meetings ? std::optional(meetings->first) : std::nullopt;
}

Vec2 BendOffset(float bend, float multiplier, Vec2 perBend, Vec2 least, Vec2 most)
{
    // A bend of 0.5 times 1.2 and (3, -3) is (1.8, -1.8); limits of (0.5, -1.6) and (2.5, -1) make
    // it (1.8, -1.6). With those limits no bend at all still gives (0.5, -1).
    return glm::clamp(bend * multiplier * perBend, least, most);
}

void BendingLauncher::SetIncline(float incline)
{
    _incline = incline;
    _animator->Play(_inclineState, incline);
}

void BendingLauncher::Trigger(const std::string& trigger)
{
    _incline = 0;
    _animator->SetTrigger(trigger);
}

void BendingLauncher::Rest(Action onComplete)
{
    Trigger(_resetTrigger);
    // The delay decides when rest is reached, not the animator, so `_resetDuration` has to be
    // matched to the animation.
    Delay(this, _resetDuration, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
}

bool BendPull::TakesHoldAt(Vec2 point, Vec2 thing, const Node* launcher) const
{
    // Without a launcher only the distance to the thing counts.
    return glm::distance(point, thing) < _touchThreshold || (launcher && IsOnPicture(*launcher, point));
}

bool BendPull::Press(Vec2 point, Vec2 thing, const Node* launcher)
{
    if (!TakesHoldAt(point, thing, launcher))
        return false;
    _touchX = point.x;
    _isPulling = true;
    return true;
}

void BendPull::Stop()
{
    _isPulling = false;
    _isGood = false;
    // `CanThrow` is false once the points are gone, so a release has to be judged before the pull
    // is stopped.
    ClearArc();
}

float BendPull::BendFor(float fromX, float side) const
{
    // With a longest pull of 3 and side -1, a finger 1.5 to the left of `fromX` gives 0.5. A
    // finger on the other side gives 0.
    return std::clamp(side * (_touchX - fromX) / _maxTensionDistance, 0.0f, 1.0f);
}

BendPull::Aiming BendPull::Aim(float bend, float side, Vec2 hold)
{
    const Vec2 offset = BendOffset(bend, _rotationMultiplier, {_currentXRotationOffset, _currentYRotationOffset},
                                   {_minXOffset, _minYOffset}, {_maxXOffset, _maxYOffset});
    const Vec2 tension = hold + side * offset - _flight.Launch();
    // Tested before `Pull`, so a pull that is called off leaves the last flight as it was.
    if (!IsBent(bend) && glm::length(tension) >= _touchThreshold)
        return Aiming::CalledOff;
    _flight.Pull(tension, _maxTensionDistance, _throwDistanceMultiplier);
    // The verdict belonged to the previous aim; `Draw` sets the new one.
    _isGood = false;
    if (IsBent(bend))
        return Aiming::Bent;
    ClearArc();
    return Aiming::Slack;
}

void BendPull::Follow(float bend, float side, Vec2 hold, const std::function<void()>& calledOff,
                      const std::function<void()>& bent)
{
    switch (Aim(bend, side, hold)) {
    case Aiming::CalledOff:
        // Stops first, so that `calledOff` already finds the pull ended and the arc cleared.
        Stop();
        calledOff();
        break;
    case Aiming::Bent: bent(); break;
    case Aiming::Slack: break;
    }
}

void BendPull::Draw(float seconds, bool isGood)
{
    _isGood = isGood;
    DrawArc(*_trajectoryRenderer, _flight.Launch(), _flight.Arc(), seconds, _trajectoryRenderStep,
            Color::White.WithAlpha(isGood ? 1 : FaintAlpha));
}

bool BendPull::CanThrow(float bend) const
{
    // The second test settles the edge: at exactly `_minDrawnIncline`, `Aim` answers `Slack` and
    // clears the arc, so there is nothing to throw.
    return bend >= _minDrawnIncline && !_trajectoryRenderer->Points.empty();
}

void BendPull::ClearArc()
{
    _trajectoryRenderer->Points.clear();
}

float SlingshotHolder::Rotation() const
{
    return Signed(GetNode()->Angle());
}

void SlingshotHolder::SetRotation(float degrees)
{
    // Folded before it is limited: with a limit of 70, 350 degrees means -10 and would otherwise
    // end up at 70.
    GetNode()->SetAngle(std::clamp(Signed(degrees), -_maxRotation, _maxRotation));
}

void SlingshotHolder::StartDrag()
{
    if (_rotationTween.IsPlaying())
        _rotationTween.Kill();
}

Tween SlingshotHolder::RotateTo(float degrees, float seconds, Ease ease, Action onComplete)
{
    // Two swings at once would both turn the same node.
    _rotationTween.Kill();
    _rotationTween = TweenRotate(GetNode(), degrees, seconds).SetEase(ease).OnComplete(std::move(onComplete));
    return _rotationTween;
}

void SlingshotHolder::OnLoaded()
{
    constexpr float swingSeconds = 0.5f;
    RotateTo(_onMonkeyJumpedRotation, swingSeconds, Ease::OutQuad, [this] { ReturnToDefaultPosition(); });
}

void SlingshotHolder::ReturnToDefaultPosition(Action onComplete)
{
    // The time grows with the turn: 15 degrees at 6 a second take 2.5 seconds. At rest there is
    // nothing to swing, so the callback runs at once, before this method returns.
    const float seconds = std::abs(Rotation()) / _freeMovingSpeed;
    if (seconds <= 0) {
        _rotationTween.Kill();
        if (onComplete)
            onComplete();
        return;
    }
    RotateTo(0, seconds, Ease::OutElastic, std::move(onComplete));
}

void SlingshotHolder::Shot(Action onComplete)
{
    // The swing covers the pull and as much again past rest, in proportion: its time is the same for any pull.
    const float pull = Rotation() / _maxRotation;
    // A turn of 35 out of 70 is a pull of 0.5, so with `_shotingRotation` at 40 the swing ends at
    // -20.
    RotateTo(-_shotingRotation * pull, ShotSeconds(), Ease::InCubic, std::move(onComplete));
}

void SlingshotPull::Load(Vec2 launch, Vec2 lineStart, Vec2 lineEnd, Node* thing)
{
    _thing = thing;
    // Kept because `Drag` sets the zone again from wherever the hold point has moved.
    _lineStart = lineStart;
    _lineEnd = lineEnd;
    _flight.SetZone(lineStart, lineEnd, launch);
    _isLoaded = true;
    _isPulling = false;
    _isValid = false;
}

// The flight and `_jumpTime` stay, so `LandingPoint` still answers after a good release has
// unloaded the slingshot.
void SlingshotPull::Unload()
{
    _isLoaded = false;
    _isPulling = false;
    _isValid = false;
}

SlingshotPull::SlingshotPull(SlingshotHolder* holder, Settings settings)
    : _holder(holder), _heldOn(holder), _settings(settings)
{
    _holder->_pull = this;
}

SlingshotPull::~SlingshotPull()
{
    // The holder may be gone by now, or another pull may have registered on it since, and that one
    // must stay registered.
    if (SlingshotHolder* holder = _heldOn.Get(); holder && holder->_pull == this)
        holder->_pull = nullptr;
}

bool SlingshotPull::TakesHoldAt(Vec2 point) const
{
    if (!_isLoaded)
        return false;
    if (_thing.Get() && IsOnPicture(*_thing.Get(), point))
        return true;
    return glm::distance(point, Vec2(_holder->HoldPoint()->Position())) < _settings.TouchThreshold;
}

bool SlingshotPull::Press(Vec2 point)
{
    // A second press during a pull is refused, which keeps the grip of the first.
    if (_isPulling || !TakesHoldAt(point))
        return false;
    const Vec2 hold = _holder->HoldPoint()->Position();
    _isPulling = true;
    _holder->StartDrag();
    _grip = hold - point;
    return true;
}

bool SlingshotPull::Drag(Vec2 point)
{
    if (!_isPulling)
        return true;
    // The hold point goes where the finger goes, whatever part of the thing it took hold of: a foot on the near side
    // of the holder's line turns it the way the finger moves, not back across that line.
    const Vec2 held = point + _grip;
    const Vec2 pivot = _holder->GetNode()->Position();
    constexpr float hangingDown = 90;
    // `atan2` measures from +x, where straight down is -90, so adding 90 makes hanging at rest 0.
    // A finger level with the pivot on the right asks for 90 and is held at `MaxRotation`.
    _holder->SetRotation(glm::degrees(std::atan2(held.y - pivot.y, held.x - pivot.x)) + hangingDown);

    // Read after the turn, which has moved it: the throw starts from where the thing now hangs.
    const Vec2 hold = _holder->HoldPoint()->Position();
    _flight.SetZone(_lineStart, _lineEnd, hold);
    const float turn = _holder->Rotation();
    const float share = turn / _holder->MaxRotation() * _settings.TurnMultiplier;
    const Vec2 offset = glm::clamp(_settings.OffsetPerTurn * share, _settings.MinOffset, _settings.MaxOffset);
    const bool isTheRightWay = turn > 0 && turn < _holder->MaxRotation();
    // Rest, the far side and the holder's limit all count as the wrong way. With the default
    // settings a turn of 0 clamps to (0.5, -1), about 1.12 long; that is over the threshold of 1,
    // so the pull is cancelled.
    if (!isTheRightWay && glm::length(offset) >= _settings.TouchThreshold) {
        Cancel();
        return false;
    }
    _flight.Pull(offset, _settings.MaxTension, _settings.SpeedPerTension);
    _isValid = false;
    if (!isTheRightWay)
        return true;
    if (const std::optional<float> final = _flight.FinalTime()) {
        // A good pull needs both an arc that meets the line and a turn inside the window.
        // `_jumpTime` is written only then, so it outlasts later bad turns.
        _isValid = turn > _settings.MinValidRotation && turn < _settings.MaxValidRotation;
        if (_isValid)
            _jumpTime = *final;
    }
    return true;
}

SlingshotPull::Release SlingshotPull::Lift()
{
    if (!_isPulling)
        return Release::Ignored;
    _isPulling = false;
    // The slingshot stays loaded here, so the thing can be gripped again as the holder swings
    // home.
    if (_holder->Rotation() < 0) {
        _isValid = false;
        _holder->ReturnToDefaultPosition();
        return Release::WrongSide;
    }
    // Read before `Unload`, which clears `_isValid`.
    const Release release = _isValid ? Release::Good : Release::Bad;
    Unload();
    return release;
}

std::vector<Vec2> SlingshotPull::Preview(float step, float otherwiseSeconds) const
{
    std::vector<Vec2> points;
    Preview(step, otherwiseSeconds, points);
    return points;
}

void SlingshotPull::Preview(float step, float otherwiseSeconds, std::vector<Vec2>& points) const
{
    points.clear();
    // A step of zero or less would keep the loop below from ending.
    if (step <= 0)
        return;
    const float seconds = _isValid ? _jumpTime : otherwiseSeconds;
    for (int i = 0; static_cast<float>(i) * step < seconds; ++i)
        points.push_back(_flight.PositionAt(static_cast<float>(i) * step));
}

Vec2 SlingshotPull::LandingPoint(float landingY, float minX, float maxX) const
{
    const Vec2 arc = _flight.PositionAt(_jumpTime);
    // `std::clamp` needs its bounds in order; if `maxX` is below `minX`, the result is `minX`.
    return {std::clamp(arc.x, minX, std::max(minX, maxX)), landingY};
}

// Leaves `_isLoaded` alone, so a new press can start another pull without a `Load`.
void SlingshotPull::Cancel()
{
    _isPulling = false;
    _isValid = false;
    _holder->ReturnToDefaultPosition();
}

} // namespace toolkit
