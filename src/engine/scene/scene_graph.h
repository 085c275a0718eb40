#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Owns all nodes and runs their components' hooks. Only the scene module includes this.
class SceneGraph {
public:
    /// Nodes that are built but not yet part of the scene: no hook has run on them.
    using Nursery = std::vector<std::unique_ptr<Node>>;

    SceneGraph();
    ~SceneGraph();

    /// An inactive node, not listed among the roots. The graph owns it unless a nursery is given.
    Node* NewNode(std::string name, Node* parent, Nursery* nursery = nullptr);
    static Component* Attach(Node& node, std::unique_ptr<Component> component);
    /// Sets the flag without running hooks.
    static void Preset(Node& node, bool active) { node._activeSelf = active; }
    void Take(Nursery nursery);
    /// Puts a new tree in its place and runs its hooks.
    Node* Introduce(Node* tree, Node* parent);
    /// Puts all in their place first, so that each one's hooks find the others.
    void IntroduceAll(const std::vector<Node*>& trees, Node* parent);

    void RefreshActivity(Node& node);
    /// Calls whichever hooks bring a component in line with its flags. Safe to re-enter.
    void Synchronize(Component& component);
    static void NotifyMoved(Node& node);
    void RunFirstFrameHooks(bool evenIfJustEnabled);

    void DestroyLater(Entity* victim, float delay);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void Keep(std::unique_ptr<Entity> made) { _made.push_back(std::move(made)); }
    /// Destroys and frees everything but the persistent trees.
    void Unload();
    const Entity* SceneToken() const { return _sceneToken.get(); }

    std::vector<Node*> Roots;
    uint64_t TreeVersion = 0;
    Event<> OnUnloaded;

private:
    struct Doomed {
        Ref<Entity> Victim;
        double Time;
    };

    static bool UpdateActiveFlags(Node& node);
    void SynchronizeTree(Node& node);
    void RunHook(void (Component::*hook)(), std::string_view name);
    void Broadcast(std::string_view name, const std::function<void(Component&)>& hook);
    void DestroyDoomed();
    void Bury(Node& node);
    void PruneRunning();

    Nursery _nodes;
    std::vector<std::unique_ptr<Entity>> _made;
    std::unique_ptr<Entity> _sceneToken = std::make_unique<Entity>();
    /// In the order of enabling; those disabled since are dropped at the end of the frame.
    std::vector<Component*> _running;
    std::vector<Doomed> _doomed;
};

} // namespace engine
