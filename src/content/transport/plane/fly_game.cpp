/*
 * Runs a tap-to-fly game whose obstacles go round in a chain of callbacks. NextStep has MoveNext
 * draw a node from the pool, SpawnObject times its launch, and the mover carries it left until the
 * edge or a hit, when OnObstacleEnd returns the node and calls NextStep again. OnStartScenario
 * begins two such chains, which share one count of passes and one launch clock. OnFrame drives
 * input, scenery and plane until the end; then FlyOff's tween keeps the scenery moving, and
 * GameOver restores the sound source.
 */
#include "content/transport/plane/fly_game.h"

#include "scenario/companion/tap_reactions.h"

namespace content::plane {

REGISTER_TYPE(CollisionEvent);
REGISTER_TYPE(FlyGame);

void ObstaclesPool::Initialize()
{
    _allObjects = _obstacles;
    _notInUseObjects = _obstacles;
    for (Node* obstacle : _obstacles)
        obstacle->SetPosition(_holdPoint->Position());
}

Node* ObstaclesPool::GetFreeObject()
{
    if (_notInUseObjects.empty())
        return nullptr;
    Node* obstacle = _notInUseObjects.front();
    _notInUseObjects.erase(_notInUseObjects.begin());
    return obstacle;
}

void ObstaclesPool::ReturnObject(Node* obstacle)
{
    // A node listed twice could be drawn again while still in flight, so a second return just
    // moves it to the hold point.
    if (std::ranges::count(_notInUseObjects, obstacle) == 0)
        _notInUseObjects.push_back(obstacle);
    obstacle->SetPosition(_holdPoint->Position());
}

void ObstaclesPool::AddObject(Node* obstacle)
{
    _allObjects.push_back(obstacle);
    _notInUseObjects.push_back(obstacle);
    obstacle->SetPosition(_holdPoint->Position());
}

void ObstaclesPool::RemoveObject(Node* obstacle)
{
    std::erase(_allObjects, obstacle);
    std::erase(_notInUseObjects, obstacle);
}

void ObjectMover::BindObject(Node* object, float speed, std::function<void(Node*)> onEnd)
{
    if (!object || IsMoving(object))
        return;
    _movedObjects.push_back(object);
    _speeds[object] = speed;
    _endActions[object] = std::move(onEnd);
    object->SetPosition(Vec3(_moveBounds.Max.x, _moveBounds.Min.y, 0));
}

void ObjectMover::Update(float seconds)
{
    for (_index = 0; _index < _movedObjects.size(); ++_index) {
        Node* object = _movedObjects[_index];
        Vec3 place = object->Position();
        place.x -= _speeds[object] * seconds;
        object->SetPosition(place);
        if (place.x <= _moveBounds.Min.x)
            RemoveObject(object);
    }
}

void ObjectMover::RemoveObject(Node* object)
{
    const auto moved = std::ranges::find(_movedObjects, object);
    if (moved == _movedObjects.end())
        return;
    // The records go before the end action runs, because that action may bind the same node again:
    // OnObstacleEnd puts it back in the pool, and the next draw can pick it. Were it still listed,
    // BindObject would ignore it. A second removal finds nothing, so the action runs once for each
    // binding.
    _movedObjects.erase(moved);
    _speeds.erase(object);
    std::function<void(Node*)> onEnd = std::move(_endActions[object]);
    _endActions.erase(object);
    if (onEnd)
        onEnd(object);
}

void CollisionEvent::OnCreate()
{
    _collider = Attached<Collider3D>();
    _rigidbody = Attached<Body>();
    if (_collider)
        _collider->OnOverlapEntered.Add(this, &CollisionEvent::OnHit);
}

void CollisionEvent::SetCollisionEnabled(bool enabled)
{
    if (_collider)
        _collider->SetEnabled(enabled);
    if (!_rigidbody)
        return;
    if (enabled)
        _rigidbody->WakeUp();
    else
        _rigidbody->Sleep();
}

// With 2 channels, the samples 0 0 0 .5 .3 0 0 0 make 4 frames; `first` stops at 1 and `end` at 3,
// which keeps 0 .5 .3 0. Working in frames keeps the channels in step. A wholly silent clip leaves
// no samples, and a null clip gives null.
AudioClip* FlyGame::Cut(AudioClip* clip)
{
    if (!clip)
        return nullptr;
    const std::vector<float> samples = clip->Samples();
    const auto channels = static_cast<size_t>(std::max(clip->Channels(), 1));
    const size_t frames = samples.size() / channels;
    const auto isSilent = [&](size_t frame) {
        return std::all_of(samples.begin() + static_cast<ptrdiff_t>(frame * channels),
                           samples.begin() + static_cast<ptrdiff_t>((frame + 1) * channels),
                           [](float value) { return value == 0; });
    };
    size_t first = 0;
    while (first < frames && isSilent(first))
        ++first;
    size_t end = frames;
    while (end > first && isSilent(end - 1))
        --end;
    std::vector<float> kept(samples.begin() + static_cast<ptrdiff_t>(first * channels),
                            samples.begin() + static_cast<ptrdiff_t>(end * channels));
    return AudioClip::FromSamples("Cut", std::move(kept), clip->Channels(), clip->SampleRate());
}

void FlyGame::CheckFields() const
{
    if (_gameBounds.Width() <= 0 || _gameBounds.Height() <= 0)
        throw std::invalid_argument("the plane needs bounds to fly in");
    if (_obstacleCount < 1 || _delayForSpawnNext <= 0)
        throw std::invalid_argument("the flight needs at least one obstacle to pass, and a time between launches");
}

void FlyGame::OnInitialize()
{
    _obstaclesPool.Initialize();
    _parallax->Initialize();
    _plane = _planeCollisionEvent->GetNode();
    _planeCollisionEvent->OnPlaneCollision.Add(this, &FlyGame::OnPlaneCollision);
    Moves.Needed = _obstacleCount;
    Reset();
    // The mover copies the bounds, so it is made here, once they are known. OnFrame and the
    // launches use it unchecked.
    _objectMover.emplace(_gameBounds);
    BaseInput.SetCamera(CommonData->Camera);
    BaseInput.OnFingerDown.Add(this, &FlyGame::OnFingerDown);
    _lineHelper.Initialize();
    _lineHelper.Hide(false);
    _source = CommonData->Audio->ActionSoundsPlayer()->DefaultAudioSource();
}

void FlyGame::OnInitializeHelpers()
{
    // Each hit counts as a wrong tap; the idle clock never runs.
    NameHint("Incorrect", [this] { PlayIncorrectSound(); });
    NameHint("Line", [this] { _lineHelper.Show(LineShowSeconds); });
    NameHint("FingerLoop", [this] { ShowFingerAtPoint(_gameBounds.Center(), true); });
    MisTapHelpInvoker.OnReset.Add(this, [this] {
        _lineHelper.Hide(true);
        HideFinger();
    });
}

void FlyGame::OnStartScenario()
{
    _lastObstacleSpawnTime.reset();
    _parallax->SetCameraSettings(CommonData->Camera);
    _planeCollisionEvent->SetCollisionEnabled(true);
    NextStep();
    // The second chain: from here on two obstacles can be in play, each drawing its successor when
    // it ends.
    After(SecondSeriesSeconds, [this] { NextStep(); });
    // The clip loops, so silence at its ends would be heard as a gap on each round.
    _source->SetClip(Cut(ClipOf(AudioNames::PlaneFly)));
    _source->SetLooping(true);
    _source->Play();
}

void FlyGame::OnFrame()
{
    if (HasEnded())
        return;
    BaseInput.Update();
    const float seconds = Time::Delta();
    _objectMover->Update(seconds);
    _parallax->MoveParallax(Vec3(seconds, 0, 0));

    Vec3 place = _plane->Position();
    const float height = std::clamp(place.y + seconds * _flyForce, _gameBounds.Min.y, _gameBounds.Max.y);
    // The pitch follows the height really gained: a climb of 0.06 in one frame gives 1 + 4 * 0.06
    // = 1.24, while a plane held at the bounds gives 1.
    _source->SetPitch(1 + PitchPerUnit * (height - place.y));
    place.y = height;
    _plane->SetPosition(place);
    // The force eases towards the sinking one: from 3, a frame of 0.02 seconds gives 3 + (-2 - 3)
    // * 0.04 = 2.8. The clamp keeps a long frame from overshooting -2.
    _flyForce = std::lerp(_flyForce, _minFlyForce, std::clamp(_gravity * seconds, 0.0f, 1.0f));
}

void FlyGame::OnFingerDown(const FingerHit& hit)
{
    // Set, not added, so quick taps do not pile up.
    _flyForce = _maxFlyForce;
    if (Node* tapped = hit.Hit3D.GetNode())
        if (auto* clicked = tapped->Attached<scenario::IClickedObject>())
            clicked->OnClick(this);
}

bool FlyGame::MoveNext()
{
    // The passes that hit the plane are taken back.
    Moves.Done -= _wrongSteps;
    // A draw that follows a hit leaves the hints as they are, so that they can build up over
    // several hits.
    if (_wrongSteps == 0)
        RestartHints();
    _wrongSteps = 0;
    if (Moves.IsReached())
        return false;
    Moves.Show();
    _current = _obstaclesPool.GetFreeObject();
    return true;
}

void FlyGame::RestartHints()
{
    MisTapHelpInvoker.Reset();
}

void FlyGame::NextStep()
{
    if (HasEnded())
        return;
    if (MoveNext())
        return SpawnObject(_current);
    _planeCollisionEvent->SetCollisionEnabled(false);
    FlyOff();
    if (Moves.Counter)
        Moves.Counter->Hide();
}

void FlyGame::SpawnObject(Node* obstacle)
{
    if (!obstacle)
        return;
    // Every launch keeps its distance from the one before, whichever series it belongs to, a waiting one too.
    const float now = Time::Now();
    // If the last launch was at 10 and this one is asked for at 11, it goes at 14, after a wait of
    // 3 seconds. Another asked for at 12 gets 18, since the time is booked before the wait.
    const float launch = _lastObstacleSpawnTime ? std::max(now, *_lastObstacleSpawnTime + _delayForSpawnNext) : now;
    _lastObstacleSpawnTime = launch;
    const auto bind = [this, obstacle] {
        if (!HasEnded())
            _objectMover->BindObject(obstacle, ObstacleSpeed, [this](Node* ended) { OnObstacleEnd(ended); });
    };
    if (launch > now)
        After(launch - now, bind);
    else
        bind();
}

void FlyGame::OnObstacleEnd(Node* obstacle)
{
    if (_wrongSteps == 0) {
        if (Moves.Done == FirstPraise || Moves.Done == SecondPraise)
            PlayPraise();
        else
            PlayActionSound(ActionSound::RightAction, true);
    }
    // The counter shows the pass once the next obstacle is drawn, and a hit has been taken back.
    ++Moves.Done;
    _obstaclesPool.ReturnObject(obstacle);
    NextStep();
}

Node* FlyGame::ObstacleOf(const Collider* collider) const
{
    for (Node* node = collider ? collider->GetNode() : nullptr; node; node = node->Parent())
        if (_obstaclesPool.Holds(node))
            return node;
    return nullptr;
}

void FlyGame::OnPlaneCollision(Collider* other)
{
    Node* obstacle = ObstacleOf(other);
    // An obstacle that has burst but touches with another of its colliders is no longer moving, so
    // it is not counted twice.
    if (!obstacle || HasEnded() || !_objectMover->IsMoving(obstacle))
        return;
    _explosion->GetNode()->SetPosition(Vec3(Vec2(obstacle->Position()), _explosion->GetNode()->Position().z));
    _explosion->Play();
    // This must rise before RemoveObject, which runs OnObstacleEnd at once: with 3 passes done,
    // the hit makes 4 there, and MoveNext takes it back to 3. The burst is placed earlier still,
    // since RemoveObject sends the node to the hold point.
    ++_wrongSteps;
    _objectMover->RemoveObject(obstacle);
    MisTapHelpInvoker.MisTap();
}

void FlyGame::FlyOff()
{
    BaseInput.IsLock = true;
    // The land and the obstacles still go by under the plane until the game is over.
    TweenLocalMove(_plane, Vec2(_plane->LocalPosition()) + FlyOffBy, FlyOffSeconds)
        .SetEase(Ease::Linear)
        .OnUpdate([this] {
            // The tween lasts 3 seconds but the game ends after 2, so its updates have to stop by
            // themselves.
            if (IsOver())
                return;
            _objectMover->Update(Time::Delta());
            _parallax->MoveParallax(Vec3(Time::Delta(), 0, 0));
        });
    _engineVolume = _source->Volume();
    TweenVolume(_source, 0, SoundFadeSeconds);
    End({.Seconds = SoundFadeSeconds});
}

void FlyGame::GameOver()
{
    // The fade would go on writing the volume after it is restored, so it is ended first. There is
    // a volume to restore just when FlyOff has saved one.
    KillTweens(_source);
    _source->Stop();
    if (_engineVolume)
        _source->SetVolume(*std::exchange(_engineVolume, std::nullopt));
    MiniGame::GameOver();
}

} // namespace content::plane
