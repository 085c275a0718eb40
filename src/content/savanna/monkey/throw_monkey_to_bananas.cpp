/*
 * A slingshot game: each monkey in turn runs to the liana and hangs on it, and the player's pull
 * decides where it lands. `InitializeStep` brings the monkey and loads `_pull`; the touch handlers
 * pass press, drag and lift to `_pull`, and the result of the lift picks the jump, the landing and
 * the run off to the left. `ToNextStep` moves the game on only when that run is over.
 * `BaseInput.IsLock` is shared by all these stages and stays shut whenever no monkey hangs ready
 * to be pulled.
 */
#include "content/savanna/monkey/throw_monkey_to_bananas.h"

#include "scenario/companion/skeleton_extensions.h"

namespace content::monkey {

REGISTER_TYPE(ThrowMonkeyToBananas);

using toolkit::SlingshotPull;

// The step's own node gives the place and the scale, so a monkey is moved by moving that node. The
// step itself is not changed, only the monkey it points to.
void MonkeyPointGameStep::PrepareStep() const
{
    SkeletonRenderer* animator = Monkey->Renderer();
    scenario::SpineExtensions::SetShadowVisibility(animator, true);
    Monkey->GetNode()->SetLocalScale(Transform->LocalScale());
    animator->SetSortingOrder(PointSortingOrder);
    Monkey->GetNode()->SetPosition(Transform->Position());
    Monkey->Initialize();
}

void ThrowMonkeyToBananas::OnStartScenario()
{
    BaseInput.IsLock = true;
    const Camera* camera = CommonData->Camera;
    // Both the goal of the run off and the base for the landing range. With the camera at x 0 and
    // a view 20 wide it is 0 - 10 - 2 = -12.
    _leftCamBound = camera->GetNode()->Position().x - camera->ViewSize().x / 2 - RunOffBeyondView;
    // The touch handlers use `_pull` without asking whether it exists, so it has to be built
    // before `ListenTo` and before the first `InitializeStep`.
    _pull.emplace(_liana, SlingshotPull::Settings{.TouchThreshold = _touchTreshold,
                                                  .MaxTension = _maxTensionDistance,
                                                  .SpeedPerTension = _throwDistanceMultiplier,
                                                  .MinValidRotation = _minValidRotation,
                                                  .MaxValidRotation = _maxValidRotation});
    for (const MonkeyPointGameStep* step : GameSteps)
        step->PrepareStep();
    ClearTrajectory();
    After(StartAfterSeconds, [this] {
        ListenTo(&ThrowMonkeyToBananas::OnFingerDown, &ThrowMonkeyToBananas::OnDrag, &ThrowMonkeyToBananas::OnFingerUp);
        CurrentTaskSound = ClipOf(AudioNames::MOM_14);
        // The first monkey sets off when the first clip is over, and the second clip plays during
        // its run. Clip and jump may end in either order, so both callbacks can open the input.
        PlayTaskSound(true, [this] {
            InitializeStep();
            CurrentTaskSound = ClipOf(AudioNames::MOM_15);
            PlayTaskSound(true, [this] {
                _hasStartTaskEnded = true;
                // Only once the monkey hangs on the liana is there anything to pull.
                if (_pull->IsLoaded())
                    BaseInput.IsLock = false;
            });
        });
    });
}

void ThrowMonkeyToBananas::InitializeStep()
{
    BaseInput.IsLock = true;
    MonkeyJumpingLiana* monkey = CurrentMonkey();
    // With its collider off, the monkey is no longer found by the hit under the finger, so touches
    // on the liana don't end in its `TapReaction`.
    monkey->Collider()->SetEnabled(false);
    monkey->Run(_jumpingStartPoint->Position(), _jumpingStartPoint->LocalScale(), [this, monkey] {
        monkey->JumpOnLiana(_liana->HoldPoint(), {}, [this, monkey] {
            // The run and the jump take time, and the game may have ended meanwhile; then nothing
            // is loaded and the input stays shut.
            if (HasEnded())
                return;
            monkey->SetParent(_liana->HoldPoint(), false);
            _liana->OnLoaded();
            _pull->Load(monkey->GetNode()->Position(), _startBananasPosition->Position(),
                        _endBananasPosition->Position(), monkey->GetNode());
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
    });
}

void ThrowMonkeyToBananas::OnFrame()
{
    BaseInput.Update();
    // Time towards a hint counts only while the player could act and doesn't.
    if (!BaseInput.IsLock && !_pull->IsPulling())
        TimeHelpInvoker.Update();
}

void ThrowMonkeyToBananas::OnFingerDown(const FingerHit& hit)
{
    // A second finger put down during a pull is ignored, not counted as a miss.
    if (BaseInput.IsLock || _pull->IsPulling())
        return;
    TimeHelpInvoker.Reset();
    // Once the pull has taken the touch, nothing else may react to it. A touch it refuses is a
    // miss, even when it lands on a monkey that answers with its reaction.
    if (_pull->Press(hit.Point()))
        return;
    if (Node* tapped = hit.Hit2D.GetNode()) {
        if (auto* monkey = tapped->Attached<MonkeyJumpingLiana>())
            monkey->TapReaction();
    }
    MisTap();
}

void ThrowMonkeyToBananas::OnDrag(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (!_pull->IsPulling())
        return;
    ResetHelpers();
    if (!_pull->Drag(hit.Point())) {
        ResetThrowing();
        return MisTap();
    }
    SetTensionProgress(_pull->Flight().Tension());
    DrawTrajectory();
}

void ThrowMonkeyToBananas::OnFingerUp(const FingerHit&)
{
    TimeHelpInvoker.Reset();
    ResetHelpers();
    // One step left means this is the last monkey. It flies to the bananas whether the pull was
    // good or bad, but an ignored or wrong-sided release still gives no throw.
    const bool isTheLast = GameSteps.size() == 1;
    const SlingshotPull::Release release = _pull->Lift();
    ResetThrowing();
    if (release == SlingshotPull::Release::Ignored)
        return;
    if (release == SlingshotPull::Release::WrongSide)
        return MisTap();
    // Thrown: nothing more to pull until the next monkey hangs on the liana.
    BaseInput.IsLock = true;
    // Held in a local, since the callbacks run later and must keep to the monkey that was thrown.
    MonkeyJumpingLiana* monkey = CurrentMonkey();
    const auto takeOff = [this] { _liana->ReturnToDefaultPosition(); };
    if (isTheLast) {
        JumpOffLiana(monkey, _bananasPosition->Position(), takeOff, [this, monkey] {
            // The last monkey at the bananas: confetti and the praise, and the game is over a moment after it has
            // run off with its banana.
            End({.LastPart = [this, monkey](float, Action over) {
                CheerLanding(monkey);
                monkey->HappyRunAway(RunAwayPoint(monkey), [this, over = std::move(over)] {
                    ResetHelpers();
                    After(EndAfterSeconds, over);
                });
            }});
        });
    } else if (release == SlingshotPull::Release::Good) {
        JumpOffLiana(monkey, GetJumpingOfPosition(), takeOff, [this, monkey] { GoodLanding(monkey); });
    } else {
        JumpOffLiana(
            monkey, GetJumpingOfPosition(),
            [this, takeOff] {
                PlayIncorrectSound();
                takeOff();
            },
            [this, monkey] { BadLanding(monkey); });
        MisTap();
    }
}

void ThrowMonkeyToBananas::ResetThrowing()
{
    SetTensionProgress(0);
    ClearTrajectory();
}

void ThrowMonkeyToBananas::SetTensionProgress(float progress)
{
    // Stored before the event is raised, so a listener that reads `TensionProgress` gets the new
    // value.
    _tensionProgress = progress;
    TensionProgressChanged.Raise(progress);
}

Vec3 ThrowMonkeyToBananas::GetJumpingOfPosition() const
{
    // The height is that of the bananas; the pull only chooses x between two limits. With
    // `_leftCamBound` at -12 and the liana at x 6, they are -12 + 3.5 = -8.5 and 6 - 1.5 = 4.5.
    const Vec2 landing = _pull->LandingPoint(_bananasPosition->Position().y, _leftCamBound + LandingFromLeft,
                                             _liana->GetNode()->Position().x - LandingFromLiana);
    return {landing, 0};
}

void ThrowMonkeyToBananas::JumpOffLiana(MonkeyJumpingLiana* monkey, Vec3 targetPosition, Action onJumpStart,
                                        Action onJumpComplete)
{
    // The monkey stays a child of the liana until the shot calls back, and so moves with it; only
    // then does it go to the container and jump.
    _liana->Shot([this, monkey, targetPosition, onJumpStart = std::move(onJumpStart),
                  onJumpComplete = std::move(onJumpComplete)] {
        BaseInput.IsLock = true;
        monkey->SetParent(_monkeysContainer, false);
        monkey->JumpFromLiana(targetPosition, onJumpStart, onJumpComplete);
    });
}

void ThrowMonkeyToBananas::GoodLanding(MonkeyJumpingLiana* monkey)
{
    monkey->HappyRunAway(RunAwayPoint(monkey), [this] { ToNextStep(); });
    PlayPraise();
    CheerLanding(monkey);
}

void ThrowMonkeyToBananas::CheerLanding(MonkeyJumpingLiana* monkey) const
{
    PlayShortParticlesAtPoint(monkey->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
}

Vec2 ThrowMonkeyToBananas::RunAwayPoint(const MonkeyJumpingLiana* monkey) const
{
    // Keeps the monkey's own height, so the run is level.
    return {_leftCamBound, monkey->GetNode()->Position().y};
}

void ThrowMonkeyToBananas::BadLanding(MonkeyJumpingLiana* monkey)
{
    monkey->SadRunAway(RunAwayPoint(monkey), [this] { ToNextStep(); });
}

void ThrowMonkeyToBananas::ToNextStep()
{
    // The run off can outlast the game, and steps must not advance after the end.
    if (HasEnded())
        return;
    ResetHelpers();
    AdvanceSteps();
}

void ThrowMonkeyToBananas::DrawTrajectory()
{
    _pull->Preview(_trajectoryRenderStep, _defaultTrajectoryTime, _trajectoryRenderer->Points);
    const Color color = Color(1, 1, 1, 1).WithAlpha(_pull->IsValid() ? 1 : FaintTrajectory);
    _trajectoryRenderer->StartColor = color;
    _trajectoryRenderer->EndColor = color;
}

void ThrowMonkeyToBananas::ClearTrajectory()
{
    _trajectoryRenderer->Points.clear();
}

void ThrowMonkeyToBananas::ResetHelpers()
{
    TimeHelpInvoker.Reset();
    // This comes with every move of a pull: the finger is sent away once, not again and again.
    if (std::exchange(_isFingerShown, false))
        HideFinger();
    TerminateTaskSound();
}

void ThrowMonkeyToBananas::PulseHelp()
{
    // Shut for the length of the pulse, so no pull starts while the liana is changing its scale.
    BaseInput.IsLock = true;
    PunchScale(_liana->GetNode(), Vec3(PulseValue), PulseSeconds, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        // The pulse gives back only what it took: the input stays shut while nothing hangs ready.
        if (!HasEnded() && _pull->IsLoaded())
            BaseInput.IsLock = false;
    });
}

void ThrowMonkeyToBananas::FingerHelp()
{
    const Vec2 hold = _liana->HoldPoint()->Position();
    // The finger shows the pull, which goes against the flight. With the hold point at (5, 2) and
    // a flight direction of (-1, 0), it is drawn to (8, 2).
    const Vec2 pulled = hold - FingerPullDistance * _pull->Flight().Direction();
    Finger* finger = HintFinger();
    // Set before the finger has arrived, so `ResetHelpers` can send it away on its way in too.
    _isFingerShown = true;
    finger->InitInPoint(hold).OnComplete([finger, pulled] {
        finger->TapAnimation();
        TweenMove(finger->GetNode(), pulled, FingerPullSeconds)
            .SetDelay(FingerLingerSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([finger] { finger->Hide(); });
    });
}

} // namespace content::monkey
