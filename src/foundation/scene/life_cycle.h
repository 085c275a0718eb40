#pragma once

#include "engine/scene/calls.h"

namespace foundation {

using namespace engine;

/// Keeps its node across scene changes.
class DontDestroyOnLoad : public Component {
    void OnCreate() override { GetNode()->MakePersistent(); }
};

/// Makes calls at chosen moments of its life, so that a scene can wire behaviour without code:
/// `foundation::OnEventAction: {event: [Activated], action: [{on: Door, call: Open}]}`
class OnEventAction : public Component {
public:
    NESTED_ENUM(Events, Created = 1, Activated = 2, BeforeFirstFrame = 4, Deactivated = 8, Destroyed = 16,
                Quitting = 32);

    /// Makes the calls if this moment is among the chosen.
    void Invoke(Events moment) const;

private:
    void OnCreate() override { Invoke(Events::Created); }
    void OnEnable() override { Invoke(Events::Activated); }
    void OnFirstFrame() override { Invoke(Events::BeforeFirstFrame); }
    void OnDisable() override { Invoke(Events::Deactivated); }
    void OnDestroy() override { Invoke(Events::Destroyed); }
    void OnAppQuit() override { Invoke(Events::Quitting); }

    std::vector<Events> _event;
    Calls _action;

    FIELDS(Component, _event, _action)
};

} // namespace foundation
