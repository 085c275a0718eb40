#pragma once

#include "engine/scene/scene.h"

// Three ways to the one instance of a class `T`, which derives from them: `class Hub : public SceneSingleton<Hub>`.
namespace foundation {

using namespace engine;

template <class T>
class Singleton {
public:
    static T& Instance() { return State<T>(); }
};

/// A component of the current scene; made on a node of its own when the scene has none.
template <class T>
class SceneSingleton : public Component {
public:
    static T* Instance()
    {
        Ref<T>& held = State<Slot>().Held;
        if (!held)
            held = FindComponent<T>();
        if (!held)
            held = Node::Create(TypeName(typeid(T)))->template AddComponent<T>();
        return held.Get();
    }

    /// While another instance is held, the newcomer is destroyed at once.
    static void SetInstance(T* instance)
    {
        Ref<T>& held = State<Slot>().Held;
        if (!held)
            held = instance;
        else if (held.Get() != instance)
            DestroyNow(instance);
    }

private:
    struct Slot {
        Ref<T> Held;
    };
};

/// A component that is found in the scene, or else made once and kept across scenes. Once any `T` has been destroyed
/// there is no instance any more, so that code running at quit cannot bring it back.
template <class T>
class CrossSceneSingelton : public Component {
public:
    static T* Instance()
    {
        Slot& slot = State<Slot>();
        if (slot.ApplicationIsQuitting)
            return nullptr;
        if (!slot.Held)
            slot.Held = FindComponent<T>();
        if (!slot.Held) {
            Node* node = Node::Create("(singleton) " + TypeName(typeid(T)));
            node->MakePersistent();
            slot.Held = node->AddComponent<T>();
        }
        return slot.Held.Get();
    }

protected:
    void OnDestroy() override { State<Slot>().ApplicationIsQuitting = true; }

private:
    struct Slot {
        Ref<T> Held;
        bool ApplicationIsQuitting = false;
    };
};

} // namespace foundation
