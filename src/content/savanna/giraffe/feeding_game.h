/*
 * Drops leaves from a pool at random spawn points and lets the child walk Tumo under them until
 * there is a caught leaf for each counting clip. The spawner owns the pool, the fall speed and the
 * choice of the next point; the game learns of leaves spawned, lost and returned through three
 * callbacks and keeps its own list of those in the air. On each frame it spawns when due, then
 * checks that list against the basket. The pool must be filled and the spawn settings made before
 * the first leaf falls, and both the game and the spawner identify Tumo's place by the point's
 * Index.
 */
#pragma once

#include "content/savanna/giraffe/audio_names.h"
#include "engine/scene/scene.h"
#include "foundation/dev_log.h"
#include "foundation/feature.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/animation_tumo.h"
#include "scenario/companion/tap_reactions.h"

namespace content::giraffe {

using namespace minigame;

/// A place a leaf falls from. Its index, not its place in the list, says which one it is.
struct SpawnPoint {
    int Index = 0;
    Node* Transform = nullptr;
    // State of the running game and not a configured field: BlockSpawnPoint sets and clears it.
    bool IsBlocked = false;

    RECORD_FIELDS(Index, Required(Transform))
};

/// A leaf that falls, spinning, from the top of the view.
class Leaf : public Component {
public:
    void Move(Vec2 from, Vec2 to, float seconds, float degreesPerUpdate, Action onBottom)
    {
        Node* node = GetNode();
        node->SetPosition(from);
        node->SetActive(true);
        // The fall is linear, so a leaf keeps one speed from top to bottom. The turn is added at
        // each update of the tween, and onBottom runs only when the leaf gets all the way down.
        _fall = TweenMove(node, to, seconds)
                    .SetEase(Ease::Linear)
                    .OnUpdate([node, degreesPerUpdate] { node->Rotate(degreesPerUpdate); })
                    .OnComplete(std::move(onBottom));
    }

    /// Back at rest below the pool's container, keeping its last turn.
    void ResetLeaf()
    {
        // A caught leaf is still falling here. Without this its tween would go on moving it and
        // would report it as lost at the bottom.
        _fall.Kill();
        // Ends a pulse that is under way before the scale is put back; otherwise the pulse would
        // go on changing the scale.
        KillTweens(GetNode());
        GetNode()->SetLocalPosition(Vec3(0));
        GetNode()->SetLocalScale(_startScale);
        _isPulseLock = false;
    }

    void PulseFlower()
    {
        constexpr float amount = 0.4f;
        // The exchange sets the lock and gives its old value, so a second pulse while the lock is
        // held does nothing and punches do not pile up on the scale.
        if (std::exchange(_isPulseLock, true))
            return;
        Punch(GetNode(), amount);
        Delay(this, 1, [this] { _isPulseLock = false; });
    }

private:
    // Taken before any pulse, as the size that ResetLeaf returns to.
    void OnCreate() override { _startScale = GetNode()->LocalScale(); }

    Tween _fall;
    Vec3 _startScale{1};
    bool _isPulseLock = false;
};

/// Lets leaves fall at the spawn points, never at the one that Tumo stands at or walks to, faster as the child catches
/// them and slower as they are lost.
class LeavesSpawnController : public Component {
public:
    // The three callbacks may be empty; each is checked before it is called.
    std::function<void(Leaf*)> OnLeafSpawned;
    std::function<void(Leaf*)> OnLeafReturnedToPool;
    std::function<void()> OnAnyLeafReachedBottom;

    // Null until a free point has been chosen.
    const SpawnPoint* NextSpawnPoint() const { return _next; }

    void InitializePool()
    {
        for (int i = 0; i < _leavesPoolSize; ++i)
            _leavesPool.push_back(CreateLeaf());
    }

    /// The leaves come from above the tallest window (4:3, as high as three quarters of the view's width) and fall
    /// on below it, so that none comes or goes in a window's margin. The durations are those of a fall from just
    /// above the fixed screen to just below it, and the leaves keep that speed all their longer way.
    void IntializeSpawnSettings(const Camera& camera)
    {
        constexpr float JustBeyondTheView = 2.5f;
        const Rect view = camera.ViewBounds();
        const float halfOfTallest = std::max(view.Width() * 3 / 8, view.Height() / 2);
        // A view 16 wide and 9 high around y = 0 has max(6, 4.5) = 6 as its half. With the default
        // offsets the top is 6 + 1.8 = 7.8 and the bottom -6 - 1 = -7.
        _topScreenBound = view.Center().y + halfOfTallest + _topLeavesSpawnOffset;
        _bottomScreenBound = view.Center().y - halfOfTallest - _bottomLeavesTargetOffset;
        // The 1 added here is the extra unit that SpawnLeaf puts below the bottom bound; change
        // both together. In the same 16 by 9 view the way is 15.8 and the stretch 15.8 / 11.5,
        // about 1.37, so a duration of 5 s becomes a fall of about 6.9 s.
        _fallStretch = (_topScreenBound - _bottomScreenBound + 1) / (view.Height() + JustBeyondTheView);
        UpdateNextSpawnPoint();
    }

    void UpdateNextSpawnPoint()
    {
        std::vector<const SpawnPoint*> free;
        for (const SpawnPoint& point : _spawnPoints) {
            if (!point.IsBlocked)
                free.push_back(&point);
        }
        // With every point blocked, the earlier choice stays, or null if there was none.
        if (!free.empty())
            _next = foundation::Feature::Some(free);
    }

    // With unblockTheOthers, the point with this index becomes the only blocked one. An index that
    // no point has blocks nothing.
    void BlockSpawnPoint(int index, bool unblockTheOthers)
    {
        for (SpawnPoint& point : _spawnPoints) {
            if (point.Index == index)
                point.IsBlocked = true;
            else if (unblockTheOthers)
                point.IsBlocked = false;
        }
        // The point chosen before may be the one just blocked, so the choice is made again.
        UpdateNextSpawnPoint();
    }

    /// Ties go to the first in the list.
    const SpawnPoint* GetClosestSpawnPointToX(float x) const
    {
        // Stays null when there are no points, which the caller has to check.
        const SpawnPoint* closest = nullptr;
        for (const SpawnPoint& point : _spawnPoints) {
            if (!closest ||
                std::abs(point.Transform->Position().x - x) < std::abs(closest->Transform->Position().x - x))
                closest = &point;
        }
        return closest;
    }

    const SpawnPoint* GetSpawnPointByIndex(int index) const
    {
        const auto point = std::ranges::find(_spawnPoints, index, &SpawnPoint::Index);
        // Null for an unknown index; of several points with the same index, the first is given.
        return point == _spawnPoints.end() ? nullptr : &*point;
    }

    // The shortest duration is the fastest fall, so the game starts at full speed and only lost
    // leaves slow it down.
    void ResetLeavesSpeed() { _currentLevelsFallDuration = _minLeavesFallDuration; }
    void IncreaseLeavesSpeed() { ChangeFallDuration(-_fallDurationChangingDelta); }
    void DecreaseLeavesSpeed() { ChangeFallDuration(_fallDurationChangingDelta); }

    void SpawnLeaves()
    {
        // Meant to be called on each frame; the time of the last leaf keeps the leaves more than
        // _leavesSpawnDelta apart.
        if (Time::Now() > _lastLeafSpawnTime + _leavesSpawnDelta)
            SpawnLeaf();
    }

    void ReturnLeafToPool(Leaf* leaf)
    {
        // The listener hears of the leaf before it goes back to rest, so the game's list drops it
        // while it is still in place.
        if (OnLeafReturnedToPool)
            OnLeafReturnedToPool(leaf);
        _leavesPool.push_back(leaf);
        leaf->ResetLeaf();
    }

private:
    Leaf* CreateLeaf() const
    {
        Node* leaf = Clone(_leaf->GetNode(), _poolContainer);
        leaf->SetLocalPosition(Vec3(0));
        return leaf->Attached<Leaf>();
    }

    void ChangeFallDuration(float by)
    {
        _currentLevelsFallDuration =
            std::clamp(_currentLevelsFallDuration + by, _minLeavesFallDuration, _maxLeavesFallDuration);
    }

    void SpawnLeaf()
    {
        if (!_next)
            return foundation::DevLog::Error("There is no unblocked spawn point");
        Leaf* leaf = nullptr;
        // An empty pool is no limit: a new leaf is made, and it joins the pool when it returns, so
        // the pool grows to the most leaves ever in the air at once. Leaves leave at the front and
        // return at the back.
        if (_leavesPool.empty()) {
            leaf = CreateLeaf();
        } else {
            leaf = _leavesPool.front();
            _leavesPool.pop_front();
        }
        const float turn = Random::Range(_minRotationZ, _maxRotationZ) * (Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
        // The shorter the fall, the smaller the share of the turn. At a duration of 4 with a
        // longest of 8, a turn of 3 gives 3 * 0.5 - 1 = 0.5 degrees per update, and -3 gives -2.5.
        const float degrees = turn * (_currentLevelsFallDuration / _maxLeavesFallDuration) - 1;
        const float x = _next->Transform->Position().x;
        leaf->Move({x, _topScreenBound}, {x, _bottomScreenBound - 1}, _currentLevelsFallDuration * _fallStretch,
                   degrees, [this, leaf] { LeafReachedBottom(leaf); });
        _lastLeafSpawnTime = Time::Now();
        if (OnLeafSpawned)
            OnLeafSpawned(leaf);
        // Chosen now and not at the next spawn, so that NextSpawnPoint can already tell the finger
        // where the next leaf will fall.
        UpdateNextSpawnPoint();
    }

    void LeafReachedBottom(Leaf* leaf)
    {
        // The loss is reported first, while the leaf is still on the game's list; the return then
        // takes it off.
        if (OnAnyLeafReachedBottom)
            OnAnyLeafReachedBottom();
        ReturnLeafToPool(leaf);
    }

    int _leavesPoolSize = 5;
    Node* _poolContainer = nullptr;
    Leaf* _leaf = nullptr;
    std::vector<SpawnPoint> _spawnPoints;
    float _leavesSpawnDelta = 0;
    float _maxLeavesFallDuration = 0;
    float _minLeavesFallDuration = 0;
    float _fallDurationChangingDelta = 0;
    float _minRotationZ = 0;
    float _maxRotationZ = 0;
    /// Beyond a window's edge, as far as a turning leaf reaches from its middle.
    float _topLeavesSpawnOffset = 1.8f;
    float _bottomLeavesTargetOffset = 1;

    std::deque<Leaf*> _leavesPool;
    // Points into _spawnPoints, so that list must not grow or shrink while the game runs.
    const SpawnPoint* _next = nullptr;
    // The duration before _fallStretch is applied; the clamp and the turn work with this value,
    // and only the tween gets the stretched one.
    float _currentLevelsFallDuration = 0;
    float _lastLeafSpawnTime = 0;
    float _bottomScreenBound = 0;
    float _topScreenBound = 0;
    float _fallStretch = 1;

    FIELDS(Component, _leavesPoolSize, Required(_poolContainer), Required(_leaf), Required(_spawnPoints),
           _leavesSpawnDelta, Required(_maxLeavesFallDuration), Required(_minLeavesFallDuration),
           _fallDurationChangingDelta, _minRotationZ, _maxRotationZ, _topLeavesSpawnOffset, _bottomLeavesTargetOffset)
};

struct GiraffeFeedingData {
    SkeletonRenderer* Tumo = nullptr;
    /// Where a leaf is caught; it shows the leaves caught so far.
    Node* Basket = nullptr;
};

/// Leaves fall from the giraffe's tree, and the child sends Tumo with his basket under each: a tap on the ground
/// takes him to the place nearest it. Each leaf caught is counted aloud.
class GiraffeFeeding : public MiniGame<GiraffeFeedingData, HintedGame> {
    void OnInitialize() override
    {
        UpdateGameView();
        ListenTo(&GiraffeFeeding::OnFingerDown);
        _leavesSpawnController->InitializePool();
    }

    void OnInitializeHelpers() override
    {
        NameHint("PulseHelper", [this] { PulseHelper(); });
        NameHint("ShowFinger", [this] { ShowFinger(); });
    }

    void OnStartScenario() override
    {
        Moves.Show();
        Data.Basket->SetActive(true);
        _leavesSpawnController->IntializeSpawnSettings(*CommonData->Camera);
        // Tumo's own place is blocked from the start, so the first leaf already makes him walk.
        _leavesSpawnController->BlockSpawnPoint(_tumoTargetPointIndex, true);
        _leavesSpawnController->ResetLeavesSpeed();
        _leavesSpawnController->OnLeafSpawned = [this](Leaf* leaf) { _spawnedLeaves.push_back(leaf); };
        // Taking the leaf off the list here covers both ways back to the pool, the catch and the
        // loss.
        _leavesSpawnController->OnLeafReturnedToPool = [this](Leaf* leaf) { std::erase(_spawnedLeaves, leaf); };
        _leavesSpawnController->OnAnyLeafReachedBottom = [this] { MissLeaf(); };
        // Nothing falls until the task has been said.
        PlayTaskSound(true, [this] { _isLeavesCollectionAllowed = true; });
    }

    /// The idle time counts all along, while the task is said and through the praise too.
    bool IdleClockRuns() const override { return true; }

    void OnFrame() override
    {
        if (!ReadTouches())
            return;
        if (_isLeavesCollectionAllowed) {
            _leavesSpawnController->SpawnLeaves();
            CheckFallingLeaves();
        }
        TimeHelpInvoker.Update();
    }

    void OnFingerDown(const FingerHit& hit)
    {
        TimeHelpInvoker.Reset();
        // Only a node with a reaction counts as tapped; anything else that the finger hits is
        // treated as ground to walk to.
        if (const Node* tapped = hit.Hit3D.GetNode(); tapped && IsTappable(*tapped)) {
            // While Tumo walks, a tap on him only restarts the idle time: he neither reacts nor is
            // it a wrong tap.
            if (tapped == Data.Tumo->GetNode() && _isTumoWalking)
                return;
            ClickWithDefault(tapped, this);
            return MisTap();
        }
        HideFinger();
        // A tap closer to Tumo than this, measured along x alone, does not send him anywhere.
        if (std::abs(hit.Point().x - Data.Tumo->GetNode()->Position().x) > _minDeltaToWalk)
            MoveTumoToPoint(hit.Point().x);
    }

    static bool IsTappable(const Node& node) { return !node.AllAttached<BaseReactionComponent>().empty(); }

    void MoveTumoToPoint(float x)
    {
        const SpawnPoint* point = _leavesSpawnController->GetClosestSpawnPointToX(x);
        // The target is kept during the walk as well, so tapping near the same place again does
        // not restart it.
        if (!point || point->Index == _tumoTargetPointIndex)
            return;
        _tumoTargetPointIndex = point->Index;
        // Blocked when he sets out, not when he arrives, and the place he leaves is freed at the
        // same moment.
        _leavesSpawnController->BlockSpawnPoint(point->Index, true);

        Node* tumo = Data.Tumo->GetNode();
        const float pointX = point->Transform->Position().x;
        const bool toTheRight = pointX > tumo->Position().x;
        // Flips him when he faces away from his goal: with a positive scale he faces left, so a
        // goal on the right turns it negative, while one on the left leaves it alone.
        if (toTheRight == IsFacingLeft())
            FlipTumoX();
        // The earlier walk must end before the new one starts, or two tweens would move him and
        // the old one would switch him to idle halfway.
        ResetWalk();
        _isTumoWalking = true;
        LoopAnimation(Data.Tumo, AnimationTumo::Walk_Basket);
        // He stops short of the point by the basket's offset, on the side he comes from. For a
        // point at 3, he stops at 2.5 coming from 0 and at 3.5 coming from 6; at a speed of 4 the
        // way from 0 takes 0.625 s.
        const float targetX = toTheRight ? pointX - _basketOffset : pointX + _basketOffset;
        _walkingTween =
            TweenMoveX(tumo, targetX, std::abs(targetX - tumo->Position().x) / _tumoWalkingSpeed).SetEase(Ease::Linear);
        _walkingTween.OnComplete([this] {
            LoopAnimation(Data.Tumo, AnimationTumo::Idle_Basket);
            _isTumoWalking = false;
        });
    }

    bool IsFacingLeft() const { return Data.Tumo->SkeletonScale().x > 0; }
    void FlipTumoX() const { Data.Tumo->SetSkeletonScaleX(-Data.Tumo->SkeletonScale().x); }

    void ResetWalk()
    {
        foundation::Feature::KillIfPlaying(_walkingTween);
        _isTumoWalking = false;
    }

    /// A leaf is caught at or above the basket, near enough to it. The list shrinks as leaves are caught.
    void CheckFallingLeaves()
    {
        const Vec2 basket = Data.Basket->Position();
        // Goes by index and reads the size anew each time, because CollectLeaf erases from this
        // very list through OnLeafReturnedToPool.
        for (size_t i = 0; i < _spawnedLeaves.size(); ++i) {
            Leaf* leaf = _spawnedLeaves[i];
            const Vec2 place = leaf->GetNode()->Position();
            const Vec2 apart = place - basket;
            // The squared distance is compared, so _minDistToCollectLeaf is the square of the
            // reach: 1 reaches 1 unit, 4 reaches 2.
            if (place.y >= basket.y && glm::dot(apart, apart) <= _minDistToCollectLeaf) {
                CollectLeaf(leaf);
                // After the last catch no clip is left to count with, and at() would throw for one
                // more leaf.
                if (!_isLeavesCollectionAllowed)
                    return;
            }
        }
    }

    void CollectLeaf(Leaf* leaf)
    {
        TimeHelpInvoker.Reset();
        _leavesSpawnController->IncreaseLeavesSpeed();
        // Comes before the return to the pool, which moves the leaf away from where it was caught.
        PlayShortParticlesAtPoint(leaf->GetNode()->Position());
        PlayActionSound(ActionSound::RightAction, true);
        // Read before the count goes up: the third leaf finds the count at 2 and plays the clip at
        // index 2.
        AudioClip* count = _counterClips.at(static_cast<size_t>(_collectedLeavesCount));
        Say(count);
        ++_collectedLeavesCount;
        // A catch starts the count of losses again, so the task is repeated only after losses in a
        // row.
        _missedLeavesCount = 0;
        UpdateGameView();
        _leavesSpawnController->ReturnLeafToPool(leaf);
        if (_collectedLeavesCount == static_cast<int>(_counterClips.size())) {
            _isLeavesCollectionAllowed = false;
            // Waits for the last number to be spoken, so that the ending does not talk over it.
            Delay(this, LengthOf(count), [this] { Win(); });
        }
    }

    void MissLeaf()
    {
        _leavesSpawnController->DecreaseLeavesSpeed();
        // Compared for equality, and set back to 0 at each repeat, so the task comes once per full
        // run of losses.
        if (++_missedLeavesCount == _missLeavesForTaskRepeat) {
            _missedLeavesCount = 0;
            PlayTaskSound();
        }
    }

    /// The counter, and the leaves in the basket: as many as the share caught, to the nearest, a half to the even one.
    void UpdateGameView()
    {
        Moves.Done = _collectedLeavesCount;
        Moves.Needed = static_cast<int>(_counterClips.size());
        if (Moves.Counter)
            Moves.Counter->UpdateView(Moves.Done, Moves.Needed);
        // Without counting clips the share is 0, which avoids a division by zero.
        const double share = Moves.Needed ? static_cast<double>(Moves.Done) / Moves.Needed : 0;
        // With ten clips and five leaves, 5 caught gives 2.5 and shows 2, and 6 caught gives 3.
        const auto shown = static_cast<size_t>(std::nearbyint(share * static_cast<double>(_leavesInBasket.size())));
        // Leaves are only switched on here, never off.
        for (size_t i = 0; i < shown && i < _leavesInBasket.size(); ++i)
            _leavesInBasket[i]->SetActive(true);
    }

    void PulseHelper()
    {
        for (Leaf* leaf : _spawnedLeaves)
            leaf->PulseFlower();
    }

    void ShowFinger() const
    {
        // The x is that of the coming leaf, the y that of the camera, so the finger shows at
        // mid-height where Tumo should go.
        if (const SpawnPoint* next = _leavesSpawnController->NextSpawnPoint())
            ShowFingerAtPoint({next->Transform->Position().x, CommonData->Camera->GetNode()->Position().y});
    }

    void MisTap() override
    {
        PlayIncorrectSound();
        MisTapHelpInvoker.MisTap();
    }

    void Win()
    {
        // No further leaf is noted or counted as lost, but OnLeafReturnedToPool stays, so leaves
        // still in the air leave the list as they land.
        _leavesSpawnController->OnLeafSpawned = {};
        _leavesSpawnController->OnAnyLeafReachedBottom = {};
        StopListening();
        // Stops a walk that is under way; its tween would otherwise carry him on while he plays
        // the idle animation.
        ResetWalk();
        LoopAnimation(Data.Tumo, AnimationTumo::Idle_Basket);
        if (!IsFacingLeft())
            FlipTumoX();
        End({.AfterPraise = AudioNames::GF_MOM_13});
    }

    float _minDistToCollectLeaf = 1;
    // One clip for each leaf, in counting order; their number is also the number of leaves needed
    // to win.
    std::vector<AudioClip*> _counterClips;
    std::vector<Node*> _leavesInBasket;
    LeavesSpawnController* _leavesSpawnController = nullptr;
    // Works together with the start value of _missedLeavesCount: 5 and one loss make 6, and after
    // that it takes six losses in a row.
    int _missLeavesForTaskRepeat = 6;
    // Divides the distance to get the walking time, so it must be above 0.
    float _tumoWalkingSpeed = 4;
    float _basketOffset = 0.5f;
    float _minDeltaToWalk = 0.5f;

    bool _isLeavesCollectionAllowed = false;
    int _collectedLeavesCount = 0;
    /// The first leaf lost says the task again.
    int _missedLeavesCount = 5;
    std::vector<Leaf*> _spawnedLeaves;
    Tween _walkingTween;
    // An Index, not a place in the list. Its start value has to be that of the point where Tumo
    // stands at first.
    int _tumoTargetPointIndex = 0;
    bool _isTumoWalking = false;

    FIELDS(MiniGame, _minDistToCollectLeaf, Required(_counterClips), _leavesInBasket, Required(_leavesSpawnController),
           _missLeavesForTaskRepeat, _tumoWalkingSpeed, _basketOffset, _minDeltaToWalk)
};

REGISTER_TYPE(Leaf);
REGISTER_TYPE(LeavesSpawnController);
REGISTER_TYPE(GiraffeFeeding);

} // namespace content::giraffe
