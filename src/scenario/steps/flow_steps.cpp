/*
 * Steps that order other steps or wait. A sequence starts a whole group, counts its completions
 * down, and lets the last one start the next group until none is left.
 */
#include "scenario/steps/flow_steps.h"

namespace scenario {

SequenceScenarioData& SequenceScenarioData::Append(IGameScenario* step)
{
    _sequence.push_back({step});
    return *this;
}

SequenceScenarioData& SequenceScenarioData::Join(IGameScenario* step)
{
    if (_sequence.empty())
        throw std::out_of_range("Join needs a group that Append has opened");
    _sequence.back().push_back(step);
    return *this;
}

void SequenceScenario::StartNextGroup()
{
    if (_terminated || _startedGroups == _data.Groups().size())
        return ReportDone();
    const SequenceScenarioData::Group& group = _data.Groups()[_startedGroups++];
    // The full size is set before any step starts, as a step may complete inside its start: of
    // two, the first takes the count from 2 to 1, not to 0.
    _stepCount = group.size();
    for (IGameScenario* step : group) {
        if (_terminated)
            return;
        step->StartScenario([this] {
            if (!_terminated && --_stepCount == 0)
                StartNextGroup();
        });
    }
}

void SequenceScenario::OnTerminate()
{
    // Groups before the last started one have completed, so only that one is terminated.
    if (std::exchange(_terminated, true) || _startedGroups == 0)
        return;
    for (IGameScenario* step : _data.Groups()[_startedGroups - 1])
        step->TerminateScenario();
}

CustomScenario* CustomScenario::Immediate(Action action)
{
    return Make<CustomScenario>(CustomScenarioData{[action = std::move(action)](const Action& next) {
        action();
        next();
    }});
}

void WaitScenario::OnStart()
{
    DoneWith(Delay(this, _data.WaitTime, [] {}), true);
}

} // namespace scenario
