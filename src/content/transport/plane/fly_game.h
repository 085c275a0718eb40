#pragma once

#include "content/transport/plane/audio_names.h"
#include "engine/collision/collider.h"
#include "engine/render/particle_system.h"
#include "minigame/mini_game.h"
#include "templates/guide_line/line_helper.h"
#include "toolkit/parallax/parallax.h"

namespace content::plane {

using namespace minigame;

struct FlyGameData {};

/// The obstacles of the flight, and where they wait while not in use.
class ObstaclesPool {
public:
    void Initialize();
    /// Null when all are in use.
    Node* GetFreeObject();
    void ReturnObject(Node* obstacle);
    void AddObject(Node* obstacle);
    void RemoveObject(Node* obstacle);
    bool Holds(const Node* obstacle) const { return std::ranges::count(_allObjects, obstacle) > 0; }

private:
    std::vector<Node*> _obstacles;
    Node* _holdPoint = nullptr;
    std::vector<Node*> _allObjects;
    std::vector<Node*> _notInUseObjects;

    RECORD_FIELDS(Required(_obstacles), Required(_holdPoint))
};

/// Drives things from the right edge of its bounds, at the bottom, to the left edge, where it lets them go.
class ObjectMover {
public:
    explicit ObjectMover(Rect bounds) : _moveBounds(bounds) {}

    /// Ignores a missing thing, or one that moves already.
    void BindObject(Node* object, float speed, std::function<void(Node*)> onEnd);
    void Update(float seconds);
    /// Forgets the thing, then runs its end action.
    void RemoveObject(Node* object);
    bool IsMoving(const Node* object) const { return _speeds.contains(object); }

private:
    Rect _moveBounds;
    std::vector<Node*> _movedObjects;
    std::map<const Node*, std::function<void(Node*)>> _endActions;
    std::map<const Node*, float> _speeds;
    size_t _index = 0;
};

/// What the plane meets: it reports each new overlap of its collider, and takes none while switched off.
class CollisionEvent : public Component {
public:
    Event<Collider*> OnPlaneCollision;

    void SetCollisionEnabled(bool enabled);

private:
    void OnCreate() override;
    void OnHit(Collider* other) { OnPlaneCollision.Raise(other); }

    Collider* _collider = nullptr;
    Body* _rigidbody = nullptr;

    FIELDS(Component)
};

/// The plane flies to the right over a landscape that scrolls by, while mountains and trees come from the right. Every
/// tap lifts the plane, and between taps it sinks. Ten must be passed; one that hits the plane bursts and does not
/// count.
class FlyGame : public MiniGame<FlyGameData> {
public:
    /// Trims the silence, exactly zero, from both ends of a clip, a whole frame at a time.
    static AudioClip* Cut(AudioClip* clip);

    // The enumerator of obstacles: each draw takes back a pass that was hit.
    Node* Current() const { return _current; }
    bool MoveNext();
    void Reset() { Moves.Done = _wrongSteps = 0; }

    void CheckFields() const override;

private:
    static constexpr float ObstacleSpeed = 3;
    static constexpr float PitchPerUnit = 4;
    static constexpr float SecondSeriesSeconds = 4;
    static constexpr float LineShowSeconds = 0.1f;
    static constexpr Vec2 FlyOffBy{5, -4};
    static constexpr float FlyOffSeconds = 3;
    static constexpr float SoundFadeSeconds = 2;
    /// The praised passes, counted from 0.
    static constexpr int FirstPraise = 0;
    static constexpr int SecondPraise = 5;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;

    void OnPlaneCollision(Collider* other);
    void OnFingerDown(const FingerHit& hit);
    void NextStep();
    void SpawnObject(Node* obstacle);
    void OnObstacleEnd(Node* obstacle);
    /// After the last pass: the plane flies off while the engine's sound fades, and then the game is over.
    void FlyOff();
    /// The thing of the pool that this collider belongs to, or null.
    Node* ObstacleOf(const Collider* collider) const;
    void RestartHints();

    ObstaclesPool _obstaclesPool;
    Rect _gameBounds;
    toolkit::Parallax* _parallax = nullptr;
    CollisionEvent* _planeCollisionEvent = nullptr;
    ParticleSystem* _explosion = nullptr;
    templates::LineHelper _lineHelper;
    int _obstacleCount = 10;
    float _maxFlyForce = 3;
    float _minFlyForce = -2;
    float _gravity = 2;
    float _delayForSpawnNext = 4;

    AudioSource* _source = nullptr;
    std::optional<ObjectMover> _objectMover;
    int _wrongSteps = 0;
    float _flyForce = 0;
    /// When the last launch went, or is to go.
    std::optional<float> _lastObstacleSpawnTime;
    Node* _plane = nullptr;
    Node* _current = nullptr;
    /// The engine's volume before it fades at the end.
    std::optional<float> _engineVolume;

    FIELDS(MiniGame, _obstaclesPool, _gameBounds, Required(_parallax), Required(_planeCollisionEvent),
           Required(_explosion), _lineHelper, _obstacleCount, _maxFlyForce, _minFlyForce, _gravity, _delayForSpawnNext)
};

} // namespace content::plane
