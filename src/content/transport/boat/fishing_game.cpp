/*
 * A timer that renews itself sends the fish out in turn: SpawnNextFish picks a side, PlanLeap
 * draws four points of a path, and SwimIn turns them into one tween sequence stored by the fish's
 * node. That sequence switches the fish's collider on for the leap alone, which is what limits
 * catching to the air. A tap on a fish stops its sequence, counts the catch and flies the fish off
 * the scene. The help methods merely raise flags, which later fish read as they set out or leap.
 */
#include "content/transport/boat/fishing_game.h"

#include "content/cast/fish.h"
#include "engine/collision/collider.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace content::boat::fishing {

REGISTER_TYPE(FishingGame);

namespace {

constexpr float DegreesPerRadian = 57.29578f;
constexpr float SmallFish = 0.5f;
constexpr float PulseDelay = 0.5f;
constexpr float PulseSeconds = 0.4f;
constexpr float PulseScale = 1.5f;
constexpr float CatchHeight = 0.8f;

void EnableCollider(const SkeletonRenderer* fish, bool enabled)
{
    if (auto* collider = fish->GetNode()->Attached<Collider2D>())
        collider->SetEnabled(enabled);
}

} // namespace

float FishingGame::HeadingOf(Vec2 path, float skeletonScaleX)
{
    // Taking the absolute x keeps the angle between -90 and 90, so a mirrored fish is not turned
    // upside down. A path of (3, 3) with scale -1 gives 45 degrees; (-3, 3) with scale 1 gives
    // -45.
    return std::atan2(path.y, std::abs(path.x)) * DegreesPerRadian * -skeletonScaleX;
}

void FishingGame::CheckFields() const
{
    MiniGame::CheckFields();
    if (_fishSpawnPoints.size() < 2 || _fishJumpZonePoints.size() < 2)
        throw ContentError("the fishing game needs two spawn points and the two ends of its jump zone");
    if (_countSounds.size() < MaxCatchCount)
        throw ContentError("the fishing game counts every catch up to ten aloud");
    // SwimIn divides the leap's length by its duration to get a speed, then divides the swimming
    // distances by that speed, so neither may be zero.
    if (_fishJumpDuration <= 0 || _jumpDistance <= 0 || _fishSpawnPeriod <= 0)
        throw ContentError("the fish need a time and a length to leap, and a time between them");
    // PlanLeap needs room for a whole leap between the two ends; in a shorter zone the last
    // possible start would fall outside it.
    const float zone = std::abs(_fishJumpZonePoints[1]->Position().x - _fishJumpZonePoints[0]->Position().x);
    if (zone < _jumpDistance)
        throw ContentError("the jump zone is shorter than a leap");
}

void FishingGame::OnInitialize()
{
    Moves.Needed = MaxCatchCount;
    // The first fish's scale serves as full size for all of them.
    _startFishScale = _fishes.front()->GetNode()->LocalScale();
    for (SkeletonRenderer* fish : _fishes)
        EnableCollider(fish, false);
}

void FishingGame::OnStartScenario()
{
    ListenTo(&FishingGame::OnFingerDown);
    AllowInput(true);
    SpawnNextFish();
}

FishingGame::Leap FishingGame::PlanLeap(int side) const
{
    const Vec2 up(0, 1);
    const auto raised = [this, up](const Node* point) {
        return Vec2(point->Position()) + up * Random::Range(-_fishSpawnYOffset, _fishSpawnYOffset);
    };
    const Vec2 near = _fishJumpZonePoints[side]->Position();
    const Vec2 far = _fishJumpZonePoints[1 - side]->Position();
    const float toward = far.x > near.x ? 1.f : -1.f;
    // The furthest start from which a leap still ends inside the zone. With ends at -4 and 4 and a
    // leap of 3, a fish from the left starts between -4 and 1, and one from the right between -1
    // and 4, which is why the bounds are put in order with min and max below.
    const float lastStart = far.x - toward * _jumpDistance;
    Leap leap;
    leap.Entry = raised(_fishSpawnPoints[side]);
    leap.Start = {Random::Range(std::min(near.x, lastStart), std::max(near.x, lastStart)), near.y};
    leap.End = leap.Start + Vec2(toward * _jumpDistance, 0);
    leap.Exit = raised(_fishSpawnPoints[1 - side]);
    return leap;
}

void FishingGame::KillSwim(SkeletonRenderer* fish)
{
    // The stored sequence has to go as well as the node's own tweens: its later calls would still
    // splash and switch the collider on for a fish that has been caught or sent out again.
    if (auto swim = _fishSwimProcess.find(fish->GetNode()); swim != _fishSwimProcess.end())
        swim->second.Kill();
    KillTweens(fish->GetNode());
}

void FishingGame::SpawnNextFish()
{
    // The side has to be 0 or 1, as it indexes the paired points and 1 - side picks the opposite
    // one.
    const int side = Random::Range(0, 2);
    SkeletonRenderer* fish = _fishes.at(static_cast<size_t>(_currentFishIndex));
    _currentFishIndex = (_currentFishIndex + 1) % static_cast<int>(_fishes.size());
    // A fish whose turn comes again while it still swims leaves its old way for the new one.
    KillSwim(fish);
    SwimIn(fish, PlanLeap(side));
    // With the default period of 4 the next fish comes after 3.6 to 4.4 s. Each call replaces the
    // pending timer, so killing this one handle ends the whole run of fish.
    _spawnFishesProcessor = After(_fishSpawnPeriod * Random::Range(0.9f, 1.1f), [this] { SpawnNextFish(); });
}

void FishingGame::SwimIn(SkeletonRenderer* fish, const Leap& leap)
{
    Node* node = fish->GetNode();
    const float facing = leap.End.x > leap.Start.x ? -1.f : 1.f;
    node->SetPosition(leap.Entry);
    fish->SetSkeletonScaleX(facing);
    // Both swims use the leap's horizontal speed, so the fish does not change pace at the surface:
    // 3 units in 3 s is 1 unit a second, and a swim of 5 units takes 5 s.
    const float speed = _jumpDistance / _fishJumpDuration;
    const float swimIn = glm::length(leap.Start - leap.Entry) / speed;
    const float swimOut = glm::length(leap.Exit - leap.End) / speed;
    node->SetAngle(HeadingOf(leap.Start - leap.Entry, facing));
    node->SetLocalScale(_startFishScale * SmallFish);
    fish->PlayLooped(NameOf(AnimationFish::Swin));
    fish->SetSortingOrder(_orderInTheWater);
    // A swim cut short in mid-leap leaves the collider on, so it is switched off again before the
    // new way begins.
    EnableCollider(fish, false);

    // Three legs follow one another: swimming in while growing from half to full size, the leap
    // with a turn towards the exit, and swimming out while shrinking. The finger flag is read at
    // take-off, so a fish already on its way can answer the hint.
    Sequence leapAlong =
        Sequence(this)
            .Append(TweenMove(node, leap.Start, swimIn).SetEase(Ease::Linear))
            .Join(TweenScale(node, _startFishScale, swimIn).SetEase(Ease::Linear))
            .AppendCall([this, fish, leap] {
                Splash(leap.Start);
                EnableCollider(fish, true);
                if (_needShowFinger && !_fingerShown)
                    FollowWithFinger(fish);
            })
            .Append(TweenJump(node, Vec3(leap.End, node->Position().z), _fishJumpDuration, {.Power = LeapHeight})
                        .SetEase(Ease::Linear))
            .Join(TweenRotate(node, HeadingOf(leap.Exit - leap.End, facing), _fishJumpDuration).SetEase(Ease::Linear));
    // Read while the sequence is built, so the pulse shows on fish sent out after the hint and not
    // on those already swimming. It starts 0.5 s into the leap and takes 0.4 s each way, ending at
    // full size after 1.3 s, well within the default leap of 3 s.
    if (_needScaleFish)
        leapAlong.Insert(swimIn + PulseDelay,
                         TweenScale(node, _startFishScale * PulseScale, PulseSeconds).SetLoops(2, Loop::Yoyo));
    leapAlong
        .AppendCall([this, fish, leap] {
            Splash(leap.End);
            EnableCollider(fish, false);
        })
        .Append(TweenMove(node, leap.Exit, swimOut).SetEase(Ease::Linear))
        .Join(TweenScale(node, _startFishScale * SmallFish, swimOut).SetEase(Ease::Linear));
    _fishSwimProcess[node] = leapAlong;
}

void FishingGame::FollowWithFinger(SkeletonRenderer* fish)
{
    Finger* finger = HintFinger();
    if (!finger)
        return;
    _fingerShown = true;
    Node* node = fish->GetNode();
    ShowFingerAtPoint(node->Position(), true);
    // The tween's value is ignored; it serves as a clock that moves the finger to the fish for as
    // long as the leap lasts.
    TweenValue(this, 0, 1, _fishJumpDuration,
               [finger, node](float) { finger->GetNode()->SetPosition(Vec2(node->Position())); })
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            // ResetHelpers may have cleared the flag in the meantime, and then the finger is no
            // longer this tween's to hide.
            if (!_fingerShown)
                return;
            _fingerShown = false;
            HideFinger();
        });
}

SkeletonRenderer* FishingGame::GetFreeParticle() const
{
    // An inactive node marks a free splash; Splash activates it and deactivates it again when the
    // animation is over.
    for (SkeletonRenderer* splash : _particles)
        if (!splash->GetNode()->IsActive())
            return splash;
    return nullptr;
}

void FishingGame::Splash(Vec2 at) const
{
    SkeletonRenderer* splash = GetFreeParticle();
    if (!splash)
        return;
    Node* node = splash->GetNode();
    node->SetPosition(at + Vec2(0, _particleSystemOffset));
    node->SetActive(true);
    splash->Play("Splash");
    After(splash->DurationOf("Splash"), [node] { node->SetActive(false); });
}

SkeletonRenderer* FishingGame::FishAt(const Node* node) const
{
    for (SkeletonRenderer* fish : _fishes)
        if (fish->GetNode() == node)
            return fish;
    return nullptr;
}

void FishingGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    if (IsInputLocked)
        return;
    SkeletonRenderer* fish = hit.Hit2D ? FishAt(hit.Hit2D.GetNode()) : nullptr;
    if (!fish)
        return MisTap();
    PlayShortParticlesAtPoint(hit.Point());
    PlayActionSound(ActionSound::RightAction);
    RightDecision(fish);
}

void FishingGame::ResetHelpers()
{
    _needScaleFish = false;
    _needShowFinger = false;
    _fingerShown = false;
    HintedGame::ResetHelpers();
    TerminateTaskSound();
}

void FishingGame::RightDecision(SkeletonRenderer* fish)
{
    ResetHelpers();
    AllowInput(false);
    KillSwim(fish);
    EnableCollider(fish, false);
    // Read before the catch is counted, so it serves as an index from zero: the first catch plays
    // sound 0, the tenth sound 9.
    const int catches = Moves.Done;
    PlayCustomSound(_countSounds.at(static_cast<size_t>(catches)));
    const bool isLast = Moves.Count();
    const Camera* camera = CommonData->Camera;
    // The fish flies to a point set by the camera's size; at a size of 5 it lies 4 units above the
    // camera's centre.
    const Vec2 top = Vec2(camera->GetNode()->Position()) + Vec2(0, CatchHeight * camera->Size());
    Node* node = fish->GetNode();
    Sequence(this)
        .Append(TweenMove(node, top, CatchFlightSeconds))
        .Join(TweenScale(node, 0, CatchFlightSeconds))
        .OnComplete([this, isLast] {
            // After the last catch input stays locked, as Win takes over.
            if (isLast)
                return Win();
            AllowInput(true);
        });
}

void FishingGame::Win()
{
    _spawnFishesProcessor.Kill();
    StopListening();
    CelebrateAndEnd(CheerSeconds);
}

void FishingGame::GameOver()
{
    // The game can also end without Win, so the timer and the listening are stopped here too.
    _spawnFishesProcessor.Kill();
    StopListening();
    HintedGame::GameOver();
}

} // namespace content::boat::fishing
