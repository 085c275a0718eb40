#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/world_text.h"
#include "standalone_games/band_walkers.h"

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
/// A redraw that never lands in the band gives up and keeps to its edge.
inline constexpr WalkBand WalkingBand{WalkBandBottom, WalkBandTop, 100};

/// One bug or crab that walks from side to side of the field at a slowly changing height, turning at each side.
class BugImplementor : public BandWalker, public IBugObjectType {
public:
    BugImplementor() : BandWalker(WalkingBand) {}

    EnumObjectType CurrentType() const override { return _currentType; }
    void SetCurrentType(EnumObjectType type) override { _currentType = type; }

    void PlayMoveAnim();
    void Tap();

private:
    void OnLateFrame() override;

    EnumObjectType _currentType = EnumObjectType::Red;
    SkeletonRenderer* _bugAnimator = nullptr;
    Name _tapAnimName = "Tap";
    Name _walkAnimName = "Walk";
    Sortable* _sortingGroup = nullptr;

    FIELDS(BandWalker, _currentType, Required(_bugAnimator), _tapAnimName, _walkAnimName, Required(_sortingGroup))
};

/// Brings the creatures of a colour task onto the field, replaces a wrong one that was tapped, and sends all away.
class BugsObjectFactory : public BandFactory<BugImplementor> {
public:
    Event<> OnBugFinished;
    /// Crabs, not bugs; the next `CreateBugs` applies it.
    bool IsCrabs = false;

    bool IsAnyBug() const { return !_creatures.empty(); }
    const std::vector<BugImplementor*>& Creatures() const { return _creatures; }
    void CreateBugs(const RuleStruct& rules, const IBugObjectType& bugType);
    void RemoveBugs() { SendAway(); }
    /// The creature goes after the nearest other one.
    void BootHunt(const Node* boot);
    /// The creature walks out where it faces, and a random one comes in there a second later.
    void MoveOut(const Node* creature);

    void CheckFields() const override;

private:
    BandPlaces Places() const override
    {
        return {_bugParents, _gameFieldX, _bugPoints, _bugStartPoints, _particlePrefab};
    }
    void RaiseFinished() override { OnBugFinished.Raise(); }
    const BugImplementor* Replacement() const override { return foundation::Feature::Some(Templates()); }
    void OnSpawned(BugImplementor& made) override { made.PlayMoveAnim(); }
    const std::vector<BugImplementor*>& Templates() const { return IsCrabs ? _crubPrefab : _bugPrefab; }

    /// By the value of their colour.
    std::vector<BugImplementor*> _bugPrefab;
    std::vector<BugImplementor*> _crubPrefab;
    Node* _bugParents = nullptr;
    std::vector<Node*> _gameFieldX;
    std::vector<Node*> _bugPoints;
    std::vector<Node*> _bugStartPoints;
    Node* _particlePrefab = nullptr;

    FIELDS(Component, _bugPrefab, _crubPrefab, Required(_bugParents), _gameFieldX, _bugPoints, _bugStartPoints,
           Required(_particlePrefab))
};

/// The skins that show a figure of each colour, of a crab or of a bug.
const std::map<EnumObjectType, std::string>& FigureSkins(bool crab);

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
using CameraImplementor = standalone_games::CameraImplementor;

} // namespace standalone_games::catch_by_colour
