#pragma once

#include "scenario/step.h"

namespace minigame {

using namespace scenario;

enum class HintRepeat { Once, Looped };

/// Runs a game's hints when a measure of the child's trouble reaches their keys: a one-shot hint once until the next
/// reset, a looped one at every multiple of its key.
template <class TKey>
class HelpInvoker {
public:
    /// With the key, after a hint has run.
    Event<TKey> OnInvoke;
    /// Games take a showing hint off the screen here.
    Event<> OnReset;

    /// Throws for a key that has a hint already; an empty action is ignored. Both of these arm every hint anew.
    void ActionRegistration(TKey invokeKey, Action action, HintRepeat repeat = HintRepeat::Once);
    void ActionUnregistration(TKey invokeKey);
    /// Starts the measure from 0, and arms every hint.
    virtual void Reset();
    /// Arms every hint anew, and leaves the measure as it is.
    void ResetUpdateList();
    /// A copy, which later registrations do not change.
    std::map<TKey, Action> GetRegisteredActions() const;
    /// The keys that have a hint, in their order.
    std::vector<TKey> Keys() const;
    /// How far the measure has come since the last reset: for what watches the ladder climb.
    TKey Measure() const { return _measure; }

protected:
    struct HelpAction {
        Action Help;
        bool IsLoop = false;
        /// Since it was armed.
        int Firings = 0;
    };

    ~HelpInvoker() = default;

    virtual bool IsLoopDue(TKey key, int firings) const = 0;
    /// In the order of the keys, up to and including the first one-shot hint.
    void FireDueHints();

    std::map<TKey, HelpAction> _hints;
    TKey _measure = 0;
};

/// Hints by the seconds for which the child has done nothing.
class TimeHelpInvoker final : public HelpInvoker<float> {
public:
    /// Called once a frame while play is open. The time between two calls counts whole, unless a finger is held on the
    /// screen: a child who drags or holds something is not idle, and no hint starts under the finger.
    void Update();
    /// Says whether a finger is held on the screen; the game that owns the clock gives it.
    void HeldBy(std::function<bool()> isFingerHeld) { _isFingerHeld = std::move(isFingerHeld); }
    /// The time from now until the next `Update` does not count.
    void Suspend() { _lastUpdateTime.reset(); }
    void Reset() override;
    /// Keeps the hints.
    void Clear() { Reset(); }

private:
    bool IsLoopDue(float key, int firings) const override { return _measure >= key * static_cast<float>(firings + 1); }

    std::optional<double> _lastUpdateTime;
    std::function<bool()> _isFingerHeld;
};

/// Hints by the number of wrong taps.
class MisTapHelpInvoker final : public HelpInvoker<int> {
public:
    /// With the count, at each wrong move counted, before the hints that it brings: for a game that counts another's
    /// wrong moves as its own.
    Event<int> OnMisTap;

    void MisTap();
    /// Removes the hints, without raising `OnReset`.
    void Clear();

private:
    bool IsLoopDue(int key, int) const override { return _measure % key == 0; }
};

} // namespace minigame
