#pragma once

// With `WaitForEnd` each of these is done when its tween ends, and otherwise as soon as the tween has started.

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "scenario/step.h"

namespace scenario {

struct MoveObjectScenarioData {
    AnyNode TargetTransform;
    Vec3 FinishPoint;
    /// 0 takes the time from the distance.
    float Time = 0;
    engine::Ease Ease = engine::Ease::Linear;
    bool WaitForEnd = false;
    /// Mirrors the object while it moves.
    bool ChangeScale = false;
};

class MoveObjectScenario final : public StoryStep {
public:
    /// Seconds for each unit of distance.
    static constexpr float Speed = 0.2f;

    explicit MoveObjectScenario(MoveObjectScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    MoveObjectScenarioData _data;
};

struct ThrowObjectScenarioData {
    AnyNode Transform;
    Vec3 TargetPosition;
    float Duration = 0;
    bool WaitForEnd = false;
    /// The arc's height for each unit of its width.
    float TrajectoryCurvature = 0.1f;
};

class ThrowObjectScenario final : public StoryStep {
public:
    explicit ThrowObjectScenario(ThrowObjectScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    ThrowObjectScenarioData _data;
};

struct PathMoveScenarioData {
    AnyNode Transform;
    /// Through each point to the last, on a smooth curve. Depth stays as it is.
    std::vector<Vec2> Points;
    float Duration = 0;
    engine::Ease Ease = engine::Ease::Linear;
    bool WaitForEnd = true;
};

/// A move along a curve through the points.
class PathMoveScenario final : public StoryStep {
public:
    explicit PathMoveScenario(PathMoveScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override;

    PathMoveScenarioData _data;
};

struct ScaleScenarioData {
    AnyNode Target;
    Vec3 Scale;
    float Time = 0;
    engine::Ease Ease = engine::Ease::Linear;
    bool WaitForEnd = false;
};

class ScaleScenario final : public StoryStep {
public:
    explicit ScaleScenario(ScaleScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    ScaleScenarioData _data;
};

struct ScaleCameraScenarioData {
    Camera* TargetCamera = nullptr;
    float CameraSize = Camera::DefaultSize;
    float Time = 0;
    engine::Ease Ease = engine::Ease::Linear;
    bool WaitForEnd = false;
};

class ScaleCameraScenario final : public StoryStep {
public:
    explicit ScaleCameraScenario(ScaleCameraScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    ScaleCameraScenarioData _data;
};

/// A sprite, an image, a skeleton, or anything else that `TweenFade` takes.
class FadeTarget {
public:
    FadeTarget() = default;
    template <class T>
    FadeTarget(T* target)
    {
        if (target)
            Start = [target](float alpha, float seconds) { return TweenFade(target, alpha, seconds); };
    }

    /// Empty without a target.
    std::function<Tween(float alpha, float seconds)> Start;
};

struct FadeScenarioData {
    FadeTarget Target;
    float Fade = 0;
    float Duration = 0;
    engine::Ease Ease = engine::Ease::Linear;
    bool WaitForEnd = false;
};

class FadeScenario final : public StoryStep {
public:
    explicit FadeScenario(FadeScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override;

    FadeScenarioData _data;
};

struct ShowObjectScenarioData {
    AnyNode Object;
    bool Show = true;
    /// The delay before the change.
    float Duration = 0;
    bool WaitForEnd = false;
};

class ShowObjectScenario final : public StoryStep {
public:
    explicit ShowObjectScenario(ShowObjectScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    ShowObjectScenarioData _data;
};

} // namespace scenario
