/*
 * Runs a game of finding pairs of motorcycles. The places are shuffled once, and at the start each
 * motorcycle gets its task and then a place, while input stays locked through two spoken lines. A
 * finger then shows the tutorial by tapping on motorcycles, and later hints choose their target by
 * what is currently selected. Once all pairs are found, the motorcycles ride off one after
 * another. Each carries a run number that makes its pending delays lapse when it is reset.
 */
#include "content/transport/motorcycle/find_motorcycles_couple.h"

#include "scenario/steps/skeleton_steps.h"

namespace content::motorcycle {

REGISTER_TYPE(MotorcycleCoupleObject);
REGISTER_TYPE(FindMotorcyclesCouple);

void MotorcycleCoupleObject::OnCreate()
{
    _animator = Attached<SkeletonRenderer>();
    _collider = Attached<Collider2D>();
    if (!_animator || !_collider)
        throw ContentError("a motorcycle of the pairs needs its rig and its collider on its own node");
}

void MotorcycleCoupleObject::SetObjectPoint(const SimilarObjectPoint& pointToSet)
{
    SimilarMinigameObject::SetObjectPoint(pointToSet);
    // The pairs game has places of no other kind.
    const auto* place = static_cast<const MotorcyclesPairObjectPoint*>(&pointToSet);
    // The casts here and in SetTask are unchecked, so the argument must really be of the derived
    // type.
    _rideAwayPoint = place->RideAwayPoint;
    // The current order and scale are saved for ResetObject before the place's own replace them.
    // Placing a motorcycle twice without a reset between would save the first place's values as
    // the defaults.
    _defaultSortingOrder = _animator->SortingOrder();
    _animator->SetSortingOrder(place->SortingOrder);
    if (_dustParticle)
        _dustParticle->SetSortingOrder(place->SortingOrder - 1);
    _defaultSkeletonScaleX = _animator->SkeletonScale().x;
    _animator->SetSkeletonScaleX(place->ScaleX);
    FingerHelperOffset = place->FingerHelperOffset;
    _collider->SetEnabled(true);
}

void MotorcycleCoupleObject::SetTask(const MatchTask& coupleData)
{
    // The pairs game has pairs of no other kind.
    const auto* pair = static_cast<const MotorcycleMatchTask*>(&coupleData);
    SimilarMinigameObject::SetTask(coupleData);
    _speed = pair->Speed();
    // Skin and speed come from the pair, so the motorcycles of one pair look and ride alike.
    _animator->SetSkin(NameOf(pair->Skin()));
    scenario::LoopAnimation(_animator, _idleAnimation);
}

void MotorcycleCoupleObject::SetInteractable(bool state)
{
    _collider->SetEnabled(state);
}

void MotorcycleCoupleObject::ResetObject()
{
    // Makes every delay begun by an earlier RunAway stale, so a motorcycle that has been reset
    // does not set off afterwards.
    ++_rideRun;
    EnableSelectionHighlight(false, false);
    _animator->SetSkeletonScaleX(_defaultSkeletonScaleX);
    KillTweens(GetNode());
    SetInteractable(false);
    _animator->SetSortingOrder(_defaultSortingOrder);
    if (_dustParticle)
        _dustParticle->Stop();
    scenario::LoopAnimation(_animator, _idleAnimation);
}

void MotorcycleCoupleObject::Select(Action onComplete, bool isSuccessfulSelection)
{
    // An unsuccessful pick shows nothing and does not call onComplete, so a caller must not wait
    // for it then.
    if (isSuccessfulSelection)
        EnableSelectionHighlight(true, true, std::move(onComplete));
}

void MotorcycleCoupleObject::ResetSelection()
{
    EnableSelectionHighlight(false, true);
}

void MotorcycleCoupleObject::OnAllSimilarObjectsFound()
{
    // The glow fades because the pair is settled; the slot stays at FoundAlpha until RunAway
    // brings it back to full.
    EnableSelectionHighlight(false, true);
    if (_slotVisibility)
        _slotVisibility->Fade(FoundAlpha, 1);
}

void MotorcycleCoupleObject::EnableSelectionHighlight(bool enableState, bool useTween, Action onComplete)
{
    // A fade still running would fight the new one over the same alpha, so it ends first.
    if (_highlightTween.IsAlive())
        _highlightTween.Kill();
    if (_particleHighlight) {
        if (enableState)
            _particleHighlight->Play();
        else
            _particleHighlight->Stop();
    }
    const float alpha = enableState ? 1.0f : 0.0f;
    // The instant way returns before onComplete is looked at: the callback goes only with a tween.
    if (!useTween) {
        _selectionHighlight->SetAlpha(alpha);
        return;
    }
    _highlightTween = TweenFade(_selectionHighlight, alpha, GlowSeconds);
    if (onComplete)
        _highlightTween.OnComplete(std::move(onComplete));
}

void MotorcycleCoupleObject::RunAway(float delay)
{
    // The number is captured by both delays. If this run is 4 and ResetObject then raises the
    // counter to 5, each delay finds 4 against 5 and does nothing.
    const int run = ++_rideRun;
    if (_slotVisibility)
        _slotVisibility->Fade(1, 1);
    Delay(this, delay, [this, run] {
        if (run != _rideRun)
            return;
        if (_dustParticle)
            _dustParticle->Play();
        scenario::LoopAnimation(_animator, _startEngineAnimation);
        Delay(this, RevSeconds, [this, run] {
            if (run != _rideRun || !_rideAwayPoint)
                return;
            const Vec2 to = _rideAwayPoint->Position();
            // Distance over speed, so 12 units at speed 6 take 2 seconds. The floor of 0.01 keeps
            // a speed of zero from dividing by zero.
            const float seconds = glm::distance(Vec2(GetNode()->Position()), to) / std::max(_speed, 0.01f);
            scenario::LoopAnimation(_animator, _driveAnimation);
            TweenMove(GetNode(), to, seconds).SetEase(Ease::Linear).OnComplete([this] {
                scenario::LoopAnimation(_animator, _idleAnimation);
            });
            if (_dustParticle)
                _dustParticle->Stop();
        });
    });
}

void FindMotorcyclesCouple::CheckFields() const
{
    FindSimilarObjectsMinigame::CheckFields();
    size_t motorcycles = 0;
    for (const MotorcycleMatchTask& pair : MatchTasks)
        motorcycles += pair.TaskObjects().size();
    // Three pairs of two need at least six places; five are refused, and spare ones are allowed.
    if (ObjectPoints.size() < motorcycles)
        throw ContentError("the motorcycles of the pairs need a place each");
}

void FindMotorcyclesCouple::OnInitialize()
{
    // The places are shuffled as the story is built, so that a story resumed here finds the same ones.
    foundation::Feature::Shuffle(ObjectPoints);
}

void FindMotorcyclesCouple::SetObjectsPoints()
{
    // Passes the places in their shuffled order, as addresses of the base type that PlaceObjects
    // takes.
    PlaceObjects(foundation::AddressesOf<const SimilarObjectPoint>(ObjectPoints));
}

void FindMotorcyclesCouple::OnStartScenario()
{
    // Starting again shows the tutorial from its first motorcycle.
    _shownFingerCount = 0;
    _isTutorialPlayed = false;
    InitializeTasks();
    FindSimilarObjectsMinigame::OnStartScenario();
    SetObjectsPoints();
    // The unlock sits in the innermost callback, after both lines. Each step checks HasEnded
    // first, so a game that ended meanwhile starts no further line and is not unlocked from here.
    BaseInput.IsLock = true;
    CurrentTaskSound = ClipOf(Line(AudioNames::MOM_19));
    After(StartDelay, [this] {
        PlayTaskSound(true, [this] {
            if (HasEnded())
                return;
            CurrentTaskSound = ClipOf(Line(AudioNames::MOM_20));
            PlayTaskSound(true, [this] {
                if (HasEnded())
                    return;
                TutorialFingerHelp();
                BaseInput.IsLock = false;
            });
        });
    });
}

MotorcycleCoupleObject* FindMotorcyclesCouple::GetTutorialHelpedObject()
{
    SimilarMinigameObject* helped = nullptr;
    // With a motorcycle already picked, the finger goes to its partner, and that one showing
    // completes the tutorial. Unlike GetHelpedObject, this method changes state: calling it uses
    // up a step.
    if (!SelectionStack.empty()) {
        const SimilarMinigameObject* picked = SelectionStack.back();
        const auto pair = std::ranges::find(MatchTasks, picked->TaskIndex(), &MatchTask::TaskIndex);
        if (pair == MatchTasks.end()) {
            ++_shownFingerCount;
            return nullptr;
        }
        for (SimilarMinigameObject* object : pair->TaskObjects())
            if (std::ranges::find(SelectionStack, object) == SelectionStack.end()) {
                helped = object;
                break;
            }
        _isTutorialPlayed = true;
    } else {
        const auto open = std::ranges::find_if(MatchTasks, [](const MatchTask& pair) { return !pair.IsCompleted(); });
        // Every pair found: there is nothing to show.
        if (open == MatchTasks.end())
            return nullptr;
        const auto& objects = open->TaskObjects();
        const int last = static_cast<int>(objects.size()) - 1;
        // For a pair, the first call gives index 0 and the second gives 1, which is the last and
        // so marks the tutorial as played. The clamp keeps later calls on the last motorcycle.
        const int index = std::clamp(_shownFingerCount, 0, last);
        helped = objects[index];
        if (index == last)
            _isTutorialPlayed = true;
    }
    ++_shownFingerCount;
    return dynamic_cast<MotorcycleCoupleObject*>(helped);
}

MotorcycleCoupleObject* FindMotorcyclesCouple::GetHelpedObject() const
{
    // The partner of the latest pick is the most useful hint. If the whole pair is already
    // selected, there is no hint.
    if (!SelectionStack.empty()) {
        const SimilarMinigameObject* picked = SelectionStack.back();
        const auto pair = std::ranges::find(MatchTasks, picked->TaskIndex(), &MatchTask::TaskIndex);
        if (pair == MatchTasks.end())
            return nullptr;
        for (SimilarMinigameObject* object : pair->TaskObjects())
            if (std::ranges::find(SelectionStack, object) == SelectionStack.end())
                return dynamic_cast<MotorcycleCoupleObject*>(object);
        return nullptr;
    }
    // With nothing picked, the hint is the first motorcycle of the first pair still open, the same
    // one until that pair is found.
    const auto open = std::ranges::find_if(MatchTasks, [](const MatchTask& pair) { return !pair.IsCompleted(); });
    if (open == MatchTasks.end() || open->TaskObjects().empty())
        return nullptr;
    return dynamic_cast<MotorcycleCoupleObject*>(open->TaskObjects().front());
}

void FindMotorcyclesCouple::PulseHelp()
{
    if (MotorcycleCoupleObject* helped = GetHelpedObject())
        Punch(helped->GetNode(), 0.2f);
}

void FindMotorcyclesCouple::FingerHelp()
{
    // The offset comes from the place, as set in SetObjectPoint, so it fits wherever the
    // motorcycle stands.
    if (MotorcycleCoupleObject* helped = GetHelpedObject())
        ShowFingerAtPoint(Vec2(helped->GetNode()->Position()) + helped->FingerHelperOffset);
}

void FindMotorcyclesCouple::TutorialFingerHelp()
{
    // The flag is set while the last target is being chosen, so that tap is still shown and the
    // loop stops here on the following call.
    if (_isTutorialPlayed || HasEnded())
        return;
    MotorcycleCoupleObject* helped = GetTutorialHelpedObject();
    Finger* finger = CommonData->Finger;
    if (!helped || !finger)
        return;
    // Taps on the couple again and again until the tutorial is over; any other hint's fade ends the loop.
    finger->TapOnceAt(Vec2(helped->GetNode()->Position()) + helped->FingerHelperOffset, TutorialTapSeconds,
                      [this] { TutorialFingerHelp(); });
}

void FindMotorcyclesCouple::OnAllTasksComplete()
{
    ResetHelpers();
    BaseInput.IsLock = true;
    float delay = 0;
    for (const MotorcycleMatchTask& pair : MatchTasks)
        for (SimilarMinigameObject* object : pair.TaskObjects()) {
            if (auto* motorcycle = dynamic_cast<MotorcycleCoupleObject*>(object))
                motorcycle->RunAway(delay);
            // The gap grows for each object across all pairs, so they leave one by one: of six,
            // the first goes at once and the sixth waits five gaps.
            delay += RideAwayGap;
        }
    End({.Seconds = EndSeconds});
}

} // namespace content::motorcycle
