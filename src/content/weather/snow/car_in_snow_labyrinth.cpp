/*
 * Adds a car's sounds, animations and snowfalls to the labyrinth rules, which move the runner.
 * OnStartScenario starts the engine and locks the input until Introduce has spoken. From then on
 * OnFrame measures how far the car moved, and that one value sets the engine's pitch and decides
 * whether a route point sets off a snowfall. Reaching the finish locks the input again and drives
 * the car away as the engine fades.
 */
#include "content/weather/snow/car_in_snow_labyrinth.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::snow {

using enum AudioNames;

void CarInSnowLabyrinth::SnowFallPoint::PlaySnowFall()
{
    foundation::Feature::Shuffle(_snowParticles);
    float delay = 0;
    for (ParticleSystem* fall : _snowParticles) {
        // A fall still playing is skipped and adds no delay. With a delta of 0.2, three idle ones
        // start at 0, 0.2 and 0.4 seconds.
        if (fall->IsPlaying())
            continue;
        fall->Delay = delay;
        fall->Play();
        delay += _playingDelta;
    }
}

void CarInSnowLabyrinth::CheckFields() const
{
    LabyrinthRules::CheckFields();
    // OnFrame divides by this value.
    if (_maxSpeed <= 0)
        throw std::invalid_argument("the engine needs a full speed above 0 to follow it");
}

void CarInSnowLabyrinth::OnStartScenario()
{
    // Silenced before it plays, so that the fade in starts from nothing.
    _engineSource->SetVolume(0);
    _engineSource->Play();
    TweenVolume(_engineSource, _engineVolume, EngineFadeSeconds);
    _snowParticle->Play();
    BaseInput.IsLock = true;
    scenario::LoopAnimation(_carAnimator, AnimationCarTop::Idle);
    LabyrinthRules::OnStartScenario();
    StartRoutine(Introduce());
}

Routine CarInSnowLabyrinth::Introduce()
{
    co_await Seconds(1);
    co_await Saying(SNOW_MOM_25);
    _snowParticle->Stop();
    co_await Saying(SNOW_MOM_26);
    BaseInput.IsLock = false;
}

void CarInSnowLabyrinth::SetDirection(Direction direction)
{
    // The angles suit a picture that faces right at 0. Any other direction keeps the last angle,
    // so the car does not turn when it stops.
    LabyrinthRules::SetDirection(direction);
    switch (direction) {
    case Direction::Left: Runner->GetNode()->SetLocalAngle(180); break;
    case Direction::Right: Runner->GetNode()->SetLocalAngle(0); break;
    case Direction::Up: Runner->GetNode()->SetLocalAngle(90); break;
    case Direction::Down: Runner->GetNode()->SetLocalAngle(-90); break;
    default: break;
    }
}

void CarInSnowLabyrinth::OnFrame()
{
    const Vec2 before = Runner->WorldPosition();
    LabyrinthRules::OnFrame();
    // This is the distance covered in one frame, not in a second, so _maxSpeed and
    // _callSnowFallsSpeed are measured per frame too.
    _currentSpeed = glm::distance(before, Runner->WorldPosition());
    const float share = std::clamp(_currentSpeed / _maxSpeed, 0.0f, 1.0f);
    const float target =
        std::clamp(_minEnginePitch + (_maxEnginePitch - _minEnginePitch) * share, _minEnginePitch, _maxEnginePitch);
    // The pitch closes part of the gap in each frame: a changing speed of 5 and a frame of 0.02
    // seconds give a tenth. The limit of 1 keeps a long frame from overshooting the target.
    const float step = std::clamp(_pitchChangingSpeed * Time::Delta(), 0.0f, 1.0f);
    _engineSource->SetPitch(_engineSource->Pitch() + (target - _engineSource->Pitch()) * step);
}

void CarInSnowLabyrinth::OnRoutePointReached(templates::RoutePoint* reachedPoint)
{
    // The arrival is found inside the frame's move, so the speed is still that of the frame before.
    if (_currentSpeed < _callSnowFallsSpeed)
        return;
    const auto fall = std::ranges::find_if(_snowFallPoints, [this, reachedPoint](const SnowFallPoint& point) {
        // The direction has to match as well, so passing the same point another way drops no snow.
        return point.IsPoint(reachedPoint, MovementDirection);
    });
    if (fall != _snowFallPoints.end())
        fall->PlaySnowFall();
}

void CarInSnowLabyrinth::PlayCarAnimation(AnimationCarTop animation)
{
    scenario::PlayAnimationOnce(_carAnimator, animation, NameOf(AnimationCarTop::Idle));
}

void CarInSnowLabyrinth::OnDeadlockReached()
{
    // A deadlock met while the voice is speaking is ignored, so the horn and the line do not pile
    // up.
    if (VoiceSource()->IsPlaying())
        return;
    _signalSource->PlayClip(ClipOf(CAR_SIGNAL));
    Say(SNOW_MOM_27);
    PlayCarAnimation(AnimationCarTop::Fara);
}

void CarInSnowLabyrinth::OnTapOnRunner()
{
    MisTap();
    // The mistake is already counted, but the horn and the animation do not restart while the tap
    // animation plays.
    if (_carAnimator->CurrentAnimation() == NameOf(AnimationCarTop::Tap))
        return;
    _signalSource->PlayClip(ClipOf(CAR_SIGNAL));
    PlayCarAnimation(AnimationCarTop::Tap);
}

void CarInSnowLabyrinth::GameOver()
{
    _engineSource->Stop();
    LabyrinthRules::GameOver();
}

void CarInSnowLabyrinth::OnFinishReached()
{
    // Its frames run on, for the engine's pitch follows the car as it goes.
    BaseInput.IsLock = true;
    IsDrag = false;
    End({.RunsOn = true, .LastPart = [this](float, Action over) {
             Node* car = Runner->GetNode();
             // The drive keeps the usual speed: 12 units at speed 4 take 3 seconds. The engine
             // fades over the same time, so it falls silent as the car arrives, and only then is
             // the end reported.
             const float seconds =
                 glm::distance(Runner->WorldPosition(), Vec2(_runAwayPoint->Position())) / MovingSpeed;
             Sequence(this)
                 .Append(TweenMove(car, Vec2(_runAwayPoint->Position()), seconds))
                 .Join(TweenVolume(_engineSource, 0, seconds))
                 .AppendCall(std::move(over));
         }});
}

REGISTER_TYPE(CarInSnowLabyrinth);

} // namespace content::snow
