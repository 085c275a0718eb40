#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/world_text.h"

namespace standalone_games::catch_by_colour {

using namespace engine;

ENUM(EnumObjectType, Blue, Green, Orange, Purple, Red, Yellow);

/// The rules of one game: how many creatures walk in each colour task, how many tasks, and the catches each asks.
struct RuleStruct {
    /// No operation reads it.
    bool IsBugs = false;
    /// Catches that finish the game: the sum of `BugByColor` once the game has started.
    int MaxScore = 0;
    int BugCount = 0;
    int ColorCount = 0;
    /// Kept with the rules; no operation reads it.
    float Speed = 0;
    std::vector<int> BugByColor;
};

/// Who has a colour: the game, a creature, the mother's cloud.
class IBugObjectType {
public:
    virtual EnumObjectType CurrentType() const = 0;
    virtual void SetCurrentType(EnumObjectType type) = 0;

protected:
    ~IBugObjectType() = default;
};

/// Creatures walk between these heights.
inline constexpr float WalkBandBottom = -4.0f;
inline constexpr float WalkBandTop = 2.5f;

/// One bug or crab that walks from side to side of the field at a slowly changing height, turning at each side.
class BugImplementor : public Component, public IBugObjectType {
public:
    EnumObjectType CurrentType() const override { return _currentType; }
    void SetCurrentType(EnumObjectType type) override { _currentType = type; }

    /// The factory's slowing: more is slower.
    float SpeedCoeficient = 1;
    /// The next move lasts a second: in or out of the field.
    bool IsReshuffle = false;
    /// Left and right side of the field.
    Vec2 MovingSize{};
    /// It is leaving, and is gone when its move ends.
    bool RemoveFish = false;
    /// After a hunt or an entry it goes on at `LastY`.
    bool HuntingFish = false;
    float LastY = 0;

    Vec2 MoveTo() const { return _moveTo; }
    void SetMoveTo(Vec2 target);
    float Speed() const { return _currentSpeed; }
    /// Seconds per unit; restarts the move.
    void SetSpeed(float speed);
    bool MovingLeft() const { return _movingLeft; }
    /// Also faces it that way, writing its whole scale: a caught creature comes back at full size.
    void SetMovingLeft(bool movingLeft);
    /// Faces a point, writing its whole scale.
    void FaceTowards(float x);
    void PlayMoveAnim();
    void Tap();
    void Move();

private:
    void OnLateFrame() override;
    void OnMoveEnd();
    float NextHeight() const;

    EnumObjectType _currentType = EnumObjectType::Red;
    SkeletonRenderer* _bugAnimator = nullptr;
    Name _tapAnimName = "Tap";
    Name _walkAnimName = "Walk";
    Sortable* _sortingGroup = nullptr;
    Vec2 _moveTo{};
    Tween _currentTween;
    float _currentSpeed = 0.2f;
    bool _movingLeft = true;

    FIELDS(Component, _currentType, Required(_bugAnimator), _tapAnimName, _walkAnimName, Required(_sortingGroup),
           _currentSpeed)
};

/// Brings the creatures of a colour task onto the field, replaces a wrong one that was tapped, and sends all away.
class BugsObjectFactory : public Component {
public:
    static constexpr float FinishSeconds = 1.25f;

    Event<> OnBugFinished;
    /// Crabs, not bugs; the next `CreateBugs` applies it.
    bool IsCrabs = false;

    float Speed() const { return _bugSpeed; }
    void SetSpeed(float value);
    bool IsAnyBug() const { return !_allObjects.empty(); }
    const std::vector<BugImplementor*>& Creatures() const { return _allObjects; }
    void CreateBugs(const RuleStruct& rules, const IBugObjectType& bugType);
    void RemoveBugs();
    /// The creature goes after the nearest other one.
    void BootHunt(const Node* boot);
    /// The creature walks out where it faces, and a random one comes in there a second later.
    void MoveOut(const Node* creature);
    void ShowParticle(Vec2 position);
    /// Null unless the node is one of the creatures on the field.
    BugImplementor* GetImplementorByID(const Node* node) const;

    void CheckFields() const override;

private:
    BugImplementor* Spawn(const BugImplementor* prefab);
    const std::vector<BugImplementor*>& Templates() const { return IsCrabs ? _crubPrefab : _bugPrefab; }
    void BringReplacement(Vec3 at);
    Vec2 FreePoint() const;
    Vec3 Gate(size_t side) const { return _bugStartPoints[side]->Position(); }

    /// By the value of their colour.
    std::vector<BugImplementor*> _bugPrefab;
    std::vector<BugImplementor*> _crubPrefab;
    Node* _bugParents = nullptr;
    std::vector<Node*> _gameFieldX;
    std::vector<Node*> _bugPoints;
    std::vector<Node*> _bugStartPoints;
    Node* _particlePrefab = nullptr;
    float _bugSpeed = 1;
    std::vector<BugImplementor*> _allObjects;

    FIELDS(Component, _bugPrefab, _crubPrefab, Required(_bugParents), _gameFieldX, _bugPoints, _bugStartPoints,
           Required(_particlePrefab))
};

/// The mother's cloud: it slides down with a figure of the wanted colour and the number to catch.
class MomImplementor : public Component, public IBugObjectType {
public:
    Event<> OnTimeEnd;

    bool ShowBug() const { return _cloudTask->IsSwitchedOn(); }
    void SetShowBug(bool show);
    int MaxScore() const;
    void SetMaxScore(int score);
    EnumObjectType CurrentType() const override { return _type; }
    void SetCurrentType(EnumObjectType type) override;

private:
    void OnCreate() override;
    void ChangeSkin();

    EnumObjectType _type = EnumObjectType::Red;
    float _startPosY = 0;
    Node* _cloudTask = nullptr;
    Node* _finalPos = nullptr;
    WorldText* _taskText = nullptr;
    SkeletonRenderer* _taskBugObj = nullptr;
    SkeletonRenderer* _taskCrabObj = nullptr;
    std::map<EnumObjectType, std::string> _uiBugMapper;
    std::map<EnumObjectType, std::string> _uiCrabMapper;

    FIELDS(Component, _type, Required(_cloudTask), Required(_finalPos), Required(_taskText), Required(_taskBugObj),
           Required(_taskCrabObj))
};

/// Two places for the camera, one above the other; nothing in this game moves the camera between them.
class CameraImplementor : public Component {
public:
    CameraImplementor() { SkipFrameHooks(); }

    bool IsCameraUp() const { return _isCameraUp; }
    /// Where the camera would go next; every call switches the side.
    Vec3 CameraPosition();

private:
    std::vector<Node*> _cameraPoints;
    bool _isCameraUp = true;

    FIELDS(Component, _cameraPoints)
};

} // namespace standalone_games::catch_by_colour
