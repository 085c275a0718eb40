/*
 * Each step starts a tween on its target and hands it to DoneWith, which decides when the step is
 * done. Two cases complete without a tween: a fade with no target, and a show or hide without
 * delay.
 */
#include "scenario/steps/object_steps.h"

namespace scenario {

void MoveObjectScenario::OnStart()
{
    constexpr float noTime = 0.0001f;
    Node* node = _data.TargetTransform;
    // Flips the sign of the x scale. It runs before the move and again at its end, so the second
    // call undoes the first.
    const auto mirror = [node, wanted = _data.ChangeScale] {
        if (wanted)
            node->SetLocalScale(node->LocalScale() * Vec3(-1, 1, 1));
    };
    mirror();
    const float distance = glm::distance(Vec2(node->Position()), Vec2(_data.FinishPoint));
    // Without a given time, a flat distance of 5 takes 0.2 * 5 = 1 second. Depth does not count
    // towards the distance.
    const float seconds = std::abs(_data.Time) <= noTime ? Speed * distance : _data.Time;
    DoneWith(TweenMove(node, _data.FinishPoint, seconds).SetEase(_data.Ease), _data.WaitForEnd, mirror);
}

void ThrowObjectScenario::OnStart()
{
    const Vec3 from = _data.Transform->Position();
    const Vec3 to = _data.TargetPosition;
    // From (0, 0) to (10, 2) with a curvature of 0.1, the top is at x = 5 and y = 2 + 10 * 0.1 =
    // 3.
    const Vec3 top{(from.x + to.x) / 2, std::max(from.y, to.y) + std::abs(to.x - from.x) * _data.TrajectoryCurvature,
                   0};
    DoneWith(TweenPath(_data.Transform, {top, to}, _data.Duration, PathShape::CatmullRom).SetEase(Ease::Linear),
             _data.WaitForEnd);
}

void PathMoveScenario::OnStart()
{
    const float depth = _data.Transform->Position().z;
    std::vector<Vec3> points;
    for (const Vec2& point : _data.Points)
        points.emplace_back(point, depth);
    DoneWith(TweenPath(_data.Transform, points, _data.Duration, PathShape::CatmullRom).SetEase(_data.Ease),
             _data.WaitForEnd);
}

void ScaleScenario::OnStart()
{
    DoneWith(TweenScale(_data.Target, _data.Scale, _data.Time).SetEase(_data.Ease), _data.WaitForEnd);
}

void ScaleCameraScenario::OnStart()
{
    Camera* camera = _data.TargetCamera;
    const Tween zoom = TweenValue(
        camera, [=] { return camera->Size(); }, [=](float size) { camera->SetSize(size); }, _data.CameraSize,
        _data.Time);
    DoneWith(zoom.SetEase(_data.Ease), _data.WaitForEnd);
}

void FadeScenario::OnStart()
{
    if (!_data.Target.Start) {
        Log::Error("A fade step has no target");
        return ReportDone();
    }
    DoneWith(_data.Target.Start(_data.Fade, _data.Duration).SetEase(_data.Ease), _data.WaitForEnd);
}

void ShowObjectScenario::OnStart()
{
    const auto change = [this] { _data.Object->SetActive(_data.Show); };
    // Termination during the delay kills the tween, and the object stays as it was.
    if (_data.Duration > 0)
        return DoneWith(Delay(this, _data.Duration, [] {}), _data.WaitForEnd, change);
    change();
    ReportDone();
}

} // namespace scenario
