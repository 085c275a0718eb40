/*
 * Runs a matching game in rounds: the monkeys show what they wear, hide it, and are then picked in
 * couples. The game drives each monkey through Select, ResetSelection and ResetObject, while the
 * base class handles ordinary picks and keeps them in SelectionStack. Input is locked from the
 * start of a round until its task has been spoken, and again once all couples are found. The count
 * of finished rounds picks the next spoken task and decides when the game ends.
 */
#include "content/savanna/monkey/monkey_couples.h"

#include "engine/input/input.h"
#include "scenario/companion/skeleton_extensions.h"

namespace content::monkey {

REGISTER_TYPE(MonkeyCoupleObject);
REGISTER_TYPE(FindMonkeysCouple);

void MonkeyCoupleObject::OnCreate()
{
    _animator = Attached<SkeletonRenderer>();
    _collider = Attached<Collider2D>();
    _selectonHighlight->SetAlpha(0);
}

void MonkeyCoupleObject::SetObjectPoint(const SimilarObjectPoint& point)
{
    // The game places its monkeys only at places of its own kind.
    const auto* place = static_cast<const MonkeysPairObjectPoint*>(&point);
    SimilarMinigameObject::SetObjectPoint(point);
    _runawayPoint = place->RunAwayPoint;
    // Saved before the place's own order overwrites it, for ResetObject to put back. A second
    // place set without a reset between would save the first place's order as the default.
    _defaultSortingOrder = _animator->SortingOrder();
    _animator->SetSortingOrder(place->SortingOrder);
}

void MonkeyCoupleObject::SetTask(const MatchTask& task)
{
    const auto* couple = static_cast<const MonkeysMatchTask*>(&task);
    SimilarMinigameObject::SetTask(task);
    scenario::SpineExtensions::SetShadowVisibility(_animator, true);
    _selectedIdleAnimationName = couple->SelectedIdleAnimation();
    _onSelectedAnimationName = couple->SelectedAnimation();
    _reverseAnimation = couple->ReversAnimation();
    _animator->PlayLooped(AnimationMonkey::Idle_Stay);
}

void MonkeyCoupleObject::EnableSelectionHighlight(bool enable, bool useTween, Action onComplete)
{
    // A fade still running would fight the new alpha, so it ends first, also when the alpha is set
    // at once.
    _highlightTween.Kill();
    if (_particlesHighlight) {
        if (enable)
            _particlesHighlight->Play();
        else
            _particlesHighlight->Stop();
    }
    const float alpha = enable ? 1.0f : 0.0f;
    if (!useTween)
        return _selectonHighlight->SetAlpha(alpha);
    _highlightTween = TweenFade(_selectonHighlight, alpha, HighlightSeconds).OnComplete(std::move(onComplete));
}

void MonkeyCoupleObject::PlaySelectionIdleAnimation(Action onComplete)
{
    StopSelectionRoutine();
    _animator->Play(_selectedIdleAnimationName);
    // At most one delayed step is pending per monkey, either taking the item off or running away;
    // a new selection or a reset cancels it.
    if (onComplete)
        _selectionDelay = Delay(this, HoldItemSeconds, std::move(onComplete));
}

void MonkeyCoupleObject::StopSelectionRoutine()
{
    _selectionDelay.Kill();
}

void MonkeyCoupleObject::Select(Action onComplete, bool isSuccessfulSelection)
{
    // Cancels a pending turn back, which would otherwise take the item off in the middle of the
    // new selection.
    StopSelectionRoutine();
    if (isSuccessfulSelection)
        EnableSelectionHighlight(true, true);
    // The item is already up, as in the hold of ResetSelection, so the callback runs at once
    // instead of after the putting-on animation.
    if (_animator->CurrentAnimation() == _selectedIdleAnimationName) {
        if (onComplete)
            onComplete();
        return;
    }
    _animator->Play(_onSelectedAnimationName).Completed.Add(this, [this, onComplete](Playback&) {
        _animator->PlayLooped(_selectedIdleAnimationName);
        if (onComplete)
            onComplete();
    });
}

void MonkeyCoupleObject::ResetSelection()
{
    EnableSelectionHighlight(false, true);
    // The glow fades within 0.5 seconds while the item stays up for 2; only then does the monkey
    // take it off.
    PlaySelectionIdleAnimation([this] {
        _animator->Play(_reverseAnimation);
        _animator->Queue(AnimationMonkey::Idle_Stay, {.Loop = true});
    });
}

void MonkeyCoupleObject::OnAllSimilarObjectsFound()
{
    EnableSelectionHighlight(false, true);
    PlaySelectionIdleAnimation([this] { RunAway(); });
}

void MonkeyCoupleObject::RunAway()
{
    Node* self = GetNode();
    const Vec2 target = _runawayPoint->Position();
    _animator->SetSkeletonScaleX(self->Position().x > target.x ? 1 : -1);
    _animator->PlayLooped(AnimationMonkey::Run);
    const float seconds = glm::distance(Vec2(self->Position()), target) / RunningSpeed;
    TweenMove(self, target, seconds).OnComplete([this] { _animator->PlayLooped(AnimationMonkey::Idle_Stay); });
}

void MonkeyCoupleObject::ResetObject()
{
    EnableSelectionHighlight(false, false);
    StopSelectionRoutine();
    _animator->SetSkeletonScaleX(1);
    // Stops a run still under way, which would go on pulling the monkey away from its next place.
    KillTweens(GetNode());
    SetInteractable(true);
    _animator->SetSortingOrder(_defaultSortingOrder);
    _animator->PlayLooped(AnimationMonkey::Idle_Stay);
}

std::vector<MonkeyCoupleObject*> FindMonkeysCouple::Monkeys() const
{
    std::vector<MonkeyCoupleObject*> monkeys;
    for (const MonkeysMatchTask& couple : MatchTasks) {
        for (SimilarMinigameObject* monkey : couple.TaskObjects())
            monkeys.push_back(static_cast<MonkeyCoupleObject*>(monkey));
    }
    return monkeys;
}

void FindMonkeysCouple::OnStartScenario()
{
    InitializeTasks();
    FindSimilarObjectsRules::OnStartScenario();
    SetObjectsPoints();
    BaseInput.IsLock = true;
    // The preview shows the items without a glow. Turning back starts at 3 seconds, and the
    // 2-second hold keeps the items up until about second 5.
    for (MonkeyCoupleObject* monkey : Monkeys())
        monkey->Select({}, false);
    After(TaskAfterSeconds, [this] {
        PlayStartTask(_loopTaskNames.at(static_cast<size_t>(_completedGameLoopsCount)), true,
                      [this] { BaseInput.IsLock = false; });
    });
    After(PreviewSeconds, [this] {
        for (MonkeyCoupleObject* monkey : Monkeys())
            monkey->ResetSelection();
    });
}

void FindMonkeysCouple::PlayStartTask(AudioNames taskName, bool playUniversalTask, Action onComplete)
{
    CurrentTaskSound = ClipOf(taskName);
    PlayTaskSound(true, [this, playUniversalTask, onComplete = std::move(onComplete)] {
        // Set whether or not it is spoken now, so MOM_13 is the current task sound from here on.
        CurrentTaskSound = ClipOf(AudioNames::MOM_13);
        if (playUniversalTask)
            PlayTaskSound(true, onComplete);
        else if (onComplete)
            onComplete();
    });
}

void FindMonkeysCouple::OnFingerDown(const FingerHit& hit)
{
    // A monkey of another couple than the one picked turns them all back, quietly: it was a look, not a mistake.
    if (!BaseInput.IsLock && !Input::IsPointerOverUi() && hit.Hit2D && !SelectionStack.empty()) {
        auto* monkey = hit.Hit2D.Attached<MonkeyCoupleObject>();
        if (monkey && monkey->TaskIndex() != SelectionStack.back()->TaskIndex()) {
            TimeHelpInvoker.Reset();
            // The tapped monkey shows its item, then holds it and takes it off. Returning below
            // keeps the base class from handling this tap; a first pick or a monkey of the same
            // couple does go on to it.
            monkey->Select([monkey] { monkey->ResetSelection(); }, false);
            ClearSelectionStack(true);
            return;
        }
    }
    FindSimilarObjectsMinigame::OnFingerDown(hit);
}

void FindMonkeysCouple::OnAllTasksComplete()
{
    ResetHelpers();
    BaseInput.IsLock = true;
    // Counted before the comparison, so the count is also the index of the next task. With two
    // names, the first round leaves 1 and goes on to name 1; the second leaves 2 and ends the
    // game.
    if (++_completedGameLoopsCount == static_cast<int>(_loopTaskNames.size())) {
        // Confetti with the last praise, and again once the couples have run off.
        End({.LastPart = [this](float, Action over) {
            After(LoopEndSeconds, [this, over = std::move(over)] {
                EndingConfetti();
                After(EndSeconds, over);
            });
        }});
        return;
    }
    PlayPraise();
    After(LoopEndSeconds, [this] { NextLoop(); });
}

void FindMonkeysCouple::NextLoop()
{
    TweenFade(Data.FadeScreen, 1, FadeSeconds).OnComplete([this] {
        // Done behind the opaque screen, so the child does not see the monkeys change places. The
        // reset comes before the new places because those save the sorting order afresh.
        for (MonkeysMatchTask& couple : MatchTasks)
            couple.ResetTask();
        SetObjectsPoints();
        TweenFade(Data.FadeScreen, 0, FadeSeconds).OnComplete([this] {
            AreAllTasksCompleted = false;
            ResetHelpers();
            // Later rounds have no preview and skip the general task; input opens once the round's
            // own task has been spoken.
            PlayStartTask(_loopTaskNames.at(static_cast<size_t>(_completedGameLoopsCount)), false,
                          [this] { BaseInput.IsLock = false; });
        });
    });
}

MonkeyCoupleObject* FindMonkeysCouple::GetHelpedObject() const
{
    const SimilarMinigameObject* picked = SelectionStack.empty() ? nullptr : SelectionStack.back();
    for (const MonkeysMatchTask& couple : MatchTasks) {
        // With a monkey picked, only its own couple counts, so the help points to its partner.
        // With none picked, the first couple not yet completed gives its first monkey. If nothing
        // is left to point at, the result is null and both helps do nothing.
        if (picked ? couple.TaskIndex() != picked->TaskIndex() : couple.IsCompleted())
            continue;
        for (SimilarMinigameObject* monkey : couple.TaskObjects()) {
            if (std::ranges::find(SelectionStack, monkey) == SelectionStack.end())
                return static_cast<MonkeyCoupleObject*>(monkey);
        }
    }
    return nullptr;
}

void FindMonkeysCouple::PulseHelp()
{
    if (MonkeyCoupleObject* monkey = GetHelpedObject())
        PunchScale(monkey->GetNode(), Vec3(PulseValue), PulseSeconds, {.Vibrato = 4, .Elasticity = 1});
}

void FindMonkeysCouple::FingerHelp()
{
    if (MonkeyCoupleObject* monkey = GetHelpedObject())
        ShowFingerAtPoint(Vec2(monkey->GetNode()->Position()) + FingerOffset);
}

} // namespace content::monkey
