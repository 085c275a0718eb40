#pragma once

#include "engine/core/time.h"

namespace scenario {

class ITimer {
public:
    virtual float Time() const = 0;
    virtual void ResetTimer() = 0;
    virtual void StartTimer() = 0;
    /// The time stays.
    virtual void StopTimer() = 0;

protected:
    ~ITimer() = default;
};

/// A stopwatch of play time: it counts the scaled frames in which its owner updates it, and so leaves pauses out.
class Timer final : public ITimer {
public:
    float Time() const override { return _time; }
    void ResetTimer() override { _time = 0; }
    void StartTimer() override { _enableGamePlayTimer = true; }
    void StopTimer() override { _enableGamePlayTimer = false; }

    void Update() { _time += _enableGamePlayTimer ? engine::Time::Delta() : 0; }

private:
    bool _enableGamePlayTimer = false;
    float _time = 0;
};

} // namespace scenario
