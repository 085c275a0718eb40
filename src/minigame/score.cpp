#include "minigame/score.h"

namespace minigame {

MiniGameScore::MiniGameScore(float maxScore, MisTapHelpInvoker& misTapHelper, TimeHelpInvoker& timeHelper)
    : _score(maxScore), _maxScore(maxScore), LastTapIndex(misTapHelper.LargestKey()),
      LastHelpTime(timeHelper.LargestKey())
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
    if (LastTapIndex > 0)
        _score -= static_cast<float>(misTapCount) / static_cast<float>(LastTapIndex);
}

} // namespace minigame
