/*
 * Runs a fishing game in turns, as a loop of states that each name their successor. A wanted
 * colour is drawn and shown in the bear's thought, the camera goes down, the factory fills the
 * water, and taps are judged until the score is reached. Then the factory empties the water and
 * the camera goes back up for the next turn. The states work through the engine, which holds the
 * wanted colour, the rules, the score and the voice, while events from the thought and the factory
 * tell them when to move on. The first turn waits for the introductory clip.
 */
#include "standalone_games/bear_fishing/bear_fishing.h"

#include "app/analytics/statistic.h"
#include "engine/collision/collision.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/skeleton_steps.h"
#include "scenario/steps/sound_steps.h"

namespace standalone_games::bear_fishing {
namespace {

using enum EnumWaterObjectType;

constexpr float SideTolerance = 0.1f;
constexpr float ReshuffleSeconds = 1;
/// A decoy swims this much slower than the others.
constexpr float DecoySlowness = 1.2f;
/// Heights are drawn this many times at most before the last is held inside the band.
constexpr int HeightDraws = 20;
constexpr float ParticleSeconds = 1;
constexpr float ReplacementDelay = 1;
constexpr float CameraSeconds = 1;
constexpr float CaughtScale = 0.3f;
constexpr float ShrinkSeconds = 0.4f;
constexpr float VanishSeconds = 0.1f;
/// Each tap on the open water slows them all by this factor.
constexpr float MissSlowing = 1.15f;
constexpr int NoClipsBeforeTryAgain = 4;
constexpr float DartReach = 2;
constexpr float DartDrift = 0.2f;

float ClampToBand(float y)
{
    return std::clamp(y, SwimBandBottom, SwimBandTop);
}

bool IsColourFish(EnumWaterObjectType type)
{
    // Relies on the order of the enum: the colours are numbered up to `Yellow`, so anything that
    // is not a colour has to come after it.
    return static_cast<int>(type) <= static_cast<int>(Yellow);
}

/// The wanted colour is never that of the turn before, nor something other than a fish.
class BearDecideState final : public StateCore {
public:
    explicit BearDecideState(BearHuntsEngine& engine) : StateCore(engine), _engine(engine)
    {
        // The thought sets the pace of this state: `OnTaskPlay` comes once all clouds are out and
        // names the colour, and `OnTimeEnd` follows `ThinkingSeconds` later.
        engine.Bubble().OnTimeEnd.Add(&engine,
                                      [this] { EndState(static_cast<int>(EnumBearState::CameraMovingState)); });
        engine.Bubble().OnTaskPlay.Add(&engine, [this] { _engine.PlayTask(); });
    }

    void StartState() override
    {
        const auto all = ValuesOf<EnumWaterObjectType>();
        EnumWaterObjectType type;
        // Draws again until the type fits. The thought still holds the colour of the last turn
        // here, so the comparison has to come before the new type is set.
        do {
            type = all[Random::Range(0, static_cast<int>(all.size()))];
        } while (!IsColourFish(type) || type == _engine.Bubble().CurrentFishType());
        _engine.Bubble().SetCurrentFishType(type);
        _engine.SetCurrentFishType(type);
    }

private:
    void EndState(int nextState) override
    {
        // This hides the clouds after a delay, so they are still there when the camera begins to
        // move.
        _engine.Bubble().SetShowFish(false);
        StateCore::EndState(nextState);
    }

    BearHuntsEngine& _engine;
};

class CameraMovingState final : public StateCore {
public:
    explicit CameraMovingState(BearHuntsEngine& engine) : StateCore(engine), _engine(engine) {}

    void StartState() override
    {
        // Read before `CameraPosition`, which flips the side. Leaving the upper place gives true
        // and leads to the reshuffle; leaving the lower one gives false and leads to the next
        // decision.
        const bool wasUp = _engine.CameraPoints().IsCameraUp();
        const Vec3 to = _engine.CameraPoints().CameraPosition();
        Node* camera = Camera::Main()->GetNode();
        // Takes x and y from the camera's point but keeps the camera's own depth.
        TweenMove(camera, Vec3(to.x, to.y, camera->Position().z), CameraSeconds)
            .SetEase(Ease::Linear)
            .SetTarget(&_engine)
            .OnComplete([this, wasUp] {
                EndState(static_cast<int>(wasUp ? EnumBearState::ReshuffleState : EnumBearState::BearDecideState));
            });
    }

private:
    BearHuntsEngine& _engine;
};

// Runs twice a turn: it fills the empty water before the catch, and clears it afterwards.
class ReshuffleState final : public StateCore {
public:
    explicit ReshuffleState(BearHuntsEngine& engine) : StateCore(engine), _engine(engine)
    {
        engine.Factory().OnFishFinished.Add(&engine, [this] {
            EndState(static_cast<int>(_isAnyFish ? EnumBearState::CameraMovingState : EnumBearState::CatchFishState));
        });
    }

    void StartState() override
    {
        // Remembered until the event comes, because the factory raises the same one for filling
        // and clearing, and its list of swimmers has changed by then.
        _isAnyFish = _engine.Factory().IsAnyFish();
        if (_isAnyFish)
            _engine.Factory().RemoveFishes();
        else
            _engine.Factory().CreateFishes(_engine.Rules(), _engine.CurrentFishType());
    }

private:
    BearHuntsEngine& _engine;
    bool _isAnyFish = false;
};

class CatchFishState final : public StateCore {
public:
    explicit CatchFishState(BearHuntsEngine& engine) : StateCore(engine), _engine(engine) {}

    void StartState() override
    {
        _playSoundIndex = 0;
        _engine.ResetScore();
        _engine.SetHoodActive(true);
        // Taps count from here until `EndState` removes the subscription, so none are judged while
        // the water fills or empties.
        _click = _engine.OnClick.Add(&_engine, [this](const minigame::FingerHit& press) { Judge(press); });
    }

private:
    void EndState(int nextState) override
    {
        _engine.SetHoodActive(false);
        _engine.OnClick.Remove(std::exchange(_click, Subscription::None));
        StateCore::EndState(nextState);
    }

    // Picks one swimmer from all that lies under the finger. A fish of the wanted colour wins and
    // ends the search; failing that, the first other swimmer found is judged; the open water
    // counts when there is no swimmer at all. With blue wanted, a tap on water, a red fish and a
    // blue fish takes the blue one. Without the blue fish it takes the red one, and with water
    // alone it slows the swimmers.
    void Judge(const minigame::FingerHit& press)
    {
        FishFactory& factory = _engine.Factory();
        FishImplementor* chosen = nullptr;
        FishImplementor* fallback = nullptr;
        bool isMiss = false;
        bool isFallbackSet = false;
        for (const Hit& hit : Collision::AllAt2D(press.Point())) {
            const std::string& tag = hit.GetNode()->Tag();
            if (tag == "Fish") {
                // Null for a fish that is on its way out, as the factory no longer lists it. Such
                // a fish is passed over.
                FishImplementor* fish = factory.GetImplementorByID(hit.GetNode());
                if (fish && fish->CurrentFishType() == _engine.CurrentFishType()) {
                    chosen = fish;
                    break;
                }
                if (!isFallbackSet) {
                    fallback = fish;
                    isFallbackSet = fish != nullptr;
                }
            } else if (tag == "Misshit") {
                isMiss = true;
            } else if (!isFallbackSet) {
                fallback = factory.GetImplementorByID(hit.GetNode());
                isFallbackSet = fallback != nullptr;
            }
        }
        if (!chosen)
            chosen = fallback;
        if (chosen)
            return JudgeSwimmer(*chosen);
        // Misses add up: from 1 the factor goes to 1.15 and then to 1.3225, until a tap on a
        // swimmer sets it back to 1.
        if (isMiss)
            factory.SetSpeed(factory.Speed() * MissSlowing);
    }

    // The right colour is caught. Anything else gets a spoken answer and reacts by its type: a
    // boot hunts, a jellyfish darts, a decoy swims on, and a fish of another colour leaves and is
    // replaced.
    void JudgeSwimmer(FishImplementor& swimmer)
    {
        FishFactory& factory = _engine.Factory();
        factory.SetSpeed(1);
        swimmer.Tap();
        if (swimmer.CurrentFishType() == _engine.CurrentFishType())
            return Catch(swimmer);

        // Four wrong taps are answered with no, and the fifth with a try-again phrase, after which
        // the count starts over. A tap counts even if the voice is busy and its clip is dropped,
        // and a catch in between does not reset the count.
        if (_playSoundIndex >= NoClipsBeforeTryAgain) {
            _engine.PlayIncorrect();
            _playSoundIndex = 0;
        } else {
            _engine.PlayNo();
            ++_playSoundIndex;
        }
        switch (swimmer.CurrentFishType()) {
        case Boot: return factory.BootHunt(&swimmer);
        case JellyFish: return Dart(swimmer);
        case Decoy: return;
        default: return factory.MoveOut(&swimmer);
        }
    }

    /// A jellyfish darts a little way off, and then goes back to its height.
    static void Dart(FishImplementor& jellyfish)
    {
        const Vec2 at = jellyfish.GetNode()->Position();
        // A dart that interrupts another keeps the first `LastY`, so the jellyfish returns to the
        // height it had before both.
        if (!jellyfish.HuntingFish)
            jellyfish.LastY = at.y;
        jellyfish.HuntingFish = true;
        const Vec2 u = Random::PointInDisc();
        const float d = Random::Range(0, 100) <= 50 ? -1.0f : 1.0f;
        // The drift is added after the sign. With u = (0.5, -0.5) and d = -1 the dart is (-0.8,
        // 1.2), so the jellyfish faces left and moves up.
        const Vec2 dart{DartReach * u.x * d + DartDrift, DartReach * u.y * d + DartDrift};
        jellyfish.Face(dart.x > 0);
        // Darts add up over many taps: the way stays inside the band, or the height could never be drawn again.
        jellyfish.SetMoveTo({at.x + dart.x, ClampToBand(at.y + dart.y)});
    }

    // The fish stays in the factory's list and swims on while it shrinks. When it next turns,
    // `Face` writes its full scale again, so a few fish of the wanted colour are enough for a
    // higher score.
    void Catch(FishImplementor& fish)
    {
        _engine.PlayCatch();
        Node* node = fish.GetNode();
        // The sign of the x scale is the way the fish faces. A fish at -1 shrinks to -0.3, not
        // 0.3, which would flip it over.
        const float sign = Sign(node->LocalScale().x);
        TweenScale(node, Vec3(CaughtScale * sign, CaughtScale, CaughtScale), ShrinkSeconds)
            .SetEase(Ease::Linear)
            .SetTarget(&_engine)
            .OnComplete([this, &fish, node] {
                TweenScale(node, Vec3(0), VanishSeconds).SetTarget(&_engine);
                _engine.Factory().ShowParticle(node->Position());
                // `EndState` turns the hood off. A second fish still shrinking when the last point
                // was scored must not score again or end the turn twice.
                if (!_engine.IsHoodActive())
                    return;
                _engine.IncrementScore();
                if (_engine.HoodScore() >= _engine.Rules().FinishScore) {
                    _engine.CompleteTurn();
                    EndState(static_cast<int>(EnumBearState::ReshuffleState));
                }
            });
    }

    BearHuntsEngine& _engine;
    int _playSoundIndex = 0;
    Subscription _click = Subscription::None;
};

} // namespace

REGISTER_TYPE(FishImplementor);
REGISTER_TYPE(FishFactory);
REGISTER_TYPE(BearImplementor);
REGISTER_TYPE(CameraImplementor);
REGISTER_TYPE(BearHuntsEngine);

// The swimmers.

void FishImplementor::SetMoveTo(Vec2 target)
{
    _moveTo = target;
    Move();
}

void FishImplementor::SetSpeed(float secondsPerUnit)
{
    _currentSpeed = secondsPerUnit;
    Move();
}

// Keeps the way of travel and the picture together. Hunts and darts call `Face` alone, so
// `_movingLeft` still tells which side comes next.
void FishImplementor::SetMovingLeft(bool movingLeft)
{
    _movingLeft = movingLeft;
    Face(!movingLeft);
}

// The picture faces left at +1 and is mirrored by a negative x. Writing all three axes also undoes
// the shrinking of a caught fish.
void FishImplementor::Face(bool right)
{
    GetNode()->SetLocalScale(Vec3(right ? -1.0f : 1.0f, 1, 1));
}

void FishImplementor::Tap()
{
    if (_skeleton)
        scenario::PlayAnimationOnce(_skeleton, _tapAnimName, _swimAnimName);
    else
        PunchScale(GetNode(), Vec3(0.2f), 0.4f);
}

// Starts afresh from where the swimmer is, so it may be called halfway through a move. The old
// tween goes first, or two would pull at the same node. A reshuffle takes one second whatever the
// distance; otherwise 10 units at 0.2 seconds per unit and a slowing of 1.15 take 2.3 seconds.
void FishImplementor::Move()
{
    _currentTween.Kill();
    Node* node = GetNode();
    const float seconds = IsReshuffle
                              ? ReshuffleSeconds
                              : glm::distance(Vec2(node->Position()), _moveTo) * _currentSpeed * SpeedCoeficient;
    _currentTween =
        TweenMove(node, Vec3(_moveTo, 0), seconds).SetEase(Ease::Linear).OnComplete([this] { OnMoveEnd(); });
}

// The first draw stays within about one unit of the present height. If it leaves the band, wider
// draws of about three units follow, and the clamp guarantees a height inside the band when they
// run out.
float FishImplementor::NextHeight() const
{
    const float y = GetNode()->Position().y;
    float height = y + static_cast<float>(Random::Range(-100, 100)) / 100;
    for (int draws = 0; (height < SwimBandBottom || height > SwimBandTop) && draws < HeightDraws; ++draws)
        height = y + static_cast<float>(Random::Range(-300, 300)) / 100;
    return ClampToBand(height);
}

void FishImplementor::OnMoveEnd()
{
    // Cleared before the next `Move`, which would otherwise take a fixed second again instead of
    // the swimmer's own pace.
    IsReshuffle = false;
    if (RemoveFish)
        return Destroy(GetNode());
    const float x = GetNode()->Position().x;
    // Turns at a side, but not where an entry or a dart ends inside the field. With sides at -8
    // and 8, a swimmer going right that stops at 7.95 turns, and its next target is at -8.
    if (std::abs(x - MovingSize.x) < SideTolerance || std::abs(x - MovingSize.y) < SideTolerance)
        SetMovingLeft(!_movingLeft);
    _moveTo = {_movingLeft ? MovingSize.x : MovingSize.y, NextHeight()};
    Move();
    // The flag is taken down as it is read, so a single leg leads back to `LastY`. The second
    // `Move` replaces the tween just started, and the picture is faced by the target because the
    // detour may have turned it.
    if (std::exchange(HuntingFish, false)) {
        _moveTo.y = LastY;
        Move();
        Face(_moveTo.x > GetNode()->Position().x);
    }
}

// The factory.

void FishFactory::OnCreate()
{
    // The order has to match the numbers of the enum, since `CreateFishes` uses the wanted type as
    // an index.
    _fishMapper = {_fishBluePrefab,   _fishGrayPrefab, _fishGreenPrefab,   _fishPinkPrefab,
                   _fishPurplePrefab, _fishRedPrefab,  _fishRegularPrefab, _fishYellowPrefab};
}

void FishFactory::CheckFields() const
{
    if (_gameFieldX.size() != 2 || _fishStartPoints.size() != 2)
        throw std::invalid_argument("the field has two sides and two gates");
    // Every thing of the biggest turn starts at a point of its own.
    if (_fishPoints.size() < 12)
        throw std::invalid_argument("the water needs at least twelve swim points");
    // A replacement takes the height of its point as `LastY` and later swims there without a
    // clamp, so the points themselves must lie inside the band.
    for (const Node* point : _fishPoints) {
        if (point->Position().y < SwimBandBottom || point->Position().y > SwimBandTop)
            throw std::invalid_argument("a swim point lies outside the band that things swim in");
    }
}

void FishFactory::SetSpeed(float value)
{
    // Each hit asks for a speed of 1. When nothing changes, the running moves are left alone.
    if (std::abs(value - _fishSpeed) <= 0.01f)
        return;
    for (FishImplementor* swimmer : _allWaterObjects) {
        swimmer->SpeedCoeficient = value;
        // A running tween keeps the duration it was given, so the new pace needs a new move.
        swimmer->Move();
    }
    _fishSpeed = value;
}

FishImplementor* FishFactory::Spawn(const FishImplementor* prefab)
{
    Log::Info("InstantiateObject {}", prefab->GetNode()->GetName());
    FishImplementor* made = Clone(prefab, _fishParents);
    Node* node = made->GetNode();
    node->SetLocalPosition(Vec3(0));
    node->SetLocalScale(Vec3(1));
    node->SetActive(true);
    // Has to be set before the caller gives a target, so that the way in takes the fixed second.
    made->IsReshuffle = true;
    made->MovingSize = {_gameFieldX[0]->Position().x, _gameFieldX[1]->Position().x};
    // Speed is in seconds per unit, so a greater value is slower: 0.2 becomes 0.24. The move that
    // this starts is replaced as soon as the caller sets a target.
    if (made->CurrentFishType() == Decoy)
        made->SetSpeed(made->Speed() * DecoySlowness);
    return made;
}

// Filling the water leaves out the wanted colour, so that the number drawn for it is exact. A
// replacement leaves out nothing and may be of the wanted colour. The loop needs a prefab of some
// other colour to end.
const FishImplementor* FishFactory::RandomColourFish(std::optional<EnumWaterObjectType> except) const
{
    const FishImplementor* drawn = nullptr;
    do {
        drawn = foundation::Feature::Random(_fishMapper);
    } while (except && drawn->CurrentFishType() == *except);
    return drawn;
}

void FishFactory::CreateFishes(const RuleStruct& rules, EnumWaterObjectType wanted)
{
    _allWaterObjects.clear();
    // One to three, as the upper bound is not drawn. They are part of `FishCount`: with 5 fish and
    // 2 wanted ones, 3 of other colours follow.
    const int wantedCount = Random::Range(1, 4);
    for (int i = 0; i < wantedCount; ++i)
        _allWaterObjects.push_back(Spawn(_fishMapper.at(static_cast<size_t>(wanted))));
    for (int i = wantedCount; i < rules.FishCount; ++i)
        _allWaterObjects.push_back(Spawn(RandomColourFish(wanted)));
    for (int i = 0; i < rules.BootCount; ++i)
        _allWaterObjects.push_back(Spawn(_bootPrefab));
    for (int i = 0; i < rules.JellyfishCount; ++i)
        _allWaterObjects.push_back(Spawn(foundation::Feature::Random(_jellyfishPrefab)));
    for (int i = 0; i < rules.DecoyCount; ++i)
        _allWaterObjects.push_back(Spawn(_decoyPrefab));
    // Points are handed out in list order, so without the shuffle each kind would gather at the
    // same points every turn.
    foundation::Feature::Shuffle(_allWaterObjects);

    for (size_t i = 0; i < _allWaterObjects.size(); ++i) {
        FishImplementor* swimmer = _allWaterObjects[i];
        const Vec2 point = _fishPoints[i % _fishPoints.size()]->Position();
        const bool fromLeft = Random::Range(1, 101) >= 51;
        // Comes in at the height of its own point, so the way in is level. Gate 0 is on the left,
        // and who enters there swims right.
        swimmer->GetNode()->SetPosition(Vec3(Gate(fromLeft ? 0 : 1).x, point.y, 0));
        swimmer->SetMovingLeft(!fromLeft);
        swimmer->SetMoveTo(point);
    }
    // The event follows a fixed delay and does not watch the moves themselves.
    Delay(this, FinishSeconds, [this] { OnFishFinished.Raise(); });
}

void FishFactory::RemoveFishes()
{
    for (FishImplementor* swimmer : _allWaterObjects) {
        swimmer->IsReshuffle = true;
        swimmer->RemoveFish = true;
        swimmer->SetMoveTo({Gate(swimmer->MovingLeft() ? 0 : 1).x, swimmer->GetNode()->Position().y});
    }
    // The swimmers are forgotten at once, while their nodes live on until each move ends and
    // `OnMoveEnd` destroys them.
    _allWaterObjects.clear();
    Delay(this, FinishSeconds, [this] { OnFishFinished.Raise(); });
}

void FishFactory::MoveOut(FishImplementor* fish)
{
    const auto found = std::ranges::find(_allWaterObjects, fish);
    // A fish already sent out is no longer listed, so a second call cannot order a second
    // replacement.
    if (found == _allWaterObjects.end())
        return;
    _allWaterObjects.erase(found);
    fish->IsReshuffle = true;
    fish->RemoveFish = true;
    // Goes by the picture rather than `_movingLeft`: a positive x scale faces left, to gate 0. The
    // replacement later starts from this same place.
    const Vec2 exit = Gate(fish->GetNode()->LocalScale().x > 0 ? 0 : 1);
    fish->SetMoveTo(exit);
    Delay(this, ReplacementDelay, [this, exit] { BringReplacement(exit); });
}

// An empty list also passes the test below, so a replacement that comes due after `RemoveFishes`
// is dropped.
void FishFactory::BringReplacement(Vec2 at)
{
    // The turn may have ended meanwhile.
    if (std::ranges::all_of(_allWaterObjects, [](const FishImplementor* swimmer) { return swimmer->RemoveFish; }))
        return;
    FishImplementor* fish = Spawn(RandomColourFish());
    fish->GetNode()->SetPosition(Vec3(at, 0));
    // At gate 0 the distance is 0, so the fish swims right; at the other gate it swims left.
    fish->SetMovingLeft(glm::distance(at, Gate(0)) > 0.001f);
    const Vec2 target = FreePoint();
    fish->SetMoveTo(target);
    // Uses the way back from a detour: once at its point, the fish crosses on at that height
    // instead of a drawn one.
    fish->HuntingFish = true;
    fish->LastY = target.y;
    _allWaterObjects.push_back(fish);
}

// Points are compared by height alone. One at height 1 is taken if a swimmer heads for 1.08,
// wherever that is across the field, and free if the nearest target is at 1.2.
Vec2 FishFactory::FreePoint() const
{
    for (const Node* point : _fishPoints) {
        const float y = point->Position().y;
        const auto isTaken = [y](const FishImplementor* swimmer) {
            return std::abs(swimmer->MoveTo().y - y) <= SideTolerance;
        };
        if (std::ranges::none_of(_allWaterObjects, isTaken))
            return point->Position();
    }
    return foundation::Feature::Random(_fishPoints)->Position();
}

void FishFactory::BootHunt(FishImplementor* boot)
{
    if (std::ranges::count(_allWaterObjects, boot) == 0)
        return;
    const Vec2 at = boot->GetNode()->Position();
    // A boot tapped again during a hunt keeps the height from before the first one.
    if (!boot->HuntingFish)
        boot->LastY = at.y;
    boot->HuntingFish = true;
    FishImplementor* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (FishImplementor* other : _allWaterObjects) {
        const float distance = glm::distance(at, Vec2(other->GetNode()->Position()));
        if (other != boot && distance < nearestDistance) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return;
    // The boot aims at where its prey is now and does not follow it as it swims on.
    const Vec2 prey = nearest->GetNode()->Position();
    boot->Face(prey.x > at.x);
    boot->SetMoveTo(prey);
}

void FishFactory::ShowParticle(Vec2 position)
{
    Node* sparks = Clone(_particlePrefab, _fishParents);
    sparks->SetLocalScale(Vec3(1));
    sparks->SetPosition(Vec3(position, 0));
    sparks->SetActive(true);
    if (auto* particles = sparks->Attached<ParticleSystem>())
        particles->Play();
    Destroy(sparks, ParticleSeconds);
}

FishImplementor* FishFactory::GetImplementorByID(const Node* node) const
{
    const auto found =
        std::ranges::find_if(_allWaterObjects, [node](const auto* swimmer) { return swimmer->GetNode() == node; });
    return found != _allWaterObjects.end() ? *found : nullptr;
}

// The bear's thought, and the camera.

void BearImplementor::CheckFields() const
{
    // The number of a type is the index of its picture, so the list has to reach as far as
    // `Yellow`.
    if (_allFishes.size() < static_cast<size_t>(EnumWaterObjectType::Yellow) + 1)
        throw std::invalid_argument("the bear's thought has a picture of every colour of fish");
}

void BearImplementor::SetCurrentFishType(EnumWaterObjectType type)
{
    for (Node* picture : _allFishes)
        picture->SetActive(false);
    _allFishes.at(static_cast<size_t>(type))->SetActive(true);
    _fishType = type;
    SetShowFish(true);
}

void BearImplementor::SetShowFish(bool show)
{
    if (show)
        return ShowClouds();
    Delay(this, ThinkingSeconds, [this] {
        for (Node* cloud : _clouds)
            cloud->SetActive(false);
    });
}

// Brings out one cloud per call, from the last in the list to the first, and the end of each tween
// calls it again. With three clouds, the fourth call finds none hidden, has the task spoken and
// starts the thinking time.
void BearImplementor::ShowClouds()
{
    for (auto cloud = _clouds.rbegin(); cloud != _clouds.rend(); ++cloud) {
        if ((*cloud)->IsActive())
            continue;
        (*cloud)->SetActive(true);
        (*cloud)->SetLocalScale(Vec3(0));
        TweenScale(*cloud, 1.0f, CloudSeconds).SetEase(Ease::Linear).OnComplete([this] { ShowClouds(); });
        return;
    }
    OnTaskPlay.Raise();
    Delay(this, ThinkingSeconds, [this] { OnTimeEnd.Raise(); });
}

void CameraImplementor::CheckFields() const
{
    if (_cameraPoints.size() != 2)
        throw std::invalid_argument("the camera has a place above the water and one under it");
}

// Gives the second point while the camera is up and the first while it is down. It must be called
// once per trip, as each call flips the side.
Vec3 CameraImplementor::CameraPosition()
{
    const Vec3 to = _cameraPoints[_isCameraUp ? 1 : 0]->Position();
    _isCameraUp = !_isCameraUp;
    return to;
}

// The engine.

void BearHuntsEngine::CheckFields() const
{
    // The last clip is the one that says no and those before it are the try-again phrases, so at
    // least one of each is needed.
    if (_wrongClip.size() < 2)
        throw std::invalid_argument("the game needs a try-again phrase and the clip that says no");
    if (_fishNameClip.size() != 8)
        throw std::invalid_argument("the game names eight colours of fish");
}

void BearHuntsEngine::OnInitializeGame(bool forceStart)
{
    // Each group holds the alternatives for one turn. `StartNextState` draws one of them and moves
    // on to the next group.
    _allRules = {{
        {{3, 3, 0, 0, 6, 5.0f}},
        {{4, 2, 0, 0, 8, 5.0f}, {4, 0, 1, 0, 8, 4.7f}},
        {{5, 4, 0, 0, 10, 4.7f}, {5, 3, 2, 0, 10, 4.5f}, {5, 4, 0, 1, 10, 4.5f}},
        {{6, 3, 1, 0, 12, 4.5f}, {6, 5, 0, 1, 12, 4.3f}, {6, 2, 2, 2, 12, 4.3f}, {6, 1, 0, 5, 14, 4.0f}},
    }};
    _uiFishMapper = {{Blue, "Blue"}, {Yellow, "Yellow"}, {Gray, "Gray"}, {Green, "Green"},
                     {Pink, "Pink"}, {Purple, "Purple"}, {Red, "Red"},   {Regular, "Gold"}};
    // The clips have an order of their own, which differs from that of the prefabs, so the type
    // cannot serve as the index here.
    _soundFishMapper = {{Blue, 0}, {Yellow, 1}, {Gray, 2}, {Green, 3}, {Pink, 4}, {Purple, 5}, {Red, 6}, {Regular, 7}};
    _stateMapper.clear();
    _stateMapper.emplace(EnumBearState::BearDecideState, std::make_unique<BearDecideState>(*this));
    _stateMapper.emplace(EnumBearState::CameraMovingState, std::make_unique<CameraMovingState>(*this));
    _stateMapper.emplace(EnumBearState::ReshuffleState, std::make_unique<ReshuffleState>(*this));
    _stateMapper.emplace(EnumBearState::CatchFishState, std::make_unique<CatchFishState>(*this));
}

void BearHuntsEngine::OnFirstFrame()
{
    BaseInput.SetCamera(Camera::Main());
    app::Statistic::Send("fishing_started");
    _time = Time::Now();
    _gameUI->SetActive(false);
    auto* task = Make<scenario::PlaySoundScenario>(scenario::PlaySoundScenarioData{
        .Clip = _taskClip, .Source = _momAudioSource, .ParentComponent = this, .WaitForEnd = true});
    // The first decision waits until the source is silent, so the introduction and the name of the
    // colour do not overlap.
    task->StartScenario([this] { StartNextState(static_cast<int>(EnumBearState::BearDecideState)); });
}

void BearHuntsEngine::OnFrame()
{
    MinigameController::OnFrame();
    BaseInput.Update();
    // The input is updated even while it is locked; the lock holds back the click alone.
    if (!BaseInput.IsLock && BaseInput.WasPressed())
        OnClick.Raise(BaseInput.LastHit());
}

void BearHuntsEngine::OnGameEnded(int timesPlayed)
{
    // On leaving or on a restart, while the scene still stands.
    app::Statistic::Send("fishing_played",
                         Json::Object().Set("times", std::to_string(_gameStep)).Set("time spent", Time::Now() - _time));
}

void BearHuntsEngine::StartNextState(int nextState)
{
    // Checked first, because `at` below would throw on a number without a state.
    if (std::ranges::count(ValuesOf<EnumBearState>(), static_cast<EnumBearState>(nextState)) == 0) {
        Log::Error("Wrong state Id");
        return;
    }
    const auto state = static_cast<EnumBearState>(nextState);
    // A decision opens a turn, so the rules change here and hold until the water is empty again.
    // The groups go 0, 1, 2, 3 and then back to 0.
    if (state == EnumBearState::BearDecideState) {
        _rules = foundation::Feature::Random(_allRules[static_cast<size_t>(_currentGameIndex)]);
        _currentGameIndex = (_currentGameIndex + 1) % static_cast<int>(_allRules.size());
    }
    _stateMapper.at(state)->StartState();
}

void BearHuntsEngine::SetHoodScore(int value)
{
    _score = value;
    _gameScore->SetText(fmt::format("{}/{}", value, _rules.FinishScore));
}

void BearHuntsEngine::SetHoodActive(bool active)
{
    _gameUI->SetActive(active);
    if (_fishGraphic)
        ChangeSkin(_currentFishType);
    else
        Log::Error("_fishGraphic = null");
}

bool BearHuntsEngine::ChangeSkin(EnumWaterObjectType type) const
{
    const auto skin = _uiFishMapper.find(type);
    // Without an entry the graphic keeps the skin it had.
    if (skin == _uiFishMapper.end()) {
        Log::Error("_uiFishMapper has no key {}", NameOf(_currentFishType));
        return false;
    }
    _fishGraphic->SetSkin(skin->second);
    return true;
}

void BearHuntsEngine::IncrementScore()
{
    SetHoodScore(_score + 1);
    IncreaseStars();
}

void BearHuntsEngine::CompleteTurn()
{
    PlayCorrect();
    // Counts finished turns, which is what the statistics report as the times played.
    ++_gameStep;
    OnLevelCompleted();
}

// Does not ask whether the voice is busy, as the player must hear which colour is wanted. The
// phrases below are dropped in that case, not played later.
void BearHuntsEngine::PlayTask()
{
    _momAudioSource->SetLooping(false);
    _momAudioSource->PlayClip(_fishNameClip.at(static_cast<size_t>(_soundFishMapper.at(_currentFishType))));
}

void BearHuntsEngine::PlayCorrect()
{
    if (!IsVoiceBusy())
        _momAudioSource->PlayClip(foundation::Feature::Random(_correctClip));
}

void BearHuntsEngine::PlayIncorrect()
{
    // Leaves out the last clip: of four clips it draws index 0, 1 or 2, and index 3 belongs to
    // `PlayNo`.
    if (!IsVoiceBusy())
        _momAudioSource->PlayClip(_wrongClip.at(static_cast<size_t>(Random::Range(0, int(_wrongClip.size()) - 1))));
}

void BearHuntsEngine::PlayNo()
{
    if (!IsVoiceBusy())
        _momAudioSource->PlayClip(_wrongClip.back());
}

} // namespace standalone_games::bear_fishing
