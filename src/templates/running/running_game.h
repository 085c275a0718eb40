#pragma once

#include "templates/running/lanes.h"
#include "templates/running/running_core.h"

namespace templates {

using namespace minigame;

struct RunningGameData {
    /// The scene puts it on lane 0.
    Node* Runner = nullptr;
};

/// The runner and the camera move to the right. The runner waits before an obstacle until the child taps another lane.
class RunningRules : public RunningCore {
public:
    void CheckFields() const override;

protected:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void PulseHelp() override;
    void FingerHelp() override;

    virtual void OnFingerDown(const FingerHit& hit);

    virtual void OnRunnerMoving() = 0;
    /// Brings the runner to the lane whose line is at that y. Input is locked until it calls back.
    virtual void ChangeRunnerTrack(float targetPosition, Action onComplete, float targetScale) = 0;
    void OnRunnerStopped() override { PlayTaskSound(); }
    /// Once for each, before it is first placed.
    virtual void InitializeObstacle(Node* obstacle) {}
    virtual void OnRunnerMoved(Node* runner) {}

    int CurrentTrackOrigin = 0;
    /// Where the hints point.
    int TargetTrackOrigin = lanes::None;

private:
    struct PlacedObstacle {
        Node* Transform = nullptr;
        int Track = 0;
        /// How far its pictures reach behind it and ahead of it.
        Vec2 Reach{0};
        bool IsAhead = true;
    };

    virtual Node* RunnerNode() const = 0;
    void OnRunnerStartMoving() final { OnRunnerMoving(); }
    void ShowArrow() override;
    void HideArrow() override;

    void Run();
    void RecycleParts() const;
    void PassObstacles();
    /// Lays it on a random lane, at `x` or as much further as the course needs after `last`, if any.
    PlacedObstacle PlaceObstacle(Node* obstacle, float x, const PlacedObstacle* last) const;
    /// Where an obstacle laid after `last` goes: `_distanceBetweenObstacles` on, or as much further as keeps each of
    /// the two out of the widest window's margin while the runner stops before the other. There the camera stands, so
    /// the one behind has to have gone on out of that window, and the one ahead be partly on the fixed screen already
    /// or still beyond that window. Before the first, the camera stands where the game begins.
    float NextX(const PlacedObstacle* last, const PlacedObstacle& next, float x) const;
    /// Where the camera stands when the runner stops before it, at the least: it may have gone a stride further.
    float CameraXAtStopBefore(const PlacedObstacle& obstacle) const;
    /// Whether the widest window no longer shows any of it.
    bool IsOutOfViewBehind(const PlacedObstacle& obstacle) const;
    bool HasObstacleInDistance(int track, float distance) const;
    int GetNextTrack(Vec2 point) const;
    void ChangeTrack(int track);

    int GetTargetTrack();
    float TrackY(int track) const { return _trackOrigins.at(track)->Position().y; }
    float TrackScale(int track) const { return std::pow(_farTrackScaleFactor, static_cast<float>(track)); }
    bool IsFarBehind(const Node* thing) const;
    float FirstX(size_t obstacle) const;
    float CameraX() const { return CommonData->Camera->GetNode()->Position().x; }
    float ObstacleCycle() const { return _distanceBetweenObstacles * static_cast<float>(_obstacles.size()); }

    /// Background tiles, side by side.
    std::vector<Node*> _parts;
    std::vector<Node*> _obstacles;
    std::vector<Node*> _trackOrigins;
    /// Drawn pointing up.
    SpriteRenderer* _arrow = nullptr;
    /// Also how far behind the camera tiles and obstacles are used again.
    float _partWidth = 25;
    float _distanceBetweenObstacles = 25;
    /// The height of a lane's tap zone.
    float _trackWidth = 3;
    float _moveSpeed = 3;
    /// The room ahead that a lane needs to be entered.
    float _minDistanceToObstacle = 5;
    float _stopDistanceToObstacle = 2;
    /// Each lane's scale, as a multiple of the one before.
    float _farTrackScaleFactor = 1;

    std::vector<PlacedObstacle> _placedObstacles;
    /// From the camera to the runner, which run together.
    float _runnerOffset = 0;

    FIELDS(RunningCore, _parts, Required(_obstacles), Required(_trackOrigins), Required(_arrow), _partWidth,
           _distanceBetweenObstacles, _trackWidth, _moveSpeed, _minDistanceToObstacle, _stopDistanceToObstacle,
           _farTrackScaleFactor)
};

template <std::derived_from<RunningGameData> TData = RunningGameData>
class RunningGame : public MiniGame<TData, RunningRules> {
    Node* RunnerNode() const final { return this->Data.Runner; }
};

} // namespace templates
