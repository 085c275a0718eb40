#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/types.h"
#include "engine/scene/node.h"

namespace engine {

struct Method;

/// A behaviour or property of a node. A constructor only sets defaults: the node and the fields come after it.
class Component : public Entity {
public:
    Node* GetNode() const { return _node; }

    bool IsEnabled() const { return _enabled; }
    /// Calls `OnEnable` or `OnDisable` before it returns.
    void SetEnabled(bool enabled);
    bool IsInPlay() const { return _running; }

    template <class T>
    T* Attached() const
    {
        return _node->Attached<T>();
    }

    /// The routine goes on while this is disabled, and stops when its node is deactivated or destroyed.
    /// On an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { engine::StopRoutines(this); }

    /// Adds the components that this one cannot do without, before its fields are set.
    virtual void AddNeededComponents() {}
    /// Written by `METHODS`.
    virtual void ListMethods(std::vector<Method>& methods) const;

protected:
    /// Once, when the node is first active; also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only when `OnCreate` has run.
    virtual void OnDestroy() {}
    /// The node, or one of its ancestors, has another parent.
    virtual void OnParentChanged() {}
    virtual void OnAppPause(bool paused) {}
    virtual void OnAppFocus(bool focused) {}
    virtual void OnAppQuit() {}

    /// For the constructor of a class that has no first-frame, frame, physics or late hook, and of which scenes hold
    /// hundreds.
    void SkipFrameHooks() { _wantsFrames = false; }

private:
    friend class SceneGraph;

    enum class Life : uint8_t { Unborn, Creating, Created, Dying };

    Node* _node = nullptr;
    uint64_t _enabledInFrame = 0;
    Life _life = Life::Unborn;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _wantsFrames = true;
    bool _hasRoutines = false;
};

/// A parameter that takes a node, or any component for its node.
class AnyNode {
public:
    AnyNode() = default;
    AnyNode(std::nullptr_t) {}
    AnyNode(Node* node) : _node(node) {}
    AnyNode(const Component* component) : _node(component ? component->GetNode() : nullptr) {}

    Node* Get() const { return _node; }
    Node* operator->() const { return _node; }
    operator Node*() const { return _node; }

private:
    Node* _node = nullptr;
};

} // namespace engine
