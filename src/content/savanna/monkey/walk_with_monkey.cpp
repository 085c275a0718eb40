/*
 * The jungle scrolls left past a still camera while a monkey jumps from palm to palm.
 * `OnPhysicsStep` moves the layers, `OnFrame` watches the left edge and the speed, and a tap leads
 * to `JumpToPalm` or `JumpAndFall`. Monkeys go round in a queue: `CallNextMonkey` takes one from
 * the front, and after a fall it goes to the back. `_currentMonkey` and `_currentPalm` say who
 * sits where; both are empty from the start of a fall until the next monkey has landed, and taps
 * do nothing then. As palms move during a jump, targets are first shifted by `Lead`.
 */
#include "content/savanna/monkey/walk_with_monkey.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "foundation/dev_log.h"
#include "scenario/companion/skeleton_extensions.h"

namespace content::monkey {

REGISTER_TYPE(Palm);
REGISTER_TYPE(WalkingMonkeyParallaxLayerPart);
REGISTER_TYPE(WalkWithMonkey);

using scenario::SpineExtensions;

namespace {

ENUM(AnimationPalm, Incline, Shot, Top, Idle);

} // namespace

void Palm::ReleasePalm() const
{
    _animator->Play(AnimationPalm::Shot);
    _animator->Queue(AnimationPalm::Idle, {.Loop = true});
}

void Palm::OccupyPalmFromSide()
{
    _animator->Play(AnimationPalm::Incline);
    // The bend is cut over to idle after a fixed time, not queued behind the clip as in the other
    // two moves.
    Delay(this, InclineSeconds, [this] { _animator->PlayLooped(AnimationPalm::Idle); });
}

void Palm::OccupyPalmFromTop() const
{
    _animator->Play(AnimationPalm::Top);
    _animator->Queue(AnimationPalm::Idle, {.Loop = true});
}

void WalkingMonkeyParallaxLayerPart::MovePart(Vec3 cameraPosition, Vec3 scrollDelta, float viewZone)
{
    // The base moves the tile first, so the palms are tested at their new places. With the camera
    // at x 0 and a `viewZone` of 10, a palm goes dead once its monkey point is left of -12. This
    // only switches palms off; `ResetPart` switches them on.
    ParallaxLayerPart::MovePart(cameraPosition, scrollDelta, viewZone);
    for (Palm* palm : _palmsOnPart) {
        if (palm->Interactable() && palm->MonkeyPoint()->Position().x < cameraPosition.x - viewZone - LeftBoundOffset)
            palm->SetInteractable(false);
    }
}

void WalkingMonkeyParallaxLayerPart::ResetPart()
{
    for (Palm* palm : _palmsOnPart)
        palm->SetInteractable(true);
}

void WalkWithMonkey::OnInitialize()
{
    _currentParallaxSpeed = _onMonkeyReloadParallaxSpeed;
    InitializeMonkeys();
}

void WalkWithMonkey::InitializeMonkeys()
{
    for (SkeletonRenderer* monkey : Data.Monkeys) {
        // Entries without a `MonkeyJumpingTrees` are left out of the queue.
        if (auto* jumper = monkey->GetNode()->Attached<MonkeyJumpingTrees>())
            _monkeysPool.push_back(jumper);
    }
}

void WalkWithMonkey::OnStartScenario()
{
    BlockJunglesParallax(true);
    // Goes through the queue, so it must run before `CallNextMonkey` takes the first monkey out,
    // or that one would keep its old scale and facing.
    SetMonkeysScale();
    const Camera* camera = CommonData->Camera;
    _parallax->SetCameraSettings(camera);
    for (Palm* palm : _palms) {
        if (palm->GetNode()->Position().x < CameraX())
            palm->SetInteractable(false);
    }
    CallNextMonkey(CameraX(), true);
    // How far the monkeys' layer moves in one physics step for each unit of speed; `Lead` relies
    // on it.
    _monkeyParallaxLayerSpeed = _monkeyParallaxLayer->ParallaxCoefficient() / _parallax->Smoothing();
    const float cameraY = camera->GetNode()->Position().y;
    // Far enough out for a monkey to vanish and appear unseen. With the camera at y 0 and a `Size`
    // of 10, falls end at -15 and new monkeys start at 12.
    _monkeyFallHeight = cameraY - camera->Size() - 5;
    _monkeyGenerateHeight = cameraY + camera->Size() + 2;
    _leftCameraBound = CameraX() - camera->ViewSize().x / 2;
    After(StartAfterSeconds, [this] {
        BaseInput.IsLock = true;
        ListenTo(&WalkWithMonkey::OnFingerDown);
        CurrentTaskSound = ClipOf(AudioNames::MOM_18);
        PlayTaskSound(true, [this] {
            // The layers are still blocked here, so this speed shows only from the first jump on.
            _currentParallaxSpeed = _minParallaxSpeed;
            BaseInput.IsLock = false;
        });
        // Put in place once the first clip has been started; this is the clip `PlayTaskSound`
        // finds after a fall.
        CurrentTaskSound = ClipOf(AudioNames::MOM_19);
    });
}

void WalkWithMonkey::BlockJunglesParallax(bool block)
{
    for (int layer = 0; layer < 3; ++layer)
        _parallax->SetParallaxLayerBlock(layer, block);
    // Kept in step with the three layers, so the rest of the class can ask whether the jungle
    // moves.
    _isParallaxAllowed = !block;
}

void WalkWithMonkey::SetMonkeysScale() const
{
    for (MonkeyJumpingTrees* monkey : _monkeysPool) {
        monkey->GetNode()->SetLocalScale(MonkeyScale);
        monkey->Animator()->SetSkeletonScaleX(-1);
    }
}

float WalkWithMonkey::Lead(float x, float seconds) const
{
    // Seconds are turned into physics steps, because the jungle moves once per step. For x 10, 1
    // second, a step of 0.02, speed 2 and a layer speed of 0.05, that is 50 steps of 0.1, so the
    // result is 5. At speed 0 x comes back unchanged.
    return x - seconds / Time::PhysicsStep * _currentParallaxSpeed * _monkeyParallaxLayerSpeed;
}

void WalkWithMonkey::CallNextMonkey(float x, bool immediately, Action onComplete)
{
    // With the queue empty no monkey comes, and `onComplete` is not called.
    MonkeyJumpingTrees* monkey = GetMonkeyFromPool();
    if (!monkey)
        return;
    Palm* next = nullptr;
    for (Palm* palm : _palms) {
        if (!next || std::abs(palm->MonkeyPoint()->Position().x - x) < std::abs(next->MonkeyPoint()->Position().x - x))
            next = palm;
    }
    const float nextX = next->GetNode()->Position().x;
    // Those behind the new monkey are left behind; those ahead of it are where it goes next, whatever the monkey
    // before it left.
    for (Palm* palm : _palms)
        palm->SetInteractable(palm->GetNode()->Position().x >= nextX);
    if (immediately) {
        _currentMonkey = monkey;
        _currentPalm = next;
        monkey->SetParent(next->MonkeyPoint(), true);
        monkey->Animator()->PlayLooped(AnimationMonkey::Idle_Stay);
        if (onComplete)
            onComplete();
        return;
    }
    const Vec3 point = next->MonkeyPoint()->Position();
    // A standing jungle needs no lead; with one, the monkey would come down beside the palm.
    const float appearX = _isParallaxAllowed ? Lead(point.x, MonkeyJumpingTrees::AppearSeconds) : point.x;
    monkey->GetNode()->SetPosition(Vec3(appearX, _monkeyGenerateHeight, point.z));
    monkey->Collider()->SetEnabled(true);
    monkey->Appear(Vec3(appearX, point.y, 0), [this, monkey, next, onComplete = std::move(onComplete)] {
        if (HasEnded())
            return;
        monkey->SetParent(next->MonkeyPoint(), false);
        next->OccupyPalmFromTop();
        // Palm and monkey become current only on landing, so taps during the descent are ignored.
        _currentPalm = next;
        next->SetInteractable(true);
        _currentMonkey = monkey;
        monkey->Animator()->Play(AnimationMonkey::Tap);
        monkey->Animator()->Queue(AnimationMonkey::Idle_Stay, {.Loop = true});
        if (onComplete)
            onComplete();
    });
}

MonkeyJumpingTrees* WalkWithMonkey::GetMonkeyFromPool()
{
    if (_monkeysPool.empty()) {
        foundation::DevLog::Error("There is no monkey in pool.");
        return nullptr;
    }
    MonkeyJumpingTrees* monkey = _monkeysPool.front();
    _monkeysPool.pop_front();
    // The subscription is kept by monkey, so the map also tells which monkeys are out of the
    // queue.
    _fallListeners[monkey] =
        monkey->OnMonkeyFellDown.Add(this, [this](MonkeyJumpingTrees* fallen) { ReturnMonkeyToPool(fallen); });
    return monkey;
}

void WalkWithMonkey::ReturnMonkeyToPool(MonkeyJumpingTrees* monkey)
{
    // Both the monkey's own event and the end of `Fall` lead here. The first call removes the
    // entry and the second finds none, so a monkey is never queued twice.
    const auto listener = _fallListeners.find(monkey);
    if (listener == _fallListeners.end())
        return;
    monkey->OnMonkeyFellDown.Remove(listener->second);
    _fallListeners.erase(listener);
    monkey->SetParent(_monkeysContainer, true);
    _monkeysPool.push_back(monkey);
}

void WalkWithMonkey::ClearMonkeyPool()
{
    // Monkeys that are out are known only by their listeners, the rest only by the queue, so both
    // are gone through.
    for (auto& [monkey, listener] : _fallListeners) {
        monkey->OnMonkeyFellDown.Remove(listener);
        monkey->SetParent(_monkeysContainer, true);
    }
    _fallListeners.clear();
    for (MonkeyJumpingTrees* monkey : _monkeysPool)
        monkey->SetParent(_monkeysContainer, true);
    _monkeysPool.clear();
    _currentMonkey = nullptr;
}

void WalkWithMonkey::OnFrame()
{
    BaseInput.Update();
    if (HasEnded())
        return;
    if (_isParallaxAllowed) {
        // A monkey in mid-jump is spared, as it may still reach its palm. With the left edge at
        // -10, one sitting left of -8 goes; from -8.1 it jumps towards -4.1, before the lead.
        // `JumpAndFall` clears `_currentMonkey`, so this happens once for each fall.
        if (_currentMonkey && !_currentMonkey->IsJumpingNow() &&
            _currentMonkey->GetNode()->Position().x < _leftCameraBound + LeftEdgeMargin) {
            const Vec3 place = _currentMonkey->GetNode()->Position();
            JumpAndFall({place.x + FallAside, place.y, 0});
        }
        CheckSpeed();
    }
    if (!BaseInput.IsLock)
        TimeHelpInvoker.Update();
}

void WalkWithMonkey::OnPhysicsStep()
{
    if (!HasEnded())
        _parallax->MoveParallax({-_currentParallaxSpeed, 0, 0});
}

void WalkWithMonkey::CheckSpeed()
{
    // No speeding up before the first jump, nor between a fall and the next jump.
    if (!_isFirstJumpMade)
        return;
    const float now = Time::Now();
    if (now <= _lastChangingSpeedTime + _speedChangingDeltaTime)
        return;
    _lastChangingSpeedTime = now;
    // After a fall with a reload speed of 0, the first step gives 0 + 0.5, raised to the minimum
    // of 1. Four more steps, 15 seconds apart, bring it to the maximum of 3.
    _currentParallaxSpeed =
        std::clamp(_currentParallaxSpeed + _speedChangingStep, _minParallaxSpeed, _maxParallaxSpeed);
}

void WalkWithMonkey::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_currentMonkey || _currentMonkey->IsJumpingNow() || Input::IsPointerOverUi())
        return;
    TimeHelpInvoker.Reset();
    if (Node* tapped = hit.Hit2D.GetNode()) {
        if (auto* monkey = tapped->Attached<MonkeyJumpingTrees>()) {
            monkey->TapReaction();
            return MisTap();
        }
        // The palm under the monkey is no goal: a tap on it only makes the monkey react, and
        // counts as a miss.
        if (auto* palm = tapped->Attached<Palm>(); palm && palm != _currentPalm) {
            PlayShortParticlesAtPoint(hit.Point());
            return JumpToPalm(palm);
        }
        if (tapped->Attached<Palm>())
            _currentMonkey->TapReaction();
        return MisTap();
    }
    const Vec2 touch = hit.Point();
    // The monkey jumps at its own height to above the touch and falls from there. A touch behind
    // it, or not low enough, is only a miss.
    if (touch.x >= _currentMonkey->GetNode()->Position().x && touch.y < _voidHeight)
        return JumpAndFall({touch.x, _currentMonkey->GetNode()->Position().y, 0});
    MisTap();
}

void WalkWithMonkey::JumpToPalm(Palm* palm)
{
    BlockJunglesParallax(false);
    if (!_isFirstJumpMade) {
        _isFirstJumpMade = true;
        // Zero makes the speed step due at once, provided the clock is already past
        // `_speedChangingDeltaTime`. It has to come before `Lead` below, which aims with the
        // current speed.
        _lastChangingSpeedTime = 0;
        CheckSpeed();
    }
    ResetHelpers();
    // Only falls in a row count towards the finger hint; a jump to a palm starts the count again.
    _currentMonkeysFalls = 0;
    PlayActionSound(ActionSound::RightAction);
    MonkeyJumpingTrees* monkey = _currentMonkey;
    Palm* left = _currentPalm;
    // The palm left behind can't be tapped again, so there is no jumping back.
    if (left)
        left->SetInteractable(false);
    const Vec3 point = palm->MonkeyPoint()->Position();
    const Vec3 target{Lead(point.x, monkey->JumpDuration()), point.y, point.z};
    monkey->JumpToTarget(
        target,
        [this, monkey, left] {
            SpineExtensions::SetShadowVisibility(monkey->Animator(), false);
            // Off the palm at take-off, or the scrolling palm would carry the monkey along during
            // its flight.
            monkey->SetParent(_monkeysContainer, false);
            if (left)
                left->ReleasePalm();
        },
        [this, monkey, palm] {
            if (HasEnded())
                return;
            SpineExtensions::SetShadowVisibility(monkey->Animator(), true);
            _currentPalm = palm;
            monkey->SetParent(palm->MonkeyPoint(), false);
            palm->OccupyPalmFromSide();
            // Falls take no jumps away: the count runs over all the monkeys. The equality lets the
            // win come only once.
            if (++_currentJumps == _jumpsToWin) {
                BlockJunglesParallax(true);
                _currentParallaxSpeed = _onMonkeyReloadParallaxSpeed;
                BaseInput.IsLock = true;
                _finger.Stop();
                End({.Seconds = EndAfterSeconds});
            }
        });
}

void WalkWithMonkey::JumpAndFall(Vec3 target)
{
    // Must come before `_currentPalm` is cleared below, since `FingerHelp` looks for the next palm
    // from there. With the default of 2, every second fall in a row brings the finger.
    if (++_currentMonkeysFalls == _monkeysFallsToShowFinger) {
        _currentMonkeysFalls = 0;
        FingerHelp();
    }
    _isFirstJumpMade = false;
    Palm* left = _currentPalm;
    if (left)
        left->SetInteractable(false);
    MonkeyJumpingTrees* monkey = _currentMonkey;
    _currentPalm = nullptr;
    _currentMonkey = nullptr;
    target.x = Lead(target.x, monkey->JumpDuration());
    monkey->JumpToTarget(
        target,
        [this, monkey, left] {
            SpineExtensions::SetShadowVisibility(monkey->Animator(), false);
            monkey->SetParent(_monkeysContainer, false);
            if (left)
                left->ReleasePalm();
        },
        [this, monkey, target] {
            // Straight down from where the jump ended, to below the view.
            monkey->Fall({target.x, _monkeyFallHeight, target.z}, [this, monkey] {
                if (HasEnded())
                    return;
                // Set before `CallNextMonkey`, whose lead is worked out from this speed.
                _currentParallaxSpeed = _onMonkeyReloadParallaxSpeed;
                // Back in the queue first, so that even a single monkey comes again.
                ReturnMonkeyToPool(monkey);
                CallNextMonkey(CameraX(), false);
                PlayTaskSound();
            });
        });
}

Palm* WalkWithMonkey::GetHelpedPalm() const
{
    // While a monkey falls or the next one comes down there is no palm to start from, so neither
    // hint is given.
    if (!_currentPalm)
        return nullptr;
    const float from = _currentPalm->GetNode()->Position().x;
    Palm* helped = nullptr;
    for (Palm* palm : _palms) {
        const float x = palm->MonkeyPoint()->Position().x;
        if (x > from && (!helped || x < helped->MonkeyPoint()->Position().x))
            helped = palm;
    }
    return helped;
}

void WalkWithMonkey::PulseHelp()
{
    _helpedPalm = GetHelpedPalm();
    if (!_helpedPalm)
        return;
    // Taps are shut out while the palm is being scaled, and let in again unless the game has
    // ended.
    BaseInput.IsLock = true;
    Node* palm = _helpedPalm->GetNode();
    PunchScale(palm, Vec3(PulseValue), PulseSeconds, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        if (!HasEnded())
            BaseInput.IsLock = false;
    });
}

void WalkWithMonkey::FingerHelp()
{
    _helpedPalm = GetHelpedPalm();
    // Given the palm's monkey point rather than a position, so the finger keeps to the palm as it
    // scrolls.
    if (_helpedPalm)
        _finger.TapOn(this, HintFinger(), _helpedPalm->MonkeyPoint());
}

void WalkWithMonkey::ResetHelpers()
{
    // The ride ends first, so it no longer moves the finger that is being hidden.
    _finger.Stop();
    HideFinger();
    TimeHelpInvoker.Reset();
}

void WalkWithMonkey::GameOver()
{
    // Also when the story ends the walk in mid-jungle: the jungle stands still, and the monkeys are all put back.
    BlockJunglesParallax(true);
    _finger.Stop();
    HintedGame::GameOver();
    ClearMonkeyPool();
}

} // namespace content::monkey
