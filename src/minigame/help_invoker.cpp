/*
 * Keeps hints in a map sorted by key and runs those whose key a growing measure has reached. Idle
 * time adds the seconds between updates to the measure and a wrong tap adds one; both then walk
 * the map from the lowest key. Each hint counts its firings since it was last armed, which keeps a
 * one-shot hint from coming twice and tells a looped idle hint which multiple is next.
 */
#include "minigame/help_invoker.h"

namespace minigame {

template <class TKey>
void HelpInvoker<TKey>::ActionRegistration(TKey invokeKey, Action action, HintRepeat repeat)
{
    if (!action)
        return;
    if (invokeKey <= 0 || _hints.contains(invokeKey))
        throw std::invalid_argument(fmt::format("A hint needs a positive key of its own, not {}", invokeKey));
    _hints[invokeKey] = {std::move(action), repeat == HintRepeat::Looped};
    ResetUpdateList();
}

template <class TKey>
void HelpInvoker<TKey>::ActionUnregistration(TKey invokeKey)
{
    _hints.erase(invokeKey);
    ResetUpdateList();
}

template <class TKey>
void HelpInvoker<TKey>::Reset()
{
    _measure = 0;
    ResetUpdateList();
    OnReset.Raise();
}

template <class TKey>
void HelpInvoker<TKey>::ResetUpdateList()
{
    for (auto& [key, hint] : _hints)
        hint.Firings = 0;
}

template <class TKey>
std::map<TKey, Action> HelpInvoker<TKey>::GetRegisteredActions() const
{
    std::map<TKey, Action> actions;
    for (const auto& [key, hint] : _hints)
        actions.emplace(key, hint.Help);
    return actions;
}

template <class TKey>
std::vector<TKey> HelpInvoker<TKey>::Keys() const
{
    std::vector<TKey> keys;
    for (const auto& [key, hint] : _hints)
        keys.push_back(key);
    return keys;
}

// A one-shot hint ends the walk, so one call gives at most one of them: with one-shot hints at 5
// and 7 and a measure of 8, this call gives 5 and the next gives 7.
template <class TKey>
void HelpInvoker<TKey>::FireDueHints()
{
    // A hint may reset or change the schedule, so each turn looks up the next key afresh.
    TKey key = 0;
    for (auto next = _hints.begin(); next != _hints.end() && next->first <= _measure; next = _hints.upper_bound(key)) {
        key = next->first;
        if (next->second.IsLoop ? !IsLoopDue(key, next->second.Firings) : next->second.Firings > 0)
            continue;
        // Counted before the hint runs, so that a hint which resets the invoker leaves itself
        // armed.
        ++next->second.Firings;
        // A copy, since the hint may remove its own entry from the map while it runs.
        const HelpAction hint = next->second;
        hint.Help();
        OnInvoke.Raise(key);
        if (!hint.IsLoop)
            return;
    }
}

template class HelpInvoker<float>;
template class HelpInvoker<int>;

void TimeHelpInvoker::Update()
{
    if (_hints.empty())
        return;
    if (_isFingerHeld && _isFingerHeld()) {
        Suspend();
        return;
    }
    const double now = Time::PreciseNow();
    // The first update after a reset or a suspension adds 0 and only notes the time.
    _measure += static_cast<float>(now - _lastUpdateTime.value_or(now));
    _lastUpdateTime = now;
    FireDueHints();
}

void TimeHelpInvoker::Reset()
{
    _lastUpdateTime.reset();
    HelpInvoker::Reset();
}

void MisTapHelpInvoker::MisTap()
{
    // Without hints a wrong tap is neither counted nor announced.
    if (_hints.empty())
        return;
    ++_measure;
    OnMisTap.Raise(_measure);
    FireDueHints();
}

void MisTapHelpInvoker::Clear()
{
    _hints.clear();
    _measure = 0;
}

} // namespace minigame
