/*
 * Runs the life of nodes and components: bringing them into the scene, calling their hooks by
 * phase and destroying them. A change first updates the active flags of a whole tree, and then
 * Synchronize calls the hooks that the new flags ask for. Hooks can change the tree during a walk,
 * so walks go by index or over a copy, and a state is set before its hook is called. Destroying
 * marks nodes and components dead, but their memory is kept until Unload.
 */
#include "engine/scene/scene_graph.h"

namespace engine {

SceneGraph::SceneGraph()
{
    Runtime::On(Phase::PhysicsHooks, [this] { RunHook(&Component::OnPhysicsStep, "OnPhysicsStep"); });
    Runtime::On(Phase::FirstFrameHooks, [this] { RunFirstFrameHooks(false); });
    Runtime::On(Phase::FrameHooks, [this] { RunHook(&Component::OnFrame, "OnFrame"); });
    Runtime::On(Phase::LateHooks, [this] { RunHook(&Component::OnLateFrame, "OnLateFrame"); });
    Runtime::On(Phase::Destruction, [this] { DestroyDoomed(); });

    const Owner process = Owner::Process();
    Application::OnPause().Add(process, [this](bool paused) {
        Broadcast("OnAppPause", [=](Component& component) { component.OnAppPause(paused); });
    });
    Application::OnFocus().Add(process, [this](bool focused) {
        Broadcast("OnAppFocus", [=](Component& component) { component.OnAppFocus(focused); });
    });
    Application::OnQuit().Add(process,
                              [this] { Broadcast("OnAppQuit", [](Component& component) { component.OnAppQuit(); }); });
    // The first Unload spares the persistent trees, so they outlive the scene's own objects. With
    // their flag cleared, the second takes them too.
    State<Shutdown>().DestroyObjects.Add(process, [this] {
        Unload();
        for (Node* root : Roots)
            root->_persistent = false;
        Unload();
    });
}

SceneGraph::~SceneGraph() = default;

Node* SceneGraph::NewNode(std::string name, Node* parent, Nursery* nursery)
{
    Node* node = (nursery ? *nursery : _nodes).emplace_back(new Node(std::move(name))).get();
    node->_parent = parent;
    if (parent)
        parent->_children.push_back(node);
    return node;
}

Component* SceneGraph::Attach(Node& node, std::unique_ptr<Component> component)
{
    component->_node = &node;
    // A dying node can still be given components by a hook. Such a component is dead from the
    // start and gets no hooks.
    if (node._dying)
        component->MarkDead();
    return node._components.emplace_back(std::move(component)).get();
}

void SceneGraph::Take(Nursery nursery)
{
    std::ranges::move(nursery, std::back_inserter(_nodes));
}

Node* SceneGraph::Introduce(Node* tree, Node* parent)
{
    IntroduceAll({tree}, parent);
    return tree;
}

void SceneGraph::IntroduceAll(const std::vector<Node*>& trees, Node* parent)
{
    // Checked before anything is changed, so a refused call leaves the trees as they were.
    if (parent && parent->_dying)
        throw std::invalid_argument(parent->Path() + " is destroyed and cannot take children");
    for (Node* tree : trees) {
        tree->_parent = parent;
        tree->Siblings().push_back(tree);
        tree->InvalidatePose();
        UpdateActiveFlags(*tree);
    }
    for (Node* tree : trees)
        SynchronizeTree(*tree);
}

// A node is active if its own flag is set, it is not dying and its parent is active. If the result
// is unchanged the walk stops, because the children depend on nothing else above them. Switching
// on the parent of a switched-off node therefore leaves that node's branch alone.
bool SceneGraph::UpdateActiveFlags(Node& node)
{
    const bool active = node._activeSelf && !node._dying && (!node._parent || node._parent->_active);
    if (std::exchange(node._active, active) == active)
        return false;
    for (const auto& component : node._components) {
        if (std::exchange(component->_hasRoutines, false))
            component->StopRoutines();
    }
    for (Node* child : node._children)
        UpdateActiveFlags(*child);
    return true;
}

void SceneGraph::RefreshActivity(Node& node)
{
    if (!UpdateActiveFlags(node))
        return;
    ++TreeVersion;
    SynchronizeTree(node);
}

void SceneGraph::SynchronizeTree(Node& node)
{
    // By index, as a hook may attach components and so move the vector's storage; the new ones are
    // visited as well.
    for (size_t i = 0; i < node._components.size(); ++i)
        Synchronize(*node._components[i]);
    for (Node* child : std::vector(node._children))
        SynchronizeTree(*child);
}

void SceneGraph::Synchronize(Component& component)
{
    using Life = Component::Life;
    // While OnCreate runs the state is Creating, so a nested call neither creates the component
    // again nor enables it too early.
    if (component._life == Life::Unborn && component._node->_active) {
        component._life = Life::Creating;
        Guarded("OnCreate", &component, [&] { component.OnCreate(); });
        // OnCreate may have destroyed its own component, and Dying must not be overwritten.
        if (component._life == Life::Creating)
            component._life = Life::Created;
    }
    const bool run = component._life == Life::Created && component._enabled && component._node->_active;
    // The flag changes before the hook runs, so a nested call with the same flags does nothing.
    if (std::exchange(component._running, run) == run)
        return;
    if (!run)
        return Guarded("OnDisable", &component, [&] { component.OnDisable(); });
    component._enabledInFrame = Time::FrameCount();
    // A component switched off and on again before the list is pruned is still in it and must not
    // be added twice.
    if (component._wantsFrames && !std::exchange(component._listed, true))
        _running.push_back(&component);
    Guarded("OnEnable", &component, [&] { component.OnEnable(); });
}

void SceneGraph::NotifyMoved(Node& node)
{
    for (Component* component : node.FindAllBelow<Component>(Inactive::Include)) {
        if (component->_life == Component::Life::Created)
            Guarded("OnParentChanged", component, [&] { component->OnParentChanged(); });
    }
}

void SceneGraph::RunFirstFrameHooks(bool evenIfJustEnabled)
{
    const uint64_t frame = Time::FrameCount();
    // The count is fixed beforehand, so components that a hook enables are appended but wait for a
    // later run.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        Component& component = *_running[i];
        if (component._started || !component._running || (component._enabledInFrame == frame && !evenIfJustEnabled))
            continue;
        component._started = true;
        Guarded("OnFirstFrame", &component, [&] { component.OnFirstFrame(); });
    }
}

void SceneGraph::RunHook(void (Component::*hook)(), std::string_view name)
{
    const uint64_t frame = Time::FrameCount();
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        Component& component = *_running[i];
        // A started component that is enabled again in frame 12 gets its next call in frame 13.
        if (component._running && component._started && component._enabledInFrame != frame)
            Guarded(name, &component, [&] { (component.*hook)(); });
    }
}

void SceneGraph::Broadcast(std::string_view name, const std::function<void(Component&)>& hook)
{
    for (const Node* root : std::vector(Roots)) {
        for (Component* component : root->FindAllBelow<Component>()) {
            // Checked again for each call, since an earlier hook may have destroyed or deactivated
            // this one. Being disabled does not matter here.
            if (component->_life == Component::Life::Created && component->_node->_active)
                Guarded(name, component, [&] { hook(*component); });
        }
    }
}

void SceneGraph::DestroyLater(Entity* victim, float delay)
{
    if (IsAlive(victim))
        _doomed.push_back({victim, Time::PreciseNow() + delay});
}

void SceneGraph::DestroyDoomed()
{
    // The size is read anew each time, so something doomed by a destroy hook without delay goes in
    // the same pass.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        Entity* victim = _doomed[i].Time <= Time::PreciseNow() ? _doomed[i].Victim.Get() : nullptr;
        if (auto* node = dynamic_cast<Node*>(victim))
            DestroyNow(*node);
        else if (auto* component = dynamic_cast<Component*>(victim))
            DestroyNow(*component);
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Victim; });
    PruneRunning();
}

void SceneGraph::PruneRunning()
{
    // The assignment inside the test keeps _listed true for exactly those components that stay in
    // the list.
    std::erase_if(_running, [](Component* component) { return !(component->_listed = component->_running); });
}

void SceneGraph::DestroyNow(Component& component)
{
    // Dying makes Synchronize compute "not running", so OnDisable comes before OnDestroy. A
    // component that was never created gets neither. MarkDead comes last, after the hooks.
    const Component::Life before = std::exchange(component._life, Component::Life::Dying);
    if (before == Component::Life::Dying)
        return;
    Synchronize(component);
    if (before != Component::Life::Unborn)
        Guarded("OnDestroy", &component, [&] { component.OnDestroy(); });
    component.MarkDead();
}

void SceneGraph::DestroyNow(Node& node)
{
    if (std::exchange(node._dying, true))
        return;
    // Disables the whole tree before Bury destroys the first component in it.
    RefreshActivity(node);
    Bury(node);
    std::erase(node.Siblings(), &node);
}

void SceneGraph::Bury(Node& node)
{
    node._dying = true;
    for (size_t i = 0; i < node._components.size(); ++i)
        DestroyNow(*node._components[i]);
    for (Node* child : std::vector(node._children)) {
        // A hook may have moved the child to another parent, and then it survives.
        if (child->_parent == &node)
            Bury(*child);
    }
    node.MarkDead();
}

void SceneGraph::Unload()
{
    // Everything is disabled before anything is destroyed, so no disable hook meets a dead neighbour.
    const auto isLeaving = [](const Node* root) { return !root->_persistent; };
    for (Node* root : std::vector(Roots)) {
        if (isLeaving(root))
            root->SetActive(false);
    }
    // Searched from the start each time, because DestroyNow changes Roots and its hooks may too.
    for (auto root = std::ranges::find_if(Roots, isLeaving); root != Roots.end();
         root = std::ranges::find_if(Roots, isLeaving))
        DestroyNow(**root);
    for (const auto& made : _made)
        made->MarkDead();
    _sceneToken = std::make_unique<Entity>();
    SweepRoutines();
    OnUnloaded.Raise();

    // The list holds plain pointers, so destroyed components must leave it before their memory is
    // freed below.
    PruneRunning();
    while (!_made.empty()) {
        // Newest first, and taken off the list before it is freed at the end of the loop body.
        const std::unique_ptr<Entity> last = std::move(_made.back());
        _made.pop_back();
    }
    const auto isDead = [](const auto& entity) { return !entity->IsAlive(); };
    std::erase_if(_nodes, isDead);
    for (const auto& node : _nodes)
        std::erase_if(node->_components, isDead);
}

Owner Owner::Scene()
{
    return State<SceneGraph>().SceneToken();
}

} // namespace engine
