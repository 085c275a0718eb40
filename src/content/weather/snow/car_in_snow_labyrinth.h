#pragma once

#include "content/weather/snow/audio_names.h"
#include "engine/render/particle_system.h"
#include "templates/labyrinth/labyrinth_game.h"

namespace content::snow {

/// The animations of the car seen from above.
ENUM(AnimationCarTop, Idle, Tap, Fara);

struct CarInSnowLabyrinthGameData {};

/// The child drives the car, seen from above, along the snowy roads to the house. The engine sounds higher the faster
/// it goes; driving fast past some trees shakes the snow off them, and at a dead end the car honks and flashes its
/// lights.
class CarInSnowLabyrinth : public templates::LabyrinthRunningMiniGame<CarInSnowLabyrinthGameData> {
public:
    /// A place where snow drops from the trees when the car comes by fast enough, and in this direction.
    class SnowFallPoint {
    public:
        bool IsPoint(const templates::RoutePoint* point, Direction movingDirection) const
        {
            return movingDirection == _necessaryDirection && point == _point;
        }
        /// Those that are not falling already begin, one after another in a random order.
        void PlaySnowFall();

    private:
        Direction _necessaryDirection = Direction::None;
        /// Seconds between the starts of its falls.
        float _playingDelta = 0;
        templates::RoutePoint* _point = nullptr;
        std::vector<ParticleSystem*> _snowParticles;

        RECORD_FIELDS(_necessaryDirection, _playingDelta, Required(_point), Required(_snowParticles))
    };

    void CheckFields() const override;

private:
    static constexpr float EngineFadeSeconds = 1;

    void OnStartScenario() override;
    void GameOver() override;
    /// The car drives off under the praise, its engine fading, and the game is over when it is gone.
    void OnFinishReached() override;
    void OnRoutePointReached(templates::RoutePoint* reachedPoint) override;
    void OnDeadlockReached() override;
    void OnTapOnRunner() override;
    void SetDirection(Direction direction) override;
    void OnFrame() override;

    Routine Introduce();
    void PlayCarAnimation(AnimationCarTop animation);

    Node* _runAwayPoint = nullptr;
    SkeletonRenderer* _carAnimator = nullptr;
    ParticleSystem* _snowParticle = nullptr;
    AudioSource* _engineSource = nullptr;
    AudioSource* _signalSource = nullptr;
    float _minEnginePitch = 0.8f;
    float _maxEnginePitch = 1.6f;
    float _engineVolume = 1;
    /// How far the car went in the last frame.
    float _currentSpeed = 0;
    float _pitchChangingSpeed = 1;
    /// A frame's way at full speed.
    float _maxSpeed = 0.12f;
    /// A frame's way from which the trees drop their snow.
    float _callSnowFallsSpeed = 0.08f;
    std::vector<SnowFallPoint> _snowFallPoints;

    FIELDS(LabyrinthRules, Required(_runAwayPoint), Required(_carAnimator), Required(_snowParticle),
           Required(_engineSource), Required(_signalSource), _minEnginePitch, _maxEnginePitch, _engineVolume,
           _pitchChangingSpeed, _maxSpeed, _callSnowFallsSpeed, _snowFallPoints)
};

} // namespace content::snow
