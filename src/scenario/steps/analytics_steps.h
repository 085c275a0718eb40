/*
 * Declares steps that drive a timer or send a statistics event, each with a data struct that its
 * constructor takes. The timer is held by a plain pointer and used again on termination, so it
 * must outlive the step's last use.
 */
#pragma once

#include "engine/formats/json.h"
#include "scenario/step.h"
#include "scenario/timer.h"

namespace scenario {

struct ActivateGamePlayTimerScenarioData {
    // With null the step only completes.
    ITimer* Timer = nullptr;
};

class ActivateGamePlayTimerScenario final : public StoryStep {
public:
    explicit ActivateGamePlayTimerScenario(ActivateGamePlayTimerScenarioData data) : _data(data) {}

private:
    void OnStart() override;
    void OnTerminate() override;

    ActivateGamePlayTimerScenarioData _data;
};

struct StopTimerScenarioData {
    ITimer* Timer = nullptr;
    // Resets the timer as well, after stopping it.
    bool ResetTimer = false;
};

class StopTimerScenario final : public StoryStep {
public:
    explicit StopTimerScenario(StopTimerScenarioData data) : _data(data) {}

private:
    void OnStart() override;
    void OnTerminate() override;

    StopTimerScenarioData _data;
};

struct AnalyticalScenarioData {
    std::string EventName;
    // Starts as an empty object, so an event can go out without parameters.
    Json Data = Json::Object();
    /// Asked at each start; its members replace those of `Data`, and stay there.
    std::function<Json()> ParametersProvider;
};

class AnalyticalScenario final : public StoryStep {
public:
    explicit AnalyticalScenario(AnalyticalScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override;

    AnalyticalScenarioData _data;
};

} // namespace scenario
