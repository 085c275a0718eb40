/*
 * Moves a creature across its field as a chain of tweens. The end of each move picks the next
 * target at a side of the field and starts the next move, until `RemoveFish` ends the chain by
 * destroying the node. A new target or speed replaces the running tween. The camera's component is
 * separate and alternates between two places.
 */
#include "standalone_games/band_walkers.h"

namespace standalone_games {
namespace {

constexpr float SideTolerance = 0.1f;
constexpr float ReshuffleSeconds = 1;

} // namespace

REGISTER_TYPE(CameraImplementor);

void BandWalker::SetMoveTo(Vec2 target)
{
    _moveTo = target;
    Move();
}

void BandWalker::SetSpeed(float secondsPerUnit)
{
    _currentSpeed = secondsPerUnit;
    Move();
}

void BandWalker::SetMovingLeft(bool movingLeft)
{
    _movingLeft = movingLeft;
    Face(!movingLeft);
}

void BandWalker::Face(bool right)
{
    GetNode()->SetLocalScale(Vec3(right ? -1.0f : 1.0f, 1, 1));
}

void BandWalker::Move()
{
    _currentTween.Kill();
    Node* node = GetNode();
    const float seconds = IsReshuffle
                              ? ReshuffleSeconds
                              : glm::distance(Vec2(node->Position()), _moveTo) * _currentSpeed * SpeedCoeficient;
    _currentTween =
        TweenMove(node, Vec3(_moveTo, 0), seconds).SetEase(Ease::Linear).OnComplete([this] { OnMoveEnd(); });
}

float BandWalker::NextHeight() const
{
    const float y = GetNode()->Position().y;
    float height = y + static_cast<float>(Random::Range(-100, 100)) / 100;
    // Redraws reach about three units instead of one, and the clamp settles it if none of them
    // fits.
    for (int draws = 0; !_band.Holds(height) && draws < _band.HeightDraws; ++draws)
        height = y + static_cast<float>(Random::Range(-300, 300)) / 100;
    return std::clamp(height, _band.Bottom, _band.Top);
}

void BandWalker::OnMoveEnd()
{
    IsReshuffle = false;
    if (RemoveFish)
        return Destroy(GetNode());
    const float x = GetNode()->Position().x;
    if (std::abs(x - MovingSize.x) <= SideTolerance || std::abs(x - MovingSize.y) <= SideTolerance)
        SetMovingLeft(!_movingLeft);
    _moveTo = {_movingLeft ? MovingSize.x : MovingSize.y, NextHeight()};
    Move();
    // A detour ends with one leg to `LastY`, which overrides the height just drawn. The detour may
    // have turned the picture, so it is faced by the new target.
    if (std::exchange(HuntingFish, false)) {
        _moveTo.y = LastY;
        Move();
        Face(_moveTo.x > GetNode()->Position().x);
    }
}

void CameraImplementor::CheckFields() const
{
    if (_cameraPoints.size() != 2)
        throw std::invalid_argument("the camera has a place above and one below");
}

Vec3 CameraImplementor::CameraPosition()
{
    const Vec3 to = _cameraPoints[_isCameraUp ? 1 : 0]->Position();
    _isCameraUp = !_isCameraUp;
    return to;
}

} // namespace standalone_games
