/*
 * Runs a queue of puddles, one at a time: Tumo walks to the start point with the camera following,
 * the jump line is shown for tracing, and he jumps. A trace followed to its end leads through
 * Jump, and an early lift of the finger through FollowLineStoppedHandler; both meet in Counted,
 * which moves on to the next puddle or to Win. The flag _isJumping lets only one of the two act on
 * a puddle. The queue holds pointers into _jumpSteps, so that vector must not grow or shrink while
 * the game runs.
 */
#include "content/weather/rain/jump_over_puddles.h"

#include "engine/core/time.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/skeleton_jump_scenario.h"

namespace content::rain {

using enum AudioNames;
using namespace scenario;

void JumpingPuddleFollowLineGame::OnFollowStopped(Vec3 touchPosition)
{
    // The help timers go back first, because a handler of the event may end the trace at once, as
    // FollowLineStoppedHandler does.
    TimeHelpInvoker.Reset();
    MisTapHelpInvoker.Reset();
    OnFollowLineStopped.Raise(touchPosition);
}

void JumpingPuddleFollowLineGame::PulseHelp()
{
    // A pulse asked for while one is running is dropped. Otherwise the punch below would be
    // measured from a scale that is already swollen. At a resting scale of 0.5 the punch is 0.2.
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* tumo = _tumo->GetNode();
    PunchScale(tumo, tumo->LocalScale() * 0.4f, 0.4f, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        _isScaleLocked = false;
    });
}

void JumpOverPuddles::OnInitialize()
{
    _stepSplashParticlePool = Make<foundation::PoolFactory>(_stepSplashParticlePrefab, 3, GetNode());
    InitializeSteps();
    _cameraTransform = CommonData->Camera->GetNode();
    // One move for each puddle, since a short jump counts as much as a full one.
    Moves.Needed = static_cast<int>(_jumpSteps.size());
}

void JumpOverPuddles::InitializeSteps()
{
    // Emptied first, so that a second call does not queue the puddles twice. The loop takes
    // references, because the queue must point at the stored steps and not at copies.
    GameSteps.clear();
    for (JumpStep& step : _jumpSteps) {
        GameSteps.push_back(&step);
        step.JumpTrajectory.Initialize();
    }
}

void JumpOverPuddles::OnStartScenario()
{
    // Both subscriptions made here are taken back in Win and in GameOver; a new one needs its
    // removal in both places.
    _tumo->GetTracks().EventFired.Add(this, &JumpOverPuddles::State_Event);
    _followLineGame->OnFollowLineStopped.Add(this, &JumpOverPuddles::FollowLineStoppedHandler);
    _tumo->SetSkeletonScale({-1, 1});
    _tumo->GetNode()->SetLocalScale(Vec3(0.5f));
    _tumo->GetNode()->SetPosition(Vec2(_startPoint->Position()));
    Moves.Hide();
    StartRoutine(Introduce());
}

Routine JumpOverPuddles::Introduce()
{
    co_await Seconds(1);
    // Say gives the length of the line, so this is the moment at which the line ends. The walk
    // below goes on while she speaks.
    const float saidAt = Time::Now() + Say(RAIN_MOM_35);
    co_await Walking(_tumo, CurrentStep()->StartPoint->Position(), AnimationTumo::Walk, NameOf(AnimationTumo::Idle), 3,
                     3);
    // What is left of the line after the walk: a line of 5 seconds and a walk of 3 leave 2 to
    // wait. A longer walk gives a negative number and no wait.
    const float left = saidAt - Time::Now();
    if (left > 0)
        co_await Seconds(left);
    Moves.Show();
    _backgroundParallax->SetEnabled(true);
    // Measured once, when Tumo has come to the first puddle, and used for all later camera moves.
    // With Tumo at x 10 and the camera at 12 the offset is -2, so a start point at 20 sends the
    // camera to 22.
    _cameraOffset = Vec2(_tumo->GetNode()->Position()) - Vec2(_cameraTransform->Position());
    CurrentTaskSound = ClipOf(RAIN_MOM_35);
    InitializeStep();
}

void JumpOverPuddles::OnFrame()
{
    ReadTouches();
}

void JumpOverPuddles::OnDisable()
{
    SteppedMiniGame::OnDisable();
    // Introduce switches the parallax on; this switches it off however the game is left.
    _backgroundParallax->SetEnabled(false);
}

void JumpOverPuddles::InitializeStep()
{
    JumpStep* step = CurrentStep();
    MoveToJumpPoint(step->StartPoint->Position(), [this, step] {
        step->JumpTrajectory.Show(0.1f);
        _waterStepsCount = 0;
        IGameScenario* trace = _followLineGame->Initialize(
            templates::FollowLineGameData(*CommonData, &step->JumpTrajectory), AudioList, ClipOf(RAIN_MOM_35));
        trace->StartScenario([this, step] {
            // A short jump may already have taken this puddle, and then the end of the trace must
            // not start a second jump or count it twice.
            if (_isJumping)
                return;
            _isJumping = true;
            PlayActionSound(ActionSound::RightAction, true);
            step->JumpTrajectory.Hide(true);
            Jump(step->JumpTrajectory.WayPoints(), [this] { Counted(); });
        });
    });
}

void JumpOverPuddles::MoveToJumpPoint(Vec2 target, Action done)
{
    Node* tumo = _tumo->GetNode();
    // Already there, as on the first puddle after Introduce: done runs at once, within this call.
    // Going on would give a walking speed of 0.
    if (Vec2(tumo->Position()) == target)
        return done();
    constexpr float seconds = 2;
    MoveCamera(target - _cameraOffset, seconds, Ease::Linear);
    // The speed comes from the distance, so that walk and camera arrive together: 6 units in 2
    // seconds make 3 a second.
    const float speed = glm::distance(Vec2(tumo->Position()), target) / seconds;
    // The lambda captures nothing and takes all it needs as parameters. Those are kept in the
    // coroutine's frame, while captures would be gone with the temporary lambda at the first wait.
    StartRoutine([](JumpOverPuddles* game, Vec2 to, float speed, Action done) -> Routine {
        co_await game->Walking(game->_tumo, to, AnimationTumo::Walk, NameOf(AnimationTumo::Idle), speed);
        done();
    }(this, target, speed, std::move(done)));
}

void JumpOverPuddles::Jump(const std::vector<Vec3>& path, Action done)
{
    _waterStepsCount = 0;
    float length = 0;
    // The path must have at least one point. It gives the jump only its duration and height, while
    // the landing place is the step's EndPoint. Points (0,0), (3,4), (6,0) make a length of 10 and
    // a height of 4, which at speed 5 is a jump of 2 seconds.
    float lowest = path.front().y, highest = path.front().y;
    for (size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(Vec2(path[i - 1]), Vec2(path[i]));
        lowest = std::min(lowest, path[i].y);
        highest = std::max(highest, path[i].y);
    }
    FreeSource()->PlayAlongside(ClipOf(START_JUMP));
    auto* jump =
        Make<SkeletonJumpScenario>(SkeletonJumpScenarioData{.SkeletonAnimation = _tumo,
                                                            .TargetTransform = _tumo->GetNode(),
                                                            .JumpTargetPosition = CurrentStep()->EndPoint->Position(),
                                                            .Duration = length / _movingSpeed,
                                                            .PrepareDuration = 0.3f,
                                                            .LandingDuration = 0.25f,
                                                            .NormalFlyDuration = 0.667f,
                                                            .JumpPower = highest - lowest,
                                                            .JumpAnimationName = AnimationTumo::Jump,
                                                            .WaitForEnd = true,
                                                            .TransitionAnimationName = AnimationTumo::Idle});
    jump->StartScenario(std::move(done));
    After(1, [this] { FreeSource()->PlayAlongside(ClipOf(END_JUMP)); });
}

void JumpOverPuddles::FollowLineStoppedHandler(Vec3 liftPoint)
{
    JumpStep* step = CurrentStep();
    // A lift less than one unit to the right of the start point is no attempt yet, and the trace
    // stays open. With the start at x 10, a lift at 10.8 is ignored and one at 11.5 makes him jump
    // short. The step is tested before it is read.
    if (_isJumping || !step || liftPoint.x < step->StartPoint->Position().x + 1)
        return;
    // Set before TerminateScenario, so that a completion raised by it would be ignored in
    // InitializeStep's callback.
    _isJumping = true;
    _waterStepsCount = 0;
    step->JumpTrajectory.Hide(true);
    _followLineGame->TerminateScenario();
    FreeSource()->PlayAlongside(ClipOf(START_JUMP));
    StartRoutine([](JumpOverPuddles* game, JumpStep* step) -> Routine {
        auto* jump =
            Make<SkeletonJumpScenario>(SkeletonJumpScenarioData{.SkeletonAnimation = game->_tumo,
                                                                .TargetTransform = game->_tumo->GetNode(),
                                                                .JumpTargetPosition = step->FailJumpPoint->Position(),
                                                                .Duration = 1,
                                                                .PrepareDuration = 0.3f,
                                                                .LandingDuration = 0.25f,
                                                                .NormalFlyDuration = 0.667f,
                                                                .JumpPower = 1,
                                                                .JumpAnimationName = AnimationTumo::Jump,
                                                                .WaitForEnd = true,
                                                                .TransitionAnimationName = AnimationTumo::Idle});
        // Timed to fall within the one-second jump. CurrentStep still gives this puddle, because
        // Counted drops it only after the jump and the laugh.
        game->After(0.55f, [game] {
            game->FreeSource()->PlayAlongside(game->ClipOf(JUMP_IN_PUDDLE));
            game->_splashParticle->GetNode()->SetPosition(Vec2(game->CurrentStep()->FailJumpPoint->Position()));
            game->_splashParticle->Play();
        });
        co_await Perform(jump);
        co_await game->Saying(game->_tumo, RAIN_KID_21, AnimationTumo::Idle_Laugh);
        game->Counted();
    }(this, step));
}

void JumpOverPuddles::Counted()
{
    // Cleared before the next puddle is set up: while it is set, neither a finished trace nor a
    // lift has any effect.
    _isJumping = false;
    Moves.Count();
    ToNextStep();
}

void JumpOverPuddles::ToNextStep()
{
    // The queue must not be empty here. Its running out ends the game, not the result of
    // Moves.Count.
    GameSteps.pop_front();
    if (!GameSteps.empty())
        return InitializeStep();
    Win();
}

void JumpOverPuddles::Win()
{
    _tumo->GetTracks().EventFired.RemoveAll(this);
    _followLineGame->OnFollowLineStopped.RemoveAll(this);
    End({.LastPart = [this](float praise, Action over) { StartRoutine(Closing(praise, std::move(over))); }});
}

Routine JumpOverPuddles::Closing(float praise, Action over)
{
    // The praise is given time to end before Tumo speaks. Calling over hands control back to End,
    // so it has to stay last.
    co_await Seconds(praise);
    co_await Saying(_tumo, RAIN_KID_37, AnimationTumo::Idle_Talk);
    co_await Saying(RAIN_MOM_38);
    over();
}

void JumpOverPuddles::GameOver()
{
    _tumo->GetTracks().EventFired.RemoveAll(this);
    _followLineGame->OnFollowLineStopped.RemoveAll(this);
    SteppedMiniGame::GameOver();
}

void JumpOverPuddles::State_Event(Playback&, const AnimationEvent& event)
{
    if (event.Name == "Foot_Step")
        PlayStepSplashParticle();
}

void JumpOverPuddles::PlayStepSplashParticle()
{
    // A few splashes as he sets off, and none after.
    constexpr int splashingSteps = 4;
    if (_waterStepsCount >= splashingSteps)
        return;
    // Counts footsteps, not splashes: with 2 splash points, 4 steps make up to 8 splashes. It goes
    // up before the pool is asked, so a step that finds no free particle is used up too. The count
    // starts again at each puddle and at each jump.
    ++_waterStepsCount;
    for (const Node* point : _stepSplashPoints) {
        auto* splash = dynamic_cast<toolkit::PoolableParticle*>(_stepSplashParticlePool->GetFreeObject());
        if (!splash)
            return;
        splash->GetNode()->SetPosition(Vec2(point->Position()));
        splash->Play(true);
    }
}

REGISTER_TYPE(JumpingPuddleFollowLineGame);
REGISTER_TYPE(JumpOverPuddles);

} // namespace content::rain
