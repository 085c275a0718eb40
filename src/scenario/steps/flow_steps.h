#pragma once

#include "scenario/step.h"

namespace scenario {

/// Groups of steps: the groups run in turn, the steps of a group together.
class SequenceScenarioData {
public:
    using Group = std::vector<IGameScenario*>;

    /// Opens a new group.
    SequenceScenarioData& Append(IGameScenario* step);
    /// Adds to the last group; throws when there is none.
    SequenceScenarioData& Join(IGameScenario* step);

    const std::vector<Group>& Groups() const { return _sequence; }

private:
    std::vector<Group> _sequence;
};

/// Runs once: started again after its end, it completes at once.
class SequenceScenario final : public StoryStep {
public:
    explicit SequenceScenario(SequenceScenarioData data) : _data(std::move(data)) {}

private:
    void OnStart() override { StartNextGroup(); }
    void OnTerminate() override;
    void StartNextGroup();

    SequenceScenarioData _data;
    size_t _startedGroups = 0;
    size_t _stepCount = 0;
    bool _terminated = false;
};

struct CustomScenarioData {
    /// Calls `next` when its work is done.
    std::function<void(Action next)> CustomAction;
};

class CustomScenario final : public StoryStep {
public:
    explicit CustomScenario(CustomScenarioData data) : _data(std::move(data)) {}

    /// A step that calls `action` and is done.
    static CustomScenario* Immediate(Action action);

private:
    void OnStart() override { _data.CustomAction(DoneCallback()); }

    CustomScenarioData _data;
};

struct WaitScenarioData {
    float WaitTime = 0;
};

class WaitScenario : public StoryStep {
public:
    explicit WaitScenario(WaitScenarioData data) : _data(data) {}

private:
    void OnStart() override;

    WaitScenarioData _data;
};

/// Completes at the tweens' next update.
class SkipFrameScenario : public WaitScenario {
public:
    SkipFrameScenario() : WaitScenario({}) {}
};

class ISkipMarker {
public:
    virtual const std::string& Key() const = 0;

protected:
    ~ISkipMarker() = default;
};

struct SkipScenarioData {
    std::string Key;
    bool StartCheckpoint = false;
};

/// A checkpoint: a place in the story's list from which it can be played without the steps before.
class SkipScenario final : public SkipFrameScenario, public ISkipMarker {
public:
    explicit SkipScenario(SkipScenarioData data) : _data(std::move(data)) {}

    const std::string& Key() const override { return _data.Key; }
    bool IsStartCheckpoint() const { return _data.StartCheckpoint; }
    /// For a checkpoint that is named by what follows it, before the story starts.
    void SetKey(std::string key) { _data.Key = std::move(key); }

private:
    SkipScenarioData _data;
};

} // namespace scenario
