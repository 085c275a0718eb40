#pragma once

#include "minigame/mini_game.h"
#include "templates/guide_line/line_helper.h"

namespace templates {

using namespace minigame;

/// The child holds a finger on a group of characters, which walk along a path for as long as it stays near them.
/// The characters need 3D colliders. `AllowInput` locks it.
class LeadCharacterRules : public MiniGameBase {
public:
    void CheckFields() const override;

protected:
    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    /// In walking order; the last is the goal.
    virtual const std::vector<Vec3>& Waypoints() const = 0;
    /// A press on something that is not one of the characters.
    virtual void OnObjectClicked(Node* obj) = 0;
    /// A press on nothing.
    virtual void OnScreenTapped() = 0;
    /// The held finger has lost the group. True starts the time from 0 again.
    virtual bool OnProcessInactiveTap(float inactiveCharactersTime) = 0;
    virtual void PlayMoveAnimation() = 0;
    virtual void PlayIdleAnimation() = 0;
    virtual void UpdateCharacterRotation(Node* character, Vec3 direction) = 0;
    /// The leader has passed the waypoint that `LeaderWaypoint` still names.
    virtual void OnCharacterPositionUpdated() {}
    /// The leader is at the goal, with the input shut: by default the game is over.
    virtual void OnGoalReached() { GameOver(); }

    // Hints, for the game to register.
    /// The finger takes hold of the leader here and leads it a little way towards where it goes.
    void ShowFinger() const;
    /// Where a child takes hold of the leader: by default at its place, which a group whose members are drawn about
    /// it gives as a point on one of them.
    virtual Vec2 HoldPoint() const { return LeaderPosition(); }
    void PlayParticlesOnCharacter() const { PlayShortParticlesAtPoint(LeaderPosition()); }

    /// From 0 to 1.
    float Progress() const;
    int LeaderWaypoint() const { return _waypointIds.at(0); }
    const std::vector<Node*>& Characters() const { return _characterTransforms; }

private:
    void OnPress();
    void Lead(Vec2 finger);
    void Walk();
    /// True when the character has passed its waypoint.
    bool WalkTowardsWaypoint(size_t character);
    void StopMoving();
    void StopTrail() const;
    Vec2 LeaderPosition() const { return _characterTransforms.at(0)->Position(); }

    /// The first is the leader.
    std::vector<Node*> _characterTransforms;
    float _moveSpeed = 1;

    /// For each character, the waypoint that it walks towards; beyond the last for one that has arrived.
    std::vector<int> _waypointIds;
    bool _isMoving = false;
    Node* _touchedCharacter = nullptr;
    float _inactiveTapTime = 0;

    FIELDS(MiniGameBase, _characterTransforms, _moveSpeed)
};

/// The path is a list of places in the scene, read once.
class LeadCharacterAlongWaypoints : public LeadCharacterRules {
protected:
    void OnInitialize() override;
    const std::vector<Vec3>& Waypoints() const override { return _vectors; }

private:
    std::vector<Node*> _waypoints;
    std::vector<Vec3> _vectors;

    FIELDS(LeadCharacterRules, Required(_waypoints))
};

/// The path is a guide line, which the leader eats up as it goes.
class LeadCharacterAlongLine : public LeadCharacterRules {
protected:
    void OnInitialize() override;
    void OnStartScenario() override;
    const std::vector<Vec3>& Waypoints() const override { return _trajectory.WayPoints(); }
    void OnCharacterPositionUpdated() override;

    virtual void InitializeTrajectory() { _trajectory.Initialize(); }
    LineHelper& Trajectory() { return _trajectory; }

private:
    LineHelper _trajectory;
    int _lastProgressId = -1;

    FIELDS(LeadCharacterRules, _trajectory)
};

/// One animal led along a row of dots that the scene lays, `path: [...]`, smoothed into a guide line; `playerAnimation`
/// is the one led. A press on anything else is a wrong move. A press on nothing is not, and a finger that loses the
/// animal starts its time again. The hints are the scene's, the finger as `FingerHelp`; the game's own are a try-again
/// (`IncorrectSound`) and sparkles on the animal (`Sparkles`), which the scenes give at the second and the fourth wrong
/// move and at the fifth, before the finger at the seventh.
class LeadAlongDots : public LeadCharacterAlongLine {
protected:
    void OnInitializeHelpers() override;
    void OnObjectClicked(Node*) override { PlayIncorrectSound(); }
    void OnScreenTapped() override {}
    bool OnProcessInactiveTap(float) override { return true; }
    void InitializeTrajectory() override;
    void FingerHelp() override { ShowFinger(); }

    SkeletonRenderer* Led() const { return _playerAnimation; }

private:
    /// Its dots, from the start to the end.
    std::vector<SpriteRenderer*> _path;
    SkeletonRenderer* _playerAnimation = nullptr;

    FIELDS(LeadCharacterAlongLine, Required(_path), Required(_playerAnimation))
};

template <class TData = NoGameData>
using LeadCharacterGame = MiniGame<TData, LeadCharacterRules>;
template <class TData = NoGameData>
using LeadCharacterGameWithCustomWaypoints = MiniGame<TData, LeadCharacterAlongWaypoints>;
template <class TData = NoGameData>
using LeadCharacterGameWithLineHelper = MiniGame<TData, LeadCharacterAlongLine>;
template <class TData = NoGameData>
using LeadAlongDotsGame = MiniGame<TData, LeadAlongDots>;

} // namespace templates
