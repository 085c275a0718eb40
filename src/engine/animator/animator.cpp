/*
 * Plays state machines whose states pose nodes, raise events and call behaviours. RunningAnimators
 * updates the enabled animators in the Animators phase. An update enters a requested state and
 * stops there, or else enters the start state or advances the present one, and then takes at most
 * one transition. Time in a state keeps growing, even through the rounds of a loop, and poses and
 * events derive their place from it. Hooks and event handlers can deactivate the node, which
 * clears the state, so it is looked at again after such calls.
 */
#include "engine/animator/animator.h"

#include <sstream>

namespace engine {
namespace {

/// Sums of frame times fall short of a round length by this much at most.
constexpr float ClipTimeTolerance = 1e-4f;

// The word "speed>0.5" gives Above, "speed" and 0.5; "!hurt" gives IsClear and a bare name IsSet.
// A bare "end" means the end of the state, even if a parameter has that name.
AnimatorCondition::Term ParseConditionTerm(const std::string& word, const Data& place)
{
    using enum AnimatorCondition::Test;
    if (word == "end")
        return {StateEnded};
    if (word.starts_with('!'))
        return {IsClear, word.substr(1)};
    const size_t sign = word.find_first_of("<>=");
    if (sign == std::string::npos)
        return {IsSet, word};
    const AnimatorCondition::Test test = word[sign] == '>' ? Above : word[sign] == '<' ? Below : Equal;
    return {test, word.substr(0, sign), place.MakeScalar(word.substr(sign + 1)).AsFloat()};
}

} // namespace

class RunningAnimators {
public:
    RunningAnimators()
    {
        Runtime::On(Phase::Animators, [this] { Update(); });
    }

    std::vector<Animator*> Enabled;

private:
    void Update()
    {
        // Game code run by an update may enable or disable animators and so change Enabled, hence
        // the copy. One enabled meanwhile gets its first update in a later pass.
        _snapshot = Enabled;
        for (Animator* animator : _snapshot) {
            if (animator->IsInPlay())
                Guarded("an animator", animator, [animator] { animator->Update(); });
        }
    }

    std::vector<Animator*> _snapshot;
};

void ReadValue(const Data& data, AnimatorCondition& condition)
{
    condition = {};
    std::istringstream words(data.AsText());
    for (std::string word; words >> word;)
        condition.Terms.push_back(ParseConditionTerm(word, data));
    // YAML takes a leading "!" for a tag, and leaves nothing.
    if (condition.Terms.empty())
        data.Fail("an empty condition; one that begins with '!' needs quotes");
}

float AnimatorState::Duration() const
{
    // Takes the last event for the latest, so Events must be sorted by time. With tracks of 0.5
    // and 1.2 seconds and a last event at 1.5 the duration is 1.5; a given Length overrides that,
    // even when shorter.
    float last = Events.empty() ? 0 : Events.back().Time;
    for (const AnimatorTrack& track : Tracks)
        last = std::max(last, track.Length());
    return Length.value_or(last);
}

float Animator::GetNumber(const Name& parameter) const
{
    return NumberOf(parameter.Text());
}

float Animator::NumberOf(const std::string& parameter) const
{
    const auto value = _values.find(parameter);
    return value != _values.end() ? value->second : DefaultOf(parameter);
}

void Animator::ResetParameters()
{
    // Erased values fall back to their defaults; a trigger that still waits for its transition
    // stays set.
    std::erase_if(_values, [this](const auto& value) { return !IsTrigger(value.first); });
}

void Animator::Play(const Name& state, float share)
{
    // Looked up for the exception alone: a wrong name fails at the caller and not in a later
    // update.
    StateNamed(state.Text());
    _request = {state.Text(), share};
}

float Animator::NormalizedTime() const
{
    // In a loop this passes 1 and counts the rounds: 5 seconds into a 2 second state give 2.5.
    return _length > 0 ? _time / _length : 1;
}

std::optional<float> Animator::ClipLength(const Name& state) const
{
    const auto found = _states.find(state.Text());
    return found == _states.end() ? std::nullopt : std::optional(found->second.Duration());
}

void Animator::CheckFields() const
{
    const auto check = [this](const std::vector<AnimatorTransition>& transitions) {
        for (const AnimatorTransition& transition : transitions) {
            StateNamed(transition.To);
            for (const AnimatorCondition::Term& term : transition.When.Terms) {
                if (term.Kind != AnimatorCondition::Test::StateEnded)
                    DefaultOf(term.Parameter);
            }
        }
    };
    StateNamed(_start);
    check(_transitions);
    for (const auto& [name, state] : _states) {
        check(state.Transitions);
        if (!state.Next.empty())
            StateNamed(state.Next);
    }
}

void Animator::OnEnable()
{
    State<RunningAnimators>().Enabled.push_back(this);
}

void Animator::OnDisable()
{
    std::erase(State<RunningAnimators>().Enabled, this);
    // Disabled on an active node, the animator keeps its state and can go on from there. A
    // deactivated node makes it forget state, request and values, so it starts over.
    if (GetNode()->IsActive())
        return;
    _state = nullptr;
    _stateName.clear();
    _request.reset();
    _values.clear();
}

// Every call into game code may deactivate the node, which takes `_state` away.
void Animator::Update()
{
    const bool isStarting = !_state;
    if (isStarting) {
        for (StateBehaviour* behaviour : AllBehaviours())
            behaviour->OnAnimatorStart(*this);
    }
    // Read after OnAnimatorStart, so a Play from there takes the place of the start state. The
    // request is cleared before Enter, so a Play from a hook inside Enter waits for the next
    // update.
    if (const std::optional<Request> request = std::exchange(_request, {}))
        return Enter(request->State, request->Share);

    if (isStarting)
        Enter(_start, 0);
    else
        Advance(_speed * (_unscaled ? Time::UnscaledDelta() : Time::Delta()));
    if (const std::string* next = _state ? TakeTransition() : nullptr)
        Enter(*next, 0);
}

void Animator::Advance(float seconds)
{
    const float before = _time;
    _time += seconds;
    // A clip that has played out lets go of its nodes.
    if (_state->Loop || before < _length)
        ApplyPose();
    // Both ends move by the tolerance, so the windows of successive frames meet without overlap,
    // and an event at their border is raised once.
    RaiseClipEvents(before + ClipTimeTolerance, _time + ClipTimeTolerance);
    CallBehaviours(&StateBehaviour::OnFrameInState);
}

void Animator::RaiseClipEvents(float from, float to)
{
    const AnimatorState* state = _state;
    if (!state)
        return;
    for (const auto& [at, name] : state->Events) {
        const bool repeats = state->Loop && _length > 0;
        // The latest repetition not after the window's end: with a length of 2, an event at 0.5
        // and a window from 4.3 to 4.6, floor(4.1 / 2) is 2 and gives 4.5, which lies inside. A
        // frame longer than a round raises the event once.
        const float latest = repeats && to > at ? at + std::floor((to - at) / _length) * _length : at;
        if (_state == state && latest > from && latest <= to)
            OnClipEvent.Raise(name);
    }
}

void Animator::Enter(const std::string& name, float share)
{
    const AnimatorState& state = StateNamed(name);
    CallBehaviours(&StateBehaviour::OnLeaveState);
    if (!GetNode()->IsActive())
        return;

    _state = &state;
    _stateName = name;
    _length = state.Duration();
    _time = share * _length;
    ApplyPose();
    CallBehaviours(&StateBehaviour::OnEnterState);
    // Raises events right at the entry point, such as one at 0; the window of the next Advance
    // begins where this one ends.
    RaiseClipEvents(_time - ClipTimeTolerance, _time + ClipTimeTolerance);
}

void Animator::ApplyPose()
{
    // At 5 seconds of a 2 second state a loop poses at 1, another state at its end.
    const float time = _state->Loop && _length > 0 ? Repeat(_time, _length) : HasStateEnded() ? _length : _time;
    for (const AnimatorTrack& track : _state->Tracks)
        track.Apply(*GetNode(), time);
}

void Animator::CallBehaviours(void (StateBehaviour::*hook)(Animator&))
{
    if (!_state)
        return;
    for (const std::unique_ptr<StateBehaviour>& behaviour : _state->Behaviours)
        std::invoke(hook, *behaviour, *this);
}

const std::string* Animator::TakeTransition()
{
    for (const AnimatorTransition& transition : _transitions) {
        // Only a trigger starts the present state over: a bool would do so in every frame.
        const bool mayRepeat =
            std::ranges::any_of(transition.When.Terms, [this](const auto& term) { return IsTrigger(term.Parameter); });
        // TryTake comes last because it uses up triggers.
        if ((mayRepeat || transition.To != _stateName) && TryTake(transition.When))
            return &transition.To;
    }
    for (const AnimatorTransition& transition : _state->Transitions) {
        if (TryTake(transition.When))
            return &transition.To;
    }
    return !_state->Next.empty() && HasStateEnded() ? &_state->Next : nullptr;
}

bool Animator::TryTake(const AnimatorCondition& condition)
{
    // The terms are all checked before a trigger is cleared: with "jump grounded", a jump fired in
    // the air stays pending until grounded is set.
    if (!std::ranges::all_of(condition.Terms, [this](const auto& term) { return Holds(term); }))
        return false;
    for (const AnimatorCondition::Term& term : condition.Terms) {
        if (IsTrigger(term.Parameter))
            _values[term.Parameter] = 0;
    }
    return true;
}

bool Animator::Holds(const AnimatorCondition::Term& term) const
{
    using enum AnimatorCondition::Test;
    switch (term.Kind) {
    case IsSet: return NumberOf(term.Parameter) != 0;
    case IsClear: return NumberOf(term.Parameter) == 0;
    case Above: return NumberOf(term.Parameter) > term.Value;
    case Below: return NumberOf(term.Parameter) < term.Value;
    case Equal: return NumberOf(term.Parameter) == term.Value;
    case StateEnded: return HasStateEnded();
    }
    return false;
}

bool Animator::HasStateEnded() const
{
    // Stays true through the later rounds of a loop, so a looping state with a Next can leave for
    // it once the first round is over.
    return _time + ClipTimeTolerance >= _length;
}

std::vector<StateBehaviour*> Animator::AllBehaviours() const
{
    std::vector<StateBehaviour*> behaviours;
    for (const auto& [name, state] : _states) {
        for (const std::unique_ptr<StateBehaviour>& behaviour : state.Behaviours)
            behaviours.push_back(behaviour.get());
    }
    return behaviours;
}

bool Animator::IsTrigger(const std::string& parameter) const
{
    return std::ranges::find(_triggers, parameter) != _triggers.end();
}

float Animator::DefaultOf(const std::string& parameter) const
{
    if (_bools.contains(parameter))
        return _bools.at(parameter);
    if (_numbers.contains(parameter))
        return _numbers.at(parameter);
    if (!IsTrigger(parameter))
        throw std::invalid_argument(fmt::format("the animator has no parameter '{}'", parameter));
    return 0;
}

float& Animator::ValueOf(const Name& parameter)
{
    // An unknown name throws before anything is stored, and a new entry starts at its default.
    return _values.try_emplace(parameter.Text(), DefaultOf(parameter.Text())).first->second;
}

const AnimatorState& Animator::StateNamed(const std::string& name) const
{
    const auto found = _states.find(name);
    if (found == _states.end())
        throw std::invalid_argument(fmt::format("the animator has no state '{}'", name));
    // Enter keeps the address of the result in _state, so _states must not change while a state is
    // playing.
    return found->second;
}

REGISTER_TYPE(Animator);

} // namespace engine
