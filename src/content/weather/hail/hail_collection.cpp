/*
 * Runs a counting game in which tapped hailstones fly to a character's paw. Introduce speaks the
 * task and opens input; OnFingerDown then takes a stone out of _left and hands it to RightAction,
 * which starts the count and the flight side by side. Three things must be over before WaitCounter
 * ends the game: the needed count, the list of stones left, and the flights in _inFlight. Input is
 * locked during each count, but a flight may outlast it, so several stones can be in the air
 * together.
 */
#include "content/weather/hail/hail_collection.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/steps/skeleton_steps.h"

namespace content::hail {

using enum AudioNames;

Tween HailCollection::Hail::Hide(float duration) const
{
    return TweenFade(_renderer, 0, duration);
}

void HailCollection::Hail::Pulse(float value, float duration, int vibrato)
{
    // The punch is measured from the current scale, so a pulse begun during another would start
    // from a swollen size.
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* node = Transform();
    PunchScale(node, node->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1}).OnComplete([this] {
        _isScaleLocked = false;
    });
}

void HailCollection::CheckFields() const
{
    // The game ends when the last hailstone is counted: there must be a number for each.
    if (_hailsToCollect.size() != _counterSounds.size())
        throw std::invalid_argument("the hailstones and the counting clips differ in number");
}

void HailCollection::OnInitialize()
{
    _left.clear();
    for (Hail& hail : _hailsToCollect) {
        // These pointers lead into _hailsToCollect, which must keep its size from here on. Only
        // _left shrinks during play.
        _left.push_back(&hail);
    }
    Moves.Needed = static_cast<int>(_counterSounds.size());
}

void HailCollection::OnInitializeHelpers()
{
    NameHint("TumoHelp", [this] { TumoHelp(); });
}

void HailCollection::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&HailCollection::OnFingerDown);
    Node* tumo = _tumoAnimator->GetNode();
    tumo->SetPosition(_tumoStartPoint->Position());
    tumo->SetLocalScale(_tumoStartPoint->LocalScale());
    _tumoAnimator->SetSkeletonScaleX(1);
    StartRoutine(Introduce());
}

Routine HailCollection::Introduce()
{
    co_await Seconds(1);
    co_await Saying(_tumoAnimator, HAIL_KID_13, AnimationTumo::Hail_Idle_Hail_Talk,
                    NameOf(AnimationTumo::Hail_Idle_Hail_Hand));
    // The hailstone in his paw melts away while the mother speaks.
    _tumoHailVisibility->Fade(0, 1);
    const float melting = 1;
    const float said = Say(HAIL_MOM_14);
    // Waits for the longer of the two: a line of 3.2 seconds holds for 3.2, one of half a second
    // still leaves the full second for the fade.
    co_await Seconds(std::max(melting, said));
    scenario::LoopAnimation(_tumoAnimator, _hailReceiveAnimationName);
    co_await Saying(HAIL_MOM_15);
    Moves.Show();
    BaseInput.IsLock = false;
}

void HailCollection::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    // Tumo is tested before the hailstones, so a stone lying within his area cannot be picked
    // there. The tap makes him play his help animation and still counts as a miss.
    if (IsTouched(*_tumoArea->GetNode(), point)) {
        TumoHelp();
        return MisTap();
    }
    Hail* hail = TouchedAmong(point, _left, &Hail::Transform);
    if (!hail)
        return MisTap();
    // Gone from the ground at once: a second tap where it lay finds nothing.
    std::erase(_left, hail);
    ResetHelpers();
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(point);
    RightAction(hail);
}

void HailCollection::RightAction(Hail* hail)
{
    BaseInput.IsLock = true;
    // The clip is chosen before Moves.Count() raises the number, because the clips are numbered
    // from zero: the first tap finds Done at 0 and plays clip 0. In the other order, the last tap
    // would ask for a clip past the end, and at() would throw.
    PlaySoundCount(Moves.Done, [this] {
        // After the last stone the lock stays on, so nothing can be tapped while the game closes.
        if (!Moves.IsReached())
            BaseInput.IsLock = false;
    });
    Moves.Count();
    hail->ChangeOrder(5);
    TumoReceiveHail();
    ++_inFlight;
    MoveHailToTumo(hail, [this, hail] {
        hail->Hide(_hailFadeDuration).OnComplete([this] {
            --_inFlight;
            // Checked after each fade, but it holds only for the last stone to vanish, so the
            // ending starts once, even if stones overlap in the air.
            if (Moves.IsReached() && _left.empty() && _inFlight == 0)
                StartRoutine(WaitCounter());
        });
    });
}

void HailCollection::PlaySoundCount(int count, Action onEnd)
{
    // Set before Say, so that a callback can only clear it afterwards.
    _isCountSoundPlaying = true;
    Say(_counterSounds.at(static_cast<size_t>(count)), [this, onEnd] {
        _isCountSoundPlaying = false;
        if (onEnd)
            onEnd();
    });
}

Routine HailCollection::WaitCounter()
{
    float waited = 0;
    // The last count may outlast the flight and the fade, so the ending waits for it, but for no
    // more than LongestCountWait seconds in case the callback is late.
    while (_isCountSoundPlaying && waited < LongestCountWait) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    BaseInput.IsLock = true;
    scenario::LoopAnimation(_tumoAnimator, AnimationTumo::Win);
    CelebrateAndEnd(CheerSeconds);
}

void HailCollection::MoveHailToTumo(Hail* hail, Action onArrived)
{
    Node* stone = hail->Transform();
    const Vec2 lift = Vec2(stone->Position()) + Vec2(0, LiftHeight);
    // The time is fixed from where the target is at the start: 9 units at speed 6 take 1.5
    // seconds, after the half second of lifting. If the paw moves meanwhile, the speed changes and
    // not the time.
    const float seconds = glm::distance(lift, Vec2(_hailsTarget->Position())) / _hailsSpeed;
    Sequence(this)
        .Append(TweenMove(stone, lift, LiftSeconds))
        .Join(TweenScale(stone, stone->LocalScale() * _scaleMultiplier, LiftSeconds))
        .Append(TweenScale(stone, ScaleInHand, seconds))
        // It follows Tumo's paw wherever that goes meanwhile.
        .Join(TweenValue(this, 0, 1, seconds,
                         [this, stone, lift](float share) {
                             // The target is read anew at each update. At share 0 the stone is at
                             // the lifted point, at 1 exactly on the target, wherever that has
                             // gone.
                             stone->SetPosition(glm::mix(lift, Vec2(_hailsTarget->Position()), share));
                         }))
        .AppendCall([this, stone, onArrived] {
            // From here the stone is a child of the target and moves with it while it fades.
            stone->SetParent(_hailsTarget);
            onArrived();
        });
}

std::string HailCollection::TumoAnimation() const
{
    return scenario::SpineExtensions::GetCurrentMixAnimation(_tumoAnimator);
}

void HailCollection::TumoHelp() const
{
    // His composites go through his mixer, and are told apart by their names.
    if (TumoAnimation() != NameOf(_helpAnimationName))
        scenario::PlayAnimationOnce(_tumoAnimator, _helpAnimationName, NameOf(_hailReceiveAnimationName));
}

void HailCollection::TumoReceiveHail() const
{
    // If the loop is already playing it is left alone, so it does not jump back to its start with
    // each stone. A help animation still running is cut short by it.
    if (TumoAnimation() != NameOf(_hailReceiveAnimationName))
        scenario::LoopAnimation(_tumoAnimator, _hailReceiveAnimationName);
}

void HailCollection::PulseHelp()
{
    for (Hail* hail : _left)
        hail->Pulse(0.4f, 0.4f, 4);
}

void HailCollection::FingerHelp()
{
    // Points at the first stone left, in the order of _hailsToCollect, since erasing keeps the
    // order of the rest.
    if (!_left.empty())
        ShowFingerAtPoint(_left.front()->Transform()->Position());
}

REGISTER_TYPE(HailCollection);

} // namespace content::hail
