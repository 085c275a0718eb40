/*
 * Walks a group of characters along waypoints while a finger is held near one of them. OnFrame
 * turns a press into a touched character, and Lead then either walks the whole group or lets go
 * and stops it. Characters advance through the waypoints separately, by their own entries in
 * _waypointIds, but only the leader, at index 0, decides when the goal is reached. The derived
 * classes run the base set-up first, then prepare their own waypoints or trajectory.
 */
#include "templates/lead_character/lead_character_game.h"

namespace templates {
namespace {

constexpr float LeadingReach = 2;
constexpr float GoalRadius = 1;
constexpr float HintDistance = 3;
constexpr float HintSeconds = 2;
constexpr float SecondsBetweenDots = 0.1f;

} // namespace

void LeadCharacterRules::CheckFields() const
{
    if (_moveSpeed <= 0)
        throw std::invalid_argument("without a move speed the leader never reaches the goal");
}

void LeadCharacterRules::OnInitialize()
{
    _waypointIds.assign(_characterTransforms.size(), 0);
}

void LeadCharacterRules::OnStartScenario()
{
    // An empty list is only logged here; OnFrame then returns before it touches a character.
    if (_characterTransforms.empty())
        Log::Error("Unable to play game. Assign 'Character Transforms' first");
}

void LeadCharacterRules::OnFrame()
{
    if (!ReadTouches() || IsInputLocked || _characterTransforms.empty())
        return;
    // The touched character outlasts the press frame, so a held finger keeps leading until it
    // lifts or strays.
    if (!BaseInput.IsHold())
        _touchedCharacter = nullptr;
    else if (BaseInput.WasPressed())
        OnPress();

    // Returning here keeps the help timer from advancing while the group is led.
    if (_touchedCharacter)
        return Lead(BaseInput.LastHit().Point());
    TimeHelpInvoker.Update();
    StopMoving();
}

void LeadCharacterRules::OnPress()
{
    TimeHelpInvoker.Reset();
    Node* pressed = BaseInput.LastHit().Hit3D.GetNode();
    if (pressed)
        _inactiveTapTime = 0;
    if (std::ranges::count(_characterTransforms, pressed) > 0) {
        MisTapHelpInvoker.Reset();
        _touchedCharacter = pressed;
        return;
    }
    MisTapHelpInvoker.MisTap();
    if (pressed)
        OnObjectClicked(pressed);
    else
        OnScreenTapped();
}

void LeadCharacterRules::Lead(Vec2 finger)
{
    TimeHelpInvoker.Reset();
    // Nearness to a follower counts as much as nearness to the leader, whichever character was
    // pressed.
    const auto isNear = [&](const Node* one) { return glm::distance(finger, Vec2(one->Position())) <= LeadingReach; };
    if (std::ranges::any_of(_characterTransforms, isNear)) {
        CommonData->ParticlePlayer->PlayLong(finger);
        PlayActionSound(ActionSound::LineDraw, true);
        return Walk();
    }
    // Once the finger strays, coming back is not enough: only a new press sets this again.
    _touchedCharacter = nullptr;
    _inactiveTapTime += Time::Delta();
    if (OnProcessInactiveTap(_inactiveTapTime))
        _inactiveTapTime = 0;
    StopMoving();
}

void LeadCharacterRules::Walk()
{
    if (!_isMoving) {
        TerminateTaskSound();
        PlayMoveAnimation();
        _isMoving = true;
    }
    const bool hasLeaderPassed = WalkTowardsWaypoint(0);
    for (size_t follower = 1; follower < _characterTransforms.size(); ++follower)
        _waypointIds[follower] += WalkTowardsWaypoint(follower) ? 1 : 0;
    // The hook runs before the leader's index goes up, so during it the index still stands for the
    // waypoint just passed.
    if (hasLeaderPassed) {
        OnCharacterPositionUpdated();
        ++_waypointIds[0];
    }

    // The leader need not pass the last waypoint, only come within the radius. The flag is cleared
    // directly because StopMoving would add the idle animation and the incorrect sound.
    if (glm::distance(LeaderPosition(), Vec2(Waypoints().back())) < GoalRadius) {
        AllowInput(false);
        _isMoving = false;
        StopTrail();
        TerminateTaskSound();
        OnGoalReached();
    }
}

bool LeadCharacterRules::WalkTowardsWaypoint(size_t character)
{
    if (_waypointIds[character] >= std::ssize(Waypoints()))
        return false;
    Node* walker = _characterTransforms[character];
    const Vec3 waypoint = Waypoints()[_waypointIds[character]];
    const Vec3 direction = Normalized(waypoint - walker->Position());
    walker->Translate(direction * (_moveSpeed * Time::Delta()));
    UpdateCharacterRotation(walker, direction);
    // After the step, a remainder pointing backwards or of zero length means the waypoint is
    // passed. With 0.3 left and a step of 0.5, the remainder is -0.2, so this is true. The
    // overshoot stays, and the next step aims from there.
    return glm::dot(direction, waypoint - walker->Position()) <= 0;
}

void LeadCharacterRules::StopMoving()
{
    // OnFrame calls this on every idle frame; the exchange lets the animation and sound start once
    // per stop.
    if (!std::exchange(_isMoving, false))
        return;
    PlayIdleAnimation();
    StopTrail();
    PlayIncorrectSound();
}

void LeadCharacterRules::GameOver()
{
    // The story may end the game in mid-walk.
    if (std::exchange(_isMoving, false))
        StopTrail();
    MiniGameBase::GameOver();
}

void LeadCharacterRules::StopTrail() const
{
    CommonData->ParticlePlayer->StopLong();
    CommonData->Audio->ActionSoundsPlayer()->StopSound();
}

void LeadCharacterRules::ShowFinger() const
{
    const Vec2 start = HoldPoint();
    // The index is capped because it can equal the count once the last waypoint is passed: with 5
    // waypoints, 5 becomes 4.
    const Vec2 waypoint = Waypoints().at(std::min<size_t>(LeaderWaypoint(), Waypoints().size() - 1));
    const Vec2 end = start + Normalized(waypoint - start) * HintDistance;
    CommonData->Finger->ShowStroke({start, end}, HintSeconds, {}, {.Ease = Ease::OutQuad});
}

float LeadCharacterRules::Progress() const
{
    return static_cast<float>(LeaderWaypoint()) / static_cast<float>(Waypoints().size());
}

void LeadCharacterAlongWaypoints::OnInitialize()
{
    LeadCharacterRules::OnInitialize();
    _vectors.clear();
    // Positions are copied once, so nodes that move later do not change _vectors.
    for (const Node* waypoint : _waypoints)
        _vectors.push_back(waypoint->Position());
}

void LeadCharacterAlongLine::OnInitialize()
{
    LeadCharacterRules::OnInitialize();
    InitializeTrajectory();
}

void LeadCharacterAlongLine::OnStartScenario()
{
    LeadCharacterRules::OnStartScenario();
    _trajectory.Show(SecondsBetweenDots);
}

void LeadCharacterAlongLine::OnCharacterPositionUpdated()
{
    // Hides one step per call at most, and the rising id keeps a step from being hidden twice.
    if (_lastProgressId < LeaderWaypoint())
        _trajectory.Hide(++_lastProgressId, true);
}

void LeadAlongDots::OnInitializeHelpers()
{
    NameHint("IncorrectSound", [this] { PlayIncorrectSound(); });
    NameHint("Sparkles", [this] { PlayHighlightParticlesAtPoint(_playerAnimation->GetNode()->Position()); });
}

void LeadAlongDots::InitializeTrajectory()
{
    Trajectory().Initialize(_path);
    Trajectory().SmoothLine();
}

} // namespace templates
