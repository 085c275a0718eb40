#pragma once

#include "app/config/remote_records.h"
#include "minigame/help_invoker.h"

namespace minigame {

class IScored {
public:
    virtual float Score() const = 0;
    virtual float MaxScore() const = 0;

protected:
    ~IScored() = default;
};

class IGameScoreInitialise {
public:
    virtual void InitializeGameScore(const app::MiniGameData& data) = 0;

protected:
    ~IGameScoreInitialise() = default;
};

/// Starts at the maximum; each hint costs its key's share of the largest key of its kind. It can fall below 0.
class MiniGameScore : public Entity, public IScored {
public:
    MiniGameScore(float maxScore, MisTapHelpInvoker& misTapHelper, TimeHelpInvoker& timeHelper);

    float Score() const override { return _score; }
    float MaxScore() const override { return _maxScore; }

protected:
    virtual void TimeHelper_OnInvoke(float waitTime);
    virtual void MisTapHelper_OnInvoke(int misTapCount);

    float _score;
    const float _maxScore;
    const int LastTapIndex;
    const float LastHelpTime;
};

} // namespace minigame
