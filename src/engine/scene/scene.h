#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

/// Lets `key: value` on an object of a scene file stand for a component with that value in one of its fields:
/// `REGISTER_SHORTHAND("sprite", SpriteRenderer, "sprite");`
#define REGISTER_SHORTHAND(key, Type, field)                                                                           \
    [[maybe_unused]] static const bool TUMO_UNIQUE_NAME(__COUNTER__) = ::engine::AddShorthand(key, typeid(Type), field)

namespace engine {

bool AddShorthand(std::string_view key, const std::type_info& component, std::string_view field);

/// The description of an object with its children, to be instantiated from scene files or from code.
class Prefab final : public Asset {
public:
    static constexpr std::string_view Extension = ".prefab";

    static std::unique_ptr<Prefab> Load(const std::string& entry);

    const Data& Description() const { return _description; }

private:
    Data _description;
};

/// The one scene that is loaded, and the way to the next.
class Scenes {
public:
    static const std::string& CurrentName();
    static bool Exists(std::string_view name);
    /// Every scene of the mounted bundles.
    static std::vector<std::string> Names();
    /// Where the bundles hold a scene.
    static std::string EntryOf(std::string_view name);

    /// Changes scene at the end of this frame. When it cannot be built, the error is logged, the old scene stays and
    /// the answer is false.
    static Future<bool> Load(std::string name);
    /// The same, after frames in which its pictures and sounds are prepared.
    static Future<bool> LoadInBackground(std::string name);
    /// For the host of the frame loop, between frames. Throws a `ContentError` when the scene cannot be built.
    static void LoadNow(std::string_view name);
    static void LoadNow(const Data& description);
    /// Builds a scene's objects and drops them again, running no hook; throws what loading it would.
    static void Check(const Data& description);
    static void Check(const Prefab& prefab);

    /// After the new scene's creation hooks, before its first-frame hooks.
    static Event<const std::string&>& OnLoaded();
    /// After the old scene's objects are destroyed, before their memory goes.
    static Event<>& OnUnloaded();

    /// Persistent ones too.
    static const std::vector<Node*>& Roots();
    /// Grows whenever a node is added, removed, moved in the tree, activated or deactivated.
    static uint64_t TreeVersion();
};

/// The first node of that name, or at that path below a node of its first name.
Node* FindNode(std::string_view path, Inactive inactive = Inactive::Skip);
std::vector<Node*> FindNodesWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip)
{
    std::vector<T*> found;
    for (const Node* root : Scenes::Roots()) {
        if (root->IsActive() || inactive == Inactive::Include)
            std::ranges::copy(root->FindAllBelow<T>(inactive), std::back_inserter(found));
    }
    return found;
}

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip)
{
    for (const Node* root : Scenes::Roots()) {
        if (!root->IsActive() && inactive == Inactive::Skip)
            continue;
        if (T* found = root->FindBelow<T>(inactive))
            return found;
    }
    return nullptr;
}

// New objects keep their local pose. When they are active, their creation hooks have run on return.
Node* Instantiate(const Prefab* prefab, Node* parent = nullptr);
/// Builds an object from a description in the scene format.
Node* Instantiate(const Data& description, Node* parent = nullptr);
/// Copies a tree with its declared fields; references into the tree lead into the copy.
Node* Clone(const Node* original, Node* parent = nullptr);

template <class T>
T* Instantiate(const Prefab* prefab, Node* parent = nullptr)
{
    return Instantiate(prefab, parent)->FindBelow<T>(Inactive::Include);
}

/// Clones the component's node, and gives the copy of the component.
template <std::derived_from<Component> T>
T* Clone(const T* original, Node* parent = nullptr)
{
    const std::vector<T*> siblings = original->GetNode()->template AllAttached<T>();
    const auto index = std::ranges::find(siblings, original) - siblings.begin();
    return Clone(original->GetNode(), parent)->template AllAttached<T>().at(index);
}

// At the end of the frame in which `delay` scaled seconds have passed. Null and the dead are ignored.
void Destroy(Node* node, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyNow(Node* node);
void DestroyNow(Component* component);

void KeepForScene(std::unique_ptr<Entity> entity);

/// Makes a step, controller or other entity that lives until the current scene unloads.
template <std::derived_from<Entity> T, class... Args>
T* Make(Args&&... args)
{
    T* made = new T(std::forward<Args>(args)...);
    KeepForScene(std::unique_ptr<Entity>(made));
    return made;
}

} // namespace engine
