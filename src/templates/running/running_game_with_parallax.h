#pragma once

#include "foundation/random_list.h"
#include "templates/movers/objects_mover.h"
#include "templates/running/arrow_helper.h"
#include "templates/running/lanes.h"
#include "templates/running/running_core.h"
#include "templates/running/running_game_track.h"
#include "toolkit/parallax/parallax.h"

namespace templates {

using namespace minigame;

/// The runner keeps its place while the scenery and the obstacles drift past. It waits before an obstacle until the
/// child taps another lane, or drags it there.
class ParallaxRunningRules : public RunningCore {
public:
    void CheckFields() const override;

protected:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override { BaseInput.Update(); }
    void OnPhysicsStep() override;
    void GameOver() override;
    void PulseHelp() override { _arrow->HighlightArrow(); }
    /// On the arrow, which answers a tap.
    void FingerHelp() override;

    virtual void OnFingerDown(const FingerHit& hit);
    virtual void OnDrag(const FingerHit& hit);
    virtual void OnFingerUp(const FingerHit& hit) { IsDragging = false; }

    virtual void OnObstacleSpawned(RunningGameObstacle* spawnedObstacle) {}
    virtual void InitializeObstaclesPool();
    /// In every physics step of running; spawns when it is time.
    virtual void SpawnObstacle();
    /// Whatever the timer, the cap and `IsSpawnAllowed` say.
    virtual void ForceSpawnObstacle(int track);
    virtual void InitializeObstacle(RunningGameObstacle* obstacle, int trackIndex);
    virtual void ResetObstacle(RunningGameObstacle* obstacle);
    virtual void OnTrackChangingStart() {}
    virtual void OnTrackChangingEnd() {}
    virtual void OnRunnerMoved() {}
    virtual void ChangeTrack(int trackOriginIndex);

    void ShowArrow() override;
    float GetScaleForTrack(int track) const { return _trackOrigins[ClampTrack(track)].ScaleFactor(); }
    /// Moves the nearest obstacle that is still far off by one lane: towards the runner's, or else a random one.
    void ShuffleObstacle(bool checkRunnerPosition);
    void MoveObstacleToTrack(RunningGameObstacle* obstacle, int currentTrackIndex, int trackToMoveIndex,
                             Action onComplete = {});

    RunningObject* Runner = nullptr;
    int StartTrack = 0;
    float MoveSpeed = 3;
    std::vector<RunningGameObstacle*> Obstacles;
    /// The room ahead that a lane needs to be entered.
    float MinDistanceToObstacle = 5;
    float StopDistanceToObstacle = 2;

    int CurrentTrackIndex = 0;
    /// Where the hints point.
    int TargetTrackIndex = 0;
    /// If any, the only lane that the child may change to.
    int TaskTrackIndex = lanes::None;
    RunningGameTrack* CurrentTrack = nullptr;
    std::unique_ptr<IObjectsMover<RunningGameObstacle>> ObstaclesMover;
    bool IsDragging = false;
    bool IsSpawnAllowed = false;

private:
    void HideArrow() override;
    void Run();
    void PassObstacles();
    void SpawnOnTrack(int track);
    /// Whether one that sets off now cannot be in the widest window's margin while the runner stands: until it
    /// reaches the fixed screen that margin shows it coming, and nothing may wait there.
    bool IsClearToSpawn() const;
    /// While the runner stands the course does not take those that it has passed on out of a wide window: those
    /// wholly beyond the fixed screen are put away, and go on unseen to where they go back to the pool.
    void PutAwayWhatHasGoneBehind() const;
    void OnStands() override { PutAwayWhatHasGoneBehind(); }
    float MostStopDistance() const;
    void RemoveFromTracks(RunningGameObstacle* obstacle);
    void FinishTrackChange();
    /// False when no lane is asked for, or one that may not be entered.
    bool TryChangeTrack(int wanted);
    int GetTrack(Vec2 point) const;
    /// The lane that a tap there asks for: the one it lies in, or just above or below the runner, the one on that side.
    int TappedTrack(Vec2 point) const;
    int ClampTrack(int track) const { return std::clamp(track, 0, static_cast<int>(_trackOrigins.size()) - 1); }
    void ChooseTargetTrack();
    float TargetTrackY();
    Vec3 RunnerPosition() const { return Runner->GetNode()->Position(); }
    float DistanceTo(const RunningGameObstacle* obstacle) const;

    toolkit::Parallax* _parallax = nullptr;
    std::vector<RunningGameTrack> _trackOrigins;
    /// The least vertical travel that a drag reacts to.
    float _minMovingDelta = 0.5f;
    Node* _arrowAnchor = nullptr;
    ArrowHelper* _arrow = nullptr;
    Node* _obstaclesContainer = nullptr;
    float _obstaclesShuffleDuration = 0.5f;
    /// How far outside the view obstacles come and go: best beyond what the widest window shows.
    float _destroyObstaclesOffset = 1;
    float _spawnDelta = 0;
    int _maxObstaclesCount = 0;

    foundation::RandomList<int> _randomizedTrackIndexes;
    foundation::PoolFactory* _obstaclesPool = nullptr;
    std::vector<RunningGameObstacle*> _obstaclesInFrontOfRunner;
    Vec2 _previousDragPosition{0};
    float _spawnTimer = 0;
    /// How far beyond the fixed screen the widest window shows.
    float _widestMargin = 0;
    /// The furthest that an obstacle's pictures reach from its place, on any lane.
    float _obstacleReach = 0;

    FIELDS(RunningCore, Required(Runner), StartTrack, Required(_parallax), Required(_trackOrigins), MoveSpeed,
           _minMovingDelta, Required(_arrowAnchor), Required(_arrow), _obstaclesContainer, Obstacles,
           _obstaclesShuffleDuration, _destroyObstaclesOffset, _spawnDelta, _maxObstaclesCount, MinDistanceToObstacle,
           StopDistanceToObstacle)
};

template <class TData = NoGameData>
using RunningGameWithParallax = MiniGame<TData, ParallaxRunningRules>;

} // namespace templates
