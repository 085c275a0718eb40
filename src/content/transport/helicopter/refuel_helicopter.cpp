/*
 * Runs a game in which helicopters land one after another and the child picks the hose that fits
 * the current step. A single helicopter object plays all of them, changing its skin between
 * visits. A round runs as a chain of coroutines: landing, the spoken task, a touch, the hose's
 * trip to the tank, filling and take-off, after which the step advances. Input is open only
 * between the end of the spoken task and a right choice, so rounds cannot overlap. The engine's
 * volume and pitch follow the flight through stored tweens, which are cancelled before the next
 * landing.
 */
#include "content/transport/helicopter/refuel_helicopter.h"

#include "engine/audio/audio_source.h"
#include "scenario/steps/awaited_step.h"

namespace content::helicopter {

REGISTER_TYPE(FuelHose);
REGISTER_TYPE(refuel::Helicopter);
REGISTER_TYPE(RefuelHelicopter);

namespace {

constexpr float Tilt = 15;
constexpr float TiltSeconds = 1.5f;
constexpr float ConnectSeconds = 0.5f;
constexpr float EndAfterTheLast = 2.5f;

} // namespace

void FuelHose::OnCreate()
{
    _animator = GetNode()->Attached<SkeletonRenderer>();
    if (!_animator)
        throw ContentError("a fuel hose is drawn by its rig");
    // Kept before any move changes it, so that ResetPosition can undo the scale used at the tank.
    _defaultScale = GetNode()->LocalScale();
    LookAtAnchor();
}

void FuelHose::LookAtAnchor() const
{
    const Vec2 gap = Vec2(_anchor->Position() - GetNode()->Position());
    // Radians to degrees: a gap of (1, 1) gives 45.
    GetNode()->SetAngle(std::atan2(gap.y, gap.x) * 57.29578f);
    // The hose is as long as it takes to reach back to where it joins its pump, hung up by it or stretched to a tank.
    const float scale = std::abs(GetNode()->WorldScale().x);
    // A hose scaled to nothing would divide by zero, so its tube is then left as it was.
    if (scale > 0) {
        // The gap is brought into the hose's own units, less the part before the tube, and counted
        // in tube lengths. With a gap of 6, a scale of 0.5, a TubeStart of 2 and a TubeLength of
        // 5, it is (12 - 2) / 5 = 2. The floor keeps a hose close to its anchor from shrinking
        // away or flipping.
        const float length = (glm::length(gap) / scale - TubeStart) / TubeLength;
        _animator->GetBone("tube").SetScale({std::max(length, ShortestTube), 1});
    }
}

// Scale and position change over the same time, and the hose is turned and stretched anew at each
// step so that it stays joined to its anchor. Without a scale the current one is kept; an empty
// callback is allowed.
void FuelHose::Move(Vec2 to, Action onArrived, std::optional<Vec3> scale, float seconds) const
{
    _animator->Play(AnimationHose::Idle, {.Loop = true});
    if (scale)
        TweenScale(GetNode(), *scale, seconds).SetEase(Ease::Linear);
    TweenMove(GetNode(), to, seconds)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { LookAtAnchor(); })
        .OnComplete([onArrived] {
            if (onArrived)
                onArrived();
        });
}

// The tween changes nothing and serves as a timer on the node. The refuelling animation loops
// until the next Move sets the idle one.
void FuelHose::Fuel(float seconds, Action onDone) const
{
    _animator->Play(AnimationHose::Refuel, {.Loop = true});
    TweenValue(
        GetNode(), [] { return 0.0f; }, [](float) {}, 1.0f, seconds)
        .OnComplete(std::move(onDone));
}

void FuelHose::Hide() const
{
    Move(_hidingPoint->Position(), {}, {}, MoveSeconds);
}

void FuelHose::ResetPosition() const
{
    Move(_defaultPoint->Position(), {}, _defaultScale, MoveSeconds);
}

void FuelHose::PunchScale(float value, float seconds)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    engine::PunchScale(GetNode(), Vec3(value), seconds, {.Vibrato = 4}).OnKill([this] { _isScaleLocked = false; });
}

// Shares its lock with PunchScale, so a shake asked for during a help pulse is dropped, and the
// two do not work on the scale together.
void FuelHose::ShakeScale(float seconds, float strength)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    engine::ShakeScale(GetNode(), Vec3(strength), seconds).OnKill([this] { _isScaleLocked = false; });
}

namespace refuel {

void Helicopter::OnCreate()
{
    _animator = GetNode()->Attached<SkeletonRenderer>();
    if (!_animator)
        throw ContentError("the helicopter is drawn by its rig");
    // Its last drawn colour starts as red, so the second helicopter is never red like the first.
    _randomizedSkins = foundation::RandomList<HelicopterSkin>(
        std::vector{HelicopterSkin::Blue, HelicopterSkin::Orange, HelicopterSkin::Red});
    // Hidden until the game starts and shows it.
    EnableGasTank(false);
}

void Helicopter::EnableGasTank(bool shown) const
{
    if (_gasTank)
        _gasTank->SetActive(shown);
}

void Helicopter::SetSkin(HelicopterSkin skin)
{
    _animator->SetSkin(NameOf(skin));
    // A skin set directly counts as used too, and so leaves the draw.
    _randomizedSkins.RemoveLeft(skin);
}

void Helicopter::SwitchSkinRandomly()
{
    SetSkin(_randomizedSkins.Get());
}

// The last flight left the helicopter tilted, perhaps with its turn still running, so tweens are
// ended before the angle is set to 0. _landingSpeed is a duration in seconds, which is why the
// sound's fade in Land can use it as one.
Routine Helicopter::LandHelicopter(Vec2 to)
{
    KillTweens(GetNode());
    GetNode()->SetAngle(0);
    IGameScenario* landing = Make<SkeletonMoveScenario>(
        SkeletonMoveScenarioData{.Target = _animator,
                                 .Point = Vec3(to, GetNode()->Position().z),
                                 .StartAnimation = AnimationHelicopter::Fly,
                                 .EndAnimation = NameOf(AnimationHelicopter::Idle_Rotate_Slow),
                                 .Duration = _landingSpeed,
                                 .WaitForEnd = true});
    co_await Perform(landing);
}

// The tilt is not awaited, so it goes on during the climb.
Routine Helicopter::FlyAway(Vec2 to)
{
    TweenRotate(GetNode(), Tilt, TiltSeconds).SetEase(Ease::Linear);
    IGameScenario* flight =
        WalkStep(_animator, to, AnimationHelicopter::Fly, NameOf(AnimationHelicopter::Idle_Rotate_Slow), _takeOffSpeed);
    co_await Perform(flight);
}

} // namespace refuel

void RefuelHelicopter::OnStartScenario()
{
    _helicopter->EnableGasTank(true);
    _helicopter->GetNode()->SetLocalScale(1.25f);
    ListenTo(&RefuelHelicopter::OnDown);
    InitializeStep();
}

float RefuelHelicopter::AboveEveryWindow() const
{
    // The helicopter comes down from above the tallest window (4:3, as high as three quarters of the view's width)
    // and goes back up the same way, so that it never waits in a window's margin, nor crosses a wide one's side. Its
    // picture reaches a little below its pivot only when it tilts for the flight. Each one sets out from higher
    // still, so that it comes down quickly through the tall window's margin into view. The camera stands at the game
    // by the time each one comes, also where the game is resumed.
    const Rect view = CommonData->Camera->ViewBounds();
    // Half of three quarters of the width: a view 16 wide gives 6 above its centre, so the
    // helicopter sets out from 10.5 and leaves to 8.
    return view.Center().y + view.Width() * 3 / 8;
}

// A step must be current here, as its task name is read at once. The first helicopter is red;
// later ones draw their skin.
void RefuelHelicopter::InitializeStep()
{
    CurrentTaskSound = ClipOf(Line(CurrentStep()->TaskName));
    AllowInput(false);
    if (!std::exchange(_isFirstHelicopterInitialized, true))
        _helicopter->SetSkin(HelicopterSkin::Red);
    else
        _helicopter->SwitchSkinRandomly();
    StartRoutine(Land());
}

// The stored tweens are ended before volume and pitch are set, or a fade left from the last
// take-off could overwrite them or stop the sound that Land is about to play. A game without an
// engine sound skips this.
void RefuelHelicopter::ResetEngine()
{
    AudioSource* engine = Data.HelicopterEngineSource;
    if (!engine)
        return;
    engine->Stop();
    _enginePitchTween.Kill();
    _engineVolumeTween.Kill();
    engine->SetVolume(_flyingEngineVolume);
    engine->SetPitch(_flyingEnginePitch);
}

Routine RefuelHelicopter::Land()
{
    ResetEngine();
    _helicopter->GetNode()->SetPosition({_startPoint->Position().x, AboveEveryWindow() + 4.5f});
    if (AudioSource* engine = Data.HelicopterEngineSource) {
        engine->Play();
        const float seconds = _helicopter->LandingSpeed();
        _engineVolumeTween = TweenVolume(engine, _flyingEngineVolume / 2, seconds).SetEase(Ease::Linear);
        _enginePitchTween = TweenValue(
                                engine, [engine] { return engine->Pitch(); },
                                [engine](float pitch) { engine->SetPitch(pitch); }, 0.75f, seconds)
                                .SetEase(Ease::Linear);
    }
    co_await _helicopter->LandHelicopter(_landPoint->Position());
    // Input opens when the task has been spoken, not on touchdown. The callback can come after the
    // game has ended, and must not open it then.
    PlayTaskSound(true, [this] {
        if (HasEnded())
            return;
        ResetHelpers();
        AllowInput(true);
    });
}

// An empty spot counts as a wrong tap, an object that is not a hose is ignored, and a wrong hose
// shakes. The right one locks input before Refuel starts, so a second touch cannot send another
// hose.
void RefuelHelicopter::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    if (!hit.Hit2D)
        return MisTap();
    TimeHelpInvoker.Reset();
    FuelHose* hose = hit.Hit2D.GetNode()->Attached<FuelHose>();
    if (!hose)
        return;
    if (hose != CurrentStep()->Hose) {
        hose->ShakeScale(1.5f, 0.1f);
        return MisTap();
    }
    ResetHelpers();
    AllowInput(false);
    TerminateTaskSound();
    PlayShortParticlesAtPoint(hit.Point());
    PlayActionSound(ActionSound::RightAction, true);
    StartRoutine(Refuel(hose));
}

// The chosen hose must be among the available ones, or nothing sets arrived and the wait does not
// end. The flags are taken by reference and live in this coroutine, which waits for each before
// going on.
Routine RefuelHelicopter::Refuel(FuelHose* hose)
{
    bool arrived = false;
    for (FuelHose* each : _availableHoses) {
        if (each == hose)
            each->Move(
                _helicopter->GasTank()->Position(), [&arrived] { arrived = true; }, Vec3(_fuelingHoseScale),
                FuelHose::MoveSeconds);
        else
            each->Hide();
    }
    co_await Until([&arrived] { return arrived; });
    _connectHoseAudioSource->Play();
    co_await Seconds(ConnectSeconds);
    _refuelAudioSource->Play();
    bool full = false;
    hose->Fuel(_refuelDuration, [&full] { full = true; });
    co_await Until([&full] { return full; });
    for (FuelHose* each : _availableHoses)
        each->ResetPosition();
    _refuelAudioSource->Stop();
    _connectHoseAudioSource->Play();
    // Awaited because the next step lands this same helicopter.
    co_await FlyAway();
    ToNextStep();
}

Routine RefuelHelicopter::FlyAway()
{
    if (AudioSource* engine = Data.HelicopterEngineSource) {
        _enginePitchTween = TweenValue(
                                engine, [engine] { return engine->Pitch(); },
                                [engine](float pitch) { engine->SetPitch(pitch); }, 1.0f, 1)
                                .SetEase(Ease::Linear);
        // Fades over the take-off's length and stops the sound only once it is silent. Both
        // handles are kept so that ResetEngine can cancel them.
        _engineVolumeTween =
            TweenVolume(engine, 0, _helicopter->TakeOffSpeed()).SetEase(Ease::Linear).OnComplete([engine] {
                engine->Stop();
            });
    }
    co_await _helicopter->FlyAway({_landPoint->Position().x, AboveEveryWindow() + 2});
}

void RefuelHelicopter::ToNextStep()
{
    // The callback closes the game when the steps have run out.
    AdvanceSteps([this] {
        AllowInput(false);
        StopListening();
        End({.Seconds = EndAfterTheLast});
    });
}

void RefuelHelicopter::PulseHelp()
{
    if (RefuelHelicopterGameStep* step = CurrentStep())
        step->Hose->PunchScale(0.3f, 0.4f);
}

void RefuelHelicopter::FingerHelp()
{
    RefuelHelicopterGameStep* step = CurrentStep();
    if (!step)
        return;
    // Shows the move the hose will make, from where it hangs to the tank, although a touch is
    // enough to send it.
    const Vec2 from = step->Hose->GetNode()->Position();
    HintFinger()->ShowDrag(from, Vec2(_helicopter->GasTank()->Position()) - from);
}

} // namespace content::helicopter
