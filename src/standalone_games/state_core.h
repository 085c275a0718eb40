#pragma once

namespace standalone_games {

/// One stage of a game that runs as a machine of states.
class IState {
public:
    virtual void StartState() = 0;

protected:
    ~IState() = default;
};

/// Starts the state of that number.
class INextState {
public:
    virtual void StartNextState(int nextState) = 0;

protected:
    ~INextState() = default;
};

/// A state that hands over to the next one when it is done.
class StateCore : public IState {
public:
    explicit StateCore(INextState& runNextState) : _runNextState(runNextState) {}
    virtual ~StateCore() = default;

protected:
    /// A state with its own clean-up does it first, then calls this.
    virtual void EndState(int nextState) { _runNextState.StartNextState(nextState); }

private:
    INextState& _runNextState;
};

} // namespace standalone_games
