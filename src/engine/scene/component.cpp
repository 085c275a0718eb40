/*
 * Passes changes of a component's enabled state on to the scene graph, and starts routines on
 * active nodes.
 */
#include "engine/scene/component.h"

#include "engine/scene/calls.h"
#include "engine/scene/scene_graph.h"

namespace engine {

void Component::SetEnabled(bool enabled)
{
    // Setting the value it already has, or a component without a node, notifies nobody.
    if (std::exchange(_enabled, enabled) != enabled && _node)
        State<SceneGraph>().Synchronize(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_node->IsActive())
        return {};
    _hasRoutines = true;
    return engine::StartRoutine(this, std::move(routine));
}

void Component::ListMethods(std::vector<Method>& methods) const
{
    AddMethods(methods, "SetEnabled", &Component::SetEnabled);
}

} // namespace engine
