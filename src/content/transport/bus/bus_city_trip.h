#pragma once

#include "content/transport/bus/audio_names.h"
#include "minigame/hinted_game.h"

namespace content::bus {

using namespace minigame;

struct BusCityTripGameData {};

/// A crossing of the town's roads, and the crossings that a road joins it to.
struct BusTripPoint {
    Node* Transform = nullptr;
    std::vector<Node*> NeighborPoints;

    RECORD_FIELDS(Required(Transform), Required(NeighborPoints))
};

/// Which way the bus turns at a crossing, as it is heading.
ENUM(Direction, Left, Right, Straight);

/// How many times the bus is to drive one way.
class DriveTask {
public:
    DriveTask(Direction direction, AudioNames task, AudioNames helper, int target)
        : TaskSpeech(task), HelperSpeech(helper), DriveDirection(direction), _targetDriveAttempts(target)
    {
    }

    AudioNames TaskSpeech;
    AudioNames HelperSpeech;
    Direction DriveDirection;
    bool IsTutorialPlayed = false;

    void MadeTaskAttempt() { ++_madeDriveAttempts; }
    bool IsTaskComplete() const { return _madeDriveAttempts >= _targetDriveAttempts; }

private:
    int _targetDriveAttempts;
    int _madeDriveAttempts = 0;
};

/// The bus drives through a map of the town. At each crossing the mother asks for straight on, left or right, as the
/// bus is heading, and the child swipes from the bus along that road. Five drives each way end the trip.
class BusCityTrip : public MiniGame<BusCityTripGameData, HintedGame> {
public:
    /// Every crossing that the bus can come to, from each road into it, leaves it a way on; and somewhere it is asked
    /// to go each way. Throws otherwise.
    static void CheckRoads(const std::vector<BusTripPoint>& points, const BusTripPoint& start);

private:
    static constexpr int DrivesEachWay = 5;
    static constexpr float EndSeconds = 3;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;

    void FingerHelp() override;

    void InitDriveTasks();
    void SetRotation(const Node* target);
    void SetDirectionTask();
    std::vector<Direction> GetAvailableDirections();
    void CheckTasks();
    const BusTripPoint* GetTripPointByTransform(const Node* transform) const;
    void DriveTo(Node* target);
    void FollowCamera();

    void OnDown(const FingerHit& hit);
    void OnMove(const FingerHit& hit);
    void OnUp(const FingerHit& hit);

    float _busOffset = 0;
    Node* _bus = nullptr;
    BusTripPoint _startPoint;
    std::vector<BusTripPoint> _points;
    /// Squared.
    float _validSwipeDelta = 0.5f;
    float _movingSpeed = 6;
    float _cameraFollowSpeed = 2;
    Vec2 _cameraMarge{3, 2};
    float _roadExtendedWidth = 2;

    const BusTripPoint* _currentTripPoint = nullptr;
    std::vector<DriveTask> _driveTasks;
    DriveTask* _currentTask = nullptr;
    Node* _currentTaskTargetPoint = nullptr;
    Node* _leftDirectionPoint = nullptr;
    Node* _straightDirectionPoint = nullptr;
    Node* _rightDirectionPoint = nullptr;
    Node* _cameraTransform = nullptr;
    Vec2 _touchStartPosition{0, 0};
    bool _isDrag = false;

    FIELDS(HintedGame, _busOffset, Required(_bus), Required(_startPoint), Required(_points), _validSwipeDelta,
           _movingSpeed, _cameraFollowSpeed, _cameraMarge, _roadExtendedWidth)
};

} // namespace content::bus
