/*
 * Opens an extra window when the menu passes between certain others. The mediator listens to the
 * context's window changes and asks its invokers in order of falling priority, stopping at the
 * first that returns true. An invoker checks its data against the previous and next keys before it
 * opens anything.
 */
#include "menu/framework/condition_windows.h"

namespace menu {

bool BaseConditionWindowInvoker::TryToInvoke(WindowKey previous, WindowKey next)
{
    // The null test must come first, since the checks behind IsInvokeAvailable read ConditionData.
    if (!ConditionData || !IsInvokeAvailable(previous, next))
        return false;
    const Arguments args{ConditionData->WindowParameters};
    if (ConditionData->IsParentalGateRequired)
        Context->ShowNewMenuWindow(ConditionData->WindowKey, args);
    else
        Context->ShowWindowWithoutControl(ConditionData->WindowKey, args);
    OnWindowShown();
    return true;
}

bool BaseConditionWindowInvoker::IsInvokeAvailable(WindowKey previous, WindowKey next) const
{
    return !IsWindowAlreadyOpened(previous, next) && AreTransitionWindowsCorrect(previous, next);
}

bool BaseConditionWindowInvoker::AreTransitionWindowsCorrect(WindowKey previous, WindowKey next) const
{
    // Both keys must be listed, so an empty list on either side means that the window never opens
    // by this rule.
    return std::ranges::count(ConditionData->AvailablePreviousWindowsKeys, previous) > 0 &&
           std::ranges::count(ConditionData->AvailableNextWindowsKeys, next) > 0;
}

bool BaseConditionWindowInvoker::IsWindowAlreadyOpened(WindowKey previous, WindowKey next) const
{
    // Keeps the window from being offered again on the change into or out of itself, which its own
    // opening can raise.
    return previous == ConditionData->WindowKey || next == ConditionData->WindowKey;
}

ContextConditionWindowInvokersMediator::ContextConditionWindowInvokersMediator(
    IMenuContext* context, const std::vector<IConditionWindowInvoker*>& invokers)
    : _context(context)
{
    for (IConditionWindowInvoker* invoker : invokers)
        AddConditionWindowInvoker(invoker);
    _context->OnWindowChange.Add(this, &ContextConditionWindowInvokersMediator::Offer);
}

void ContextConditionWindowInvokersMediator::AddConditionWindowInvoker(IConditionWindowInvoker* invoker)
{
    _windowInvokers.push_back(invoker);
    // Stable, so equals keep the order in which they were added: with priorities 5 and 1 present,
    // a new 5 lands between them.
    std::ranges::stable_sort(_windowInvokers, std::greater(), &IConditionWindowInvoker::Priority);
}

void ContextConditionWindowInvokersMediator::RemoveConditionWindowInvoker(IConditionWindowInvoker* invoker)
{
    // Only forgets the invoker; disposing of it is left to the caller.
    std::erase(_windowInvokers, invoker);
}

void ContextConditionWindowInvokersMediator::Dispose()
{
    // Clearing the pointer makes a second call harmless, and unsubscribing first means no change
    // is offered to invokers being disposed of.
    if (IMenuContext* context = std::exchange(_context, nullptr))
        context->OnWindowChange.RemoveAll(this);
    // The list is emptied before the loop, so an invoker that removes itself meanwhile does not
    // alter the vector being walked.
    for (IConditionWindowInvoker* invoker : std::exchange(_windowInvokers, {}))
        DisposeIfDisposable(invoker);
}

void ContextConditionWindowInvokersMediator::Offer(WindowKey previous, WindowKey next)
{
    // A copy, because the window that opens may add or remove invokers.
    for (IConditionWindowInvoker* invoker : std::vector(_windowInvokers)) {
        if (invoker->TryToInvoke(previous, next))
            return;
    }
}

} // namespace menu
