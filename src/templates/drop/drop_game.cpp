/*
 * Lets a dropper release pooled objects onto the targets it passes over. `CheckDropAbility`
 * compares the dropper's landing range with the range of each unlocked target and leaves the
 * result in the ready flags and `IsDroppingAvailable`, which taps and hints then read. A drop
 * locks both its target and the input. `CheckProgress` frees the input once the object has landed,
 * unless the game is won, while the target stays locked until the dropper has passed it.
 */
#include "templates/drop/drop_game.h"

namespace templates {

void DroppedObject::InitializeItem()
{
    DefaultParent = GetNode()->Parent();
    GetNode()->SetActive(false);
    DefaultRenderersOrder.clear();
    // Kept in the order of `_renderers`, so that an index means the same renderer in both lists.
    for (const Renderer* renderer : _renderers)
        DefaultRenderersOrder.push_back(renderer->SortingOrder());
}

void DroppedObject::ResetPoolItem()
{
    GetNode()->SetParent(DefaultParent);
    GetNode()->SetActive(false);
}

void DroppedObject::SetSortingLayer(SortingLayer layer)
{
    for (Renderer* renderer : _renderers)
        renderer->SetSortingLayer(layer);
}

void DroppedObject::SetSortingOrder(int order)
{
    if (!_renderers.empty())
        SortAround(_renderers.front(), _renderers, order);
}

void DroppingObject::PunchScale(float value, float duration, Action onComplete, int vibrato)
{
    // The strength is a share of the current scale, so a punch begun in the middle of another
    // would be measured from a size that is already changed.
    if (IsScaling())
        return;
    _punch = engine::PunchScale(this, GetNode()->LocalScale() * value, duration, {.Vibrato = vibrato})
                 .OnComplete(std::move(onComplete));
}

void DropRules::OnInitializeHelpers()
{
    DefaultHints("Drop");
}

void DropRules::OnFrame()
{
    if (!ReadTouches())
        return;
    CheckDropAbility();
    // Idle time runs only while a tap could succeed, so the child is not hurried when there is
    // nothing to do but wait.
    if (IsDroppingAvailable)
        TimeHelpInvoker.Update();
    else
        TimeHelpInvoker.Suspend();
}

void DropRules::CheckDropAbility()
{
    const float minDrop = DroppingObject->MinDropBound();
    const float maxDrop = DroppingObject->MaxDropBound();
    bool isAnyReady = false;
    for (size_t i = 0; DropTarget* target = TargetAt(i); ++i) {
        // A locked target keeps whatever ready flag it had, which is why `FindReadyTarget` tests
        // the lock as well as the flag.
        if (target->IsLocked()) {
            CheckLockedObject(*target);
        } else if (IsAreasOverrides(minDrop, maxDrop, target->MinX(), target->MaxX())) {
            target->SetIsReadyToDrop(true);
            isAnyReady = true;
        } else if (target->IsReadyToDrop()) {
            // Called only when the overlap ends, whereas the call with true repeats on each check
            // during it. An override of the setter has to bear that repetition.
            target->SetIsReadyToDrop(false);
        }
    }
    DroppingObject->SetIsReadyToDrop(isAnyReady);
    IsDroppingAvailable = isAnyReady;
}

bool DropRules::IsAreasOverrides(float minDrop, float maxDrop, float minTarget, float maxTarget) const
{
    // Ranges that merely touch count as overlapping: 2 to 4 and 4 to 6 give 4 <= 4. For 2 to 4 and
    // 5 to 6 the test is 5 <= 4, which fails.
    return std::max(minDrop, minTarget) <= std::min(maxDrop, maxTarget);
}

void DropRules::CheckLockedObject(DropTarget& target)
{
    // Suits a dropper that travels towards greater x: a target ending at 3 opens once the lower
    // drop bound is beyond 3, not at 3 itself.
    if (target.MaxX() < DroppingObject->MinDropBound())
        target.SetIsLocked(false);
}

void DropRules::OnFingerDown(const FingerHit& hit)
{
    if (DroppingObject->IsDropping())
        return;
    if (hit.Hit2D && hit.Hit2D.GetNode() == DroppingObject->GetNode())
        return IsDroppingAvailable ? DropInto(FindReadyTarget(std::nullopt)) : MisDrop();
    if (DropTarget* target = IsDroppingAvailable ? FindReadyTarget(hit.Point()) : nullptr)
        return DropInto(target);
    // A tap on a target that takes nothing now is as wrong as one on nothing; one on other things is none.
    bool isOnTarget = false;
    for (size_t i = 0; DropTarget* target = TargetAt(i); ++i)
        isOnTarget = isOnTarget || hit.Hit2D.GetNode() == target->Touched();
    if (!hit.Hit2D || isOnTarget)
        MisTap();
}

DropTarget* DropRules::FindReadyTarget(std::optional<Vec2> touch)
{
    std::vector<DropTarget*> ready;
    for (size_t i = 0; DropTarget* target = TargetAt(i); ++i) {
        if (!target->IsLocked() && target->IsReadyToDrop())
            ready.push_back(target);
    }
    if (!touch)
        return ready.empty() ? nullptr : ready.front();
    return TouchedAmong(*touch, ready, &DropTarget::Touched);
}

void DropRules::DropInto(DropTarget* target)
{
    // The object is requested only when there is a target for it, so an override that takes one
    // from a pool does not do so in vain.
    DroppedObject* object = target ? GetObjectToDrop() : nullptr;
    if (!object)
        return;
    ResetHelpers();
    Drop(object, *target, [this] {
        // The game may end while the object is still falling, and progress must not be judged
        // after that.
        if (!HasEnded())
            CheckProgress();
    });
}

void DropRules::Drop(DroppedObject* object, DropTarget& target, Action onComplete)
{
    // Cleared at once, so hints do not offer this target before the next `CheckDropAbility`.
    IsDroppingAvailable = false;
    target.SetIsLocked(true);
    BaseInput.IsLock = true;
    DroppingObject->DropObjectToTarget(object, target.TargetPoint(), [object, onComplete = std::move(onComplete)] {
        // Goes back before the callback, so `onComplete` already finds the object in the pool.
        object->ReturnToPool();
        if (onComplete)
            onComplete();
    });
}

void DropRules::CheckProgress()
{
    if (IsTargetReached())
        GameOver();
    else
        BaseInput.IsLock = false;
}

void DropRules::PulseHelp()
{
    constexpr float power = 0.3f;
    constexpr float seconds = 0.4f;
    constexpr int vibrato = 4;
    if (IsDroppingAvailable)
        DroppingObject->PunchScale(power, seconds, {}, vibrato);
}

void DropRules::FingerHelp()
{
    if (IsDroppingAvailable)
        ShowFingerAtPoint(DroppingObject->FingerHelperPosition(), DroppingObject->WaitForTheTap(true));
}

void DropRules::ResetHelpers()
{
    // Ends the wait that `FingerHelp` may have begun on the dropper.
    DroppingObject->WaitForTheTap(false);
    HintedGame::ResetHelpers();
}

REGISTER_TYPE(DroppedObject);

} // namespace templates
