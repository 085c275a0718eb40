/*
 * Lowers a game's score whenever one of its two help invokers gives a hint.
 */
#include "minigame/score.h"

namespace minigame {

namespace {

/// 0 without hints.
template <class TKey>
TKey LargestKeyOf(const HelpInvoker<TKey>& helper)
{
    const std::map<TKey, Action> hints = helper.GetRegisteredActions();
    return hints.empty() ? 0 : hints.rbegin()->first;
}

} // namespace

// The largest keys are read once, here; hints registered later do not change the shares.
MiniGameScore::MiniGameScore(float maxScore, MisTapHelpInvoker& misTapHelper, TimeHelpInvoker& timeHelper)
    : _score(maxScore), _maxScore(maxScore), LastTapIndex(LargestKeyOf(misTapHelper)),
      LastHelpTime(LargestKeyOf(timeHelper))
{
    misTapHelper.OnInvoke.Add(this, &MiniGameScore::MisTapHelper_OnInvoke);
    timeHelper.OnInvoke.Add(this, &MiniGameScore::TimeHelper_OnInvoke);
}

void MiniGameScore::TimeHelper_OnInvoke(float waitTime)
{
    if (LastHelpTime > 0)
        _score -= waitTime / LastHelpTime;
}

void MiniGameScore::MisTapHelper_OnInvoke(int misTapCount)
{
    // With hints at 2 and 4 mistaps, the first costs 0.5 and the second 1. The casts prevent
    // integer division.
    if (LastTapIndex > 0)
        _score -= static_cast<float>(misTapCount) / static_cast<float>(LastTapIndex);
}

} // namespace minigame
