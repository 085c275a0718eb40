#pragma once

#include "engine/animator/animator_track.h"

namespace engine {

class Animator;

/// Code that belongs to a state of an `Animator`. Subclasses are registered and named by `type` in the scene.
class StateBehaviour : public Entity {
public:
    /// The animator starts afresh, as it does each time its node is activated.
    virtual void OnAnimatorStart(Animator& animator) {}
    virtual void OnEnterState(Animator& animator) {}
    /// In every frame after the one that entered the state.
    virtual void OnFrameInState(Animator& animator) {}
    virtual void OnLeaveState(Animator& animator) {}
};

/// Terms that must all hold: `Tap` (a set trigger or bool), `!LockOpen`, `Speed>0.5`, `Speed<2`, `Page=3`, and `end`
/// for a state that has played to its end.
struct AnimatorCondition {
    enum class Test { IsSet, IsClear, Above, Below, Equal, StateEnded };
    struct Term {
        Test Kind = Test::IsSet;
        std::string Parameter;
        float Value = 0;
    };

    std::vector<Term> Terms;
};

void ReadValue(const Data& data, AnimatorCondition& condition);

struct AnimatorTransition {
    AnimatorCondition When;
    std::string To;

    RECORD_FIELDS(When, Required(To))
};

/// A state and its clip, which has the state's name.
struct AnimatorState {
    std::vector<AnimatorTrack> Tracks;
    /// Up to the last key or event unless given.
    std::optional<float> Length;
    bool Loop = false;
    /// Where to go at the end: short for a last transition on `end`.
    std::string Next;
    std::vector<AnimatorTransition> Transitions;
    std::vector<TimedValue<std::string>> Events;
    std::vector<std::unique_ptr<StateBehaviour>> Behaviours;

    float Duration() const;

    RECORD_FIELDS(Tracks, Length, Loop, Next, Transitions, Events, Behaviours)
};

/// A state machine over keyed clips, for things that need no rig:
///
///     Animator:
///       triggers: [Tap]
///       bools: {LockOpen: false}
///       states:
///         Idle: {transitions: [[Tap, Open]]}
///         Open:
///           tracks: [{target: Door, angleY: [[0, 0], [0.4, 70]]}]
///           events: [[0.1, Creak]]
///           transitions: [["end !LockOpen", Close]]
///         Close: {tracks: [{target: Door, angleY: [[0, 70], [0.4, 0]]}], next: Idle}
///
/// It takes at most one transition in a frame, without blending. Disabled, it stands still; deactivating its node
/// resets it. Naming a state or a parameter that it lacks throws.
class Animator final : public Component {
public:
    Animator() { SkipFrameHooks(); }

    Event<const std::string&> OnClipEvent;

    /// A trigger stays set until a transition uses it.
    void SetTrigger(const Name& trigger) { ValueOf(trigger) = 1; }
    void ClearTrigger(const Name& trigger) { ValueOf(trigger) = 0; }
    void SetBool(const Name& parameter, bool value) { ValueOf(parameter) = value; }
    bool GetBool(const Name& parameter) const { return GetNumber(parameter) != 0; }
    void SetNumber(const Name& parameter, float value) { ValueOf(parameter) = value; }
    float GetNumber(const Name& parameter) const;
    /// Bools and numbers get their defaults; triggers stay as they are.
    void ResetParameters();

    /// Enters the state at the animator's next update, `share` of the way through its clip.
    void Play(const Name& state, float share = 0);
    const std::string& StateName() const { return _stateName.empty() ? _start : _stateName; }
    /// In lengths of the clip; it goes on beyond 1.
    float NormalizedTime() const;
    std::optional<float> ClipLength(const Name& state) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    /// Of all states.
    template <class T>
    std::vector<T*> Behaviours() const
    {
        std::vector<T*> found;
        for (StateBehaviour* behaviour : AllBehaviours()) {
            if (T* match = dynamic_cast<T*>(behaviour))
                found.push_back(match);
        }
        return found;
    }

    void CheckFields() const override;

private:
    friend class RunningAnimators;

    struct Request {
        std::string State;
        float Share = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Update();
    void Advance(float seconds);
    void RaiseClipEvents(float from, float to);
    void Enter(const std::string& name, float share);
    void ApplyPose();
    void CallBehaviours(void (StateBehaviour::*hook)(Animator&));
    const std::string* TakeTransition();
    bool TryTake(const AnimatorCondition& condition);
    bool Holds(const AnimatorCondition::Term& term) const;
    /// Takes the parameter's own text: a `Name` made of it would copy a long one in every frame.
    float NumberOf(const std::string& parameter) const;
    bool HasStateEnded() const;

    std::vector<StateBehaviour*> AllBehaviours() const;
    bool IsTrigger(const std::string& parameter) const;
    float DefaultOf(const std::string& parameter) const;
    float& ValueOf(const Name& parameter);
    const AnimatorState& StateNamed(const std::string& name) const;

    std::vector<std::string> _triggers;
    std::map<std::string, bool> _bools;
    std::map<std::string, float> _numbers;
    std::string _start = "Idle";
    std::map<std::string, AnimatorState> _states;
    /// From any other state; they come before the state's own.
    std::vector<AnimatorTransition> _transitions;
    float _speed = 1;
    bool _unscaled = false;

    /// Of the parameters that have been set.
    std::map<std::string, float> _values;
    std::optional<Request> _request;
    /// Null until the first update.
    const AnimatorState* _state = nullptr;
    std::string _stateName;
    float _length = 0;
    float _time = 0;

    FIELDS(Component, _triggers, _bools, _numbers, _start, _states, _transitions, _speed, _unscaled)
};

} // namespace engine
