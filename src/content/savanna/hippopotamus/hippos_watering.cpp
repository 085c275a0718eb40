/*
 * Runs a shower game in which one hippo at a time turns sad and a tap on it sends the watering
 * can. RightDecision() locks input and gives WaterCan::Water() three callbacks, which start the
 * shower, cheer the hippo up and, once the can is hidden again, choose between the next round and
 * Win(). Input opens again at the end of a round, or at the end of Tutorial() after the first one.
 * While it waits for the child, the hints look for whichever hippo is sad.
 */
#include "content/savanna/hippopotamus/hippos_watering.h"

#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace content::hippopotamus {

REGISTER_TYPE(HipposWatering);

void WaterCan::Water(Vec3 targetPosition, float facing, float wateringSeconds, Action onWaterStarted,
                     Action onWaterStopped, Action onHidden) const
{
    // Time follows from distance: 6 units at a speed of 3 take 2 seconds. The way back uses the
    // same time, which fits because the can sets out from its hidden point.
    const float travelSeconds = glm::distance(_transform->Position(), targetPosition) / _movingSpeed;
    const Vec3 hidden = _hiddenPoint->Position();
    ParticleSystem* water = _waterParticle;
    // It comes in turned the way the hippo looks, out of sight, and tips its spout down to pour.
    const Vec3 scale = _transform->LocalScale();
    // Built from the absolute value, so the side is set and not toggled: a can left at -1 by the
    // last hippo goes to 1 for a positive facing.
    _transform->SetLocalScale({facing < 0 ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
    // The call returns at once and the sequence does the rest in order. The tilt changes sign with
    // the facing, because a mirrored can has its spout on the other side.
    Sequence(_transform)
        .Append(TweenMove(_transform, targetPosition, travelSeconds))
        .Append(TweenLocalRotate(_transform, facing < 0 ? TiltDegrees : -TiltDegrees, TiltSeconds))
        .AppendCall([water, onWaterStarted = std::move(onWaterStarted)] {
            foundation::Feature::Reset(water, true);
            onWaterStarted();
        })
        .AppendPause(wateringSeconds)
        .AppendCall([water, onWaterStopped = std::move(onWaterStopped)] {
            water->Stop();
            onWaterStopped();
        })
        .Append(TweenLocalRotate(_transform, 0, TiltSeconds))
        .Append(TweenMove(_transform, hidden, travelSeconds))
        .AppendCall(std::move(onHidden));
}

void WateredHippo::Initialize()
{
    Happy();
    // The sorting order here and the parent below are saved before they are replaced; WalkAway()
    // puts both back.
    _defaultSortingOrder = _animator->SortingOrder();
    _animator->SetSortingOrder(_gameSortingOrder);
    _animator->SetSkeletonScaleX(_isFlipped ? -1 : 1);
    Node* skeleton = _animator->GetNode();
    _defaultParent = skeleton->Parent();
    skeleton->SetParent(_gamePoint, Keep::LocalPose);
    skeleton->SetPosition(_gamePoint->Position());
    skeleton->SetLocalScale(1);
}

void WateredHippo::Happy()
{
    _isSad = false;
    _animator->PlayLooped(_happyIdleAnimationName);
}

void WateredHippo::Sad()
{
    _isSad = true;
    _animator->PlayLooped(_sadIdleAnimationName);
}

void WateredHippo::WrongChoiseReaction() const
{
    // Keeps quick taps from restarting the head shake. The queue ends in the happy idle without
    // touching _isSad, so this is meant for happy hippos only; a sad one would look happy and
    // still count as sad.
    if (_animator->CurrentAnimation() == _noAnimationName)
        return;
    _animator->Play(_noAnimationName);
    _animator->Queue(_happyIdleAnimationName, {.Loop = true});
}

void WateredHippo::WalkAway() const
{
    Node* skeleton = _animator->GetNode();
    // For a hippo at x = 12 with its point at 20, a facing of 1 looks left and is turned to -1,
    // while a facing of -1 already looks right and stays.
    const bool pointIsRight = _walkAwayPoint->Position().x > skeleton->Position().x;
    const float facing = _animator->SkeletonScale().x;
    // Unmirrored, the picture faces left.
    if ((pointIsRight && facing > 0) || (!pointIsRight && facing < 0))
        _animator->SetSkeletonScaleX(-facing);
    _animator->SetSortingOrder(_defaultSortingOrder);
    skeleton->SetParent(_defaultParent, Keep::WorldPose);
    _animator->PlayLooped(_walkAnimation);
    SkeletonRenderer* walker = _animator;
    // The last argument is a duration, as in the can's tweens, so _walkingSpeed is the number of
    // seconds the walk takes, whatever the distance.
    TweenMove(skeleton, _walkAwayPoint->Position(), _walkingSpeed).OnComplete([walker] { walker->PlayLooped("Idle"); });
}

void WateredHippo::Pulse(float value, float seconds)
{
    // Takes the lock and tests its old value in one step. A second pulse during the first would
    // measure itself against a scale that is already swollen.
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* skeleton = _animator->GetNode();
    PunchScale(skeleton, skeleton->LocalScale() * value, seconds, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        _isScaleLocked = false;
    });
}

void HipposWatering::OnStartScenario()
{
    std::vector<WateredHippo*> hippos;
    for (WateredHippo& hippo : _availableHippos)
        hippos.push_back(&hippo);
    // The list holds pointers into _availableHippos, so that vector must not grow or shrink while
    // the game runs.
    _randomizedHippos = foundation::RandomList<WateredHippo*>(hippos);
    for (WateredHippo& hippo : _availableHippos)
        hippo.Initialize();
    BaseInput.IsLock = true;
    // The handle is kept for GameOver(), which removes the subscription.
    _fingerDown = BaseInput.OnFingerDown.Add(this, &HipposWatering::OnFingerDown);
    StartRoutine(Introduce());
}

Routine HipposWatering::Introduce()
{
    co_await Seconds(1);
    co_await Saying(AudioNames::HP_MOM_20);
    // The mother counts them, and each one counted swells a little.
    for (WateredHippo& hippo : _availableHippos) {
        hippo.Pulse(PulseValue, PulseSeconds);
        co_await Saying(hippo.CountPhraseName());
    }
    co_await Seconds(1);
    // Turned sad before the mother speaks of the task, while input is still locked.
    TurnOneSad();
    co_await Saying(AudioNames::HP_MOM_22);
    co_await Saying(AudioNames::HP_MOM_22_1);
    CurrentTaskSound = ClipOf(AudioNames::HP_MOM_22_1);
    TimeHelpInvoker.Reset();
    BaseInput.IsLock = false;
}

void HipposWatering::TurnOneSad()
{
    if (WateredHippo* next = _randomizedHippos.Get())
        next->Sad();
}

void HipposWatering::OnFrame()
{
    // The help timer moves on only in frames where touches are read.
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

void HipposWatering::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    WateredHippo* tapped = TouchedAmong(point, _availableHippos, &WateredHippo::Hippo);
    if (!tapped)
        return MisTap();
    if (tapped->IsSad())
        return RightDecision(*tapped);
    WrongDecision();
}

void HipposWatering::RightDecision(WateredHippo& hippo)
{
    ResetHelpers();
    ++_currentWateredHipposCount;
    // Locked until the can is away again, so a second tap cannot send it off in the middle of a
    // shower.
    BaseInput.IsLock = true;
    // The callbacks run after this method has returned, so they hold a pointer to the element in
    // _availableHippos.
    WateredHippo* watered = &hippo;
    _waterCan.Water(
        hippo.WaterPosition(), hippo.Facing(), _wateringDuration,
        [this, watered] {
            PlayActionSound(ActionSound::RightAction, true);
            // Beside the voice, so that a word of the mother does not cut the shower short.
            if (AudioClip* shower = ClipOf(AudioNames::WATER))
                SpareSource()->PlayClip(shower);
            PlayShortParticlesAtPoint(watered->Position());
            watered->ReceiveWater();
        },
        [watered] { watered->Happy(); },
        [this] {
            // The count went up at the tap, so with a target of 3 the third shower ends here in
            // Win(), and the first two go on to another sad hippo.
            if (_currentWateredHipposCount >= _targetWateredHipposCount)
                return Win();
            TurnOneSad();
            // Tutorial() opens the input itself when its lines are over, hence the return before
            // the unlocking below.
            if (!_isTutorialPlayed) {
                StartRoutine(Tutorial());
                return;
            }
            TimeHelpInvoker.Reset();
            BaseInput.IsLock = false;
        });
}

void HipposWatering::WrongDecision()
{
    // The happy hippos shake their heads together, not just the one tapped; the sad one keeps its
    // look so that it can still be told apart.
    for (WateredHippo& hippo : _availableHippos)
        if (!hippo.IsSad())
            hippo.WrongChoiseReaction();
    MisTap();
}

Routine HipposWatering::Tutorial()
{
    _isTutorialPlayed = true;
    co_await Saying(AudioNames::HP_MOM_23_1);
    co_await Saying(AudioNames::HP_MOM_24);
    CurrentTaskSound = ClipOf(AudioNames::HP_MOM_23_1);
    TimeHelpInvoker.Reset();
    BaseInput.IsLock = false;
}

void HipposWatering::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    TimeHelpInvoker.Reset();
    HideFinger();
}

std::vector<WateredHippo*> HipposWatering::GetHelpedHippos()
{
    return PendingOf(_availableHippos, &WateredHippo::IsSad);
}

void HipposWatering::PulseHelp()
{
    for (WateredHippo* hippo : GetHelpedHippos())
        hippo->Pulse(PulseValue, PulseSeconds);
}

void HipposWatering::FingerHelp()
{
    PointAtOneOf(GetHelpedHippos());
}

void HipposWatering::GameOver()
{
    // Clears the stored handle as it removes the subscription, so a stale one is not kept.
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    MiniGame::GameOver();
}

void HipposWatering::Win()
{
    // They set off before End() is called, so the walk goes on beneath the praise.
    for (const WateredHippo& hippo : _availableHippos)
        hippo.WalkAway();
    End({.AfterPraise = AudioNames::HP_MOM_25});
}

} // namespace content::hippopotamus
