/*
 * Changes scenes, and builds, copies, finds and destroys the objects in them. Load requests wait
 * in a queue that is served in the SceneChange phase; LoadNow builds the new scene completely
 * before it unloads the old one. New objects follow one path, whether from a scene, a prefab, a
 * description or a clone: they are made outside the graph, handed over with Take, and then
 * introduced under their parent. Much of the rest forwards to the shared SceneGraph state.
 */
#include "engine/scene/scene.h"

#include "engine/assets/bundles.h"
#include "engine/input/input.h"
#include "engine/scene/scene_builder.h"

namespace engine {
namespace {

constexpr std::string_view SceneFolder = "scenes/";
constexpr std::string_view SceneExtension = ".scene";

Data ReadScene(std::string_view name)
{
    if (!Scenes::Exists(name))
        throw ContentError(fmt::format("There is no scene '{}'", name));
    return Data::Deserialize(Bundles::Read(Scenes::EntryOf(name)));
}

struct SceneChanges {
    struct Request {
        std::string Name;
        Future<bool> Result;
        std::vector<Asset*> Preparing;
    };

    std::string CurrentName;
    Event<const std::string&> OnLoaded;
    std::deque<Request> Requests;

    SceneChanges()
    {
        Runtime::On(Phase::SceneChange, [this] { ServeRequest(); });
    }

    void ServeRequest()
    {
        // Requests are served in order, at most one per call. A front request whose assets are not
        // yet prepared holds back those behind it; one with an empty list passes at once.
        if (Requests.empty() || !std::ranges::all_of(Requests.front().Preparing, &Asset::IsPrepared))
            return;
        // Taken off the queue before loading, since hooks that run during the load may call
        // Scenes::Load and add to it.
        const Request request = std::move(Requests.front());
        Requests.pop_front();
        try {
            Scenes::LoadNow(request.Name);
            request.Result.Set(true);
        } catch (const std::exception& error) {
            // A failed load ends here as a logged error and a false result, so the queue goes on
            // with the next request.
            Log::Error("Cannot load the scene '{}': {}", request.Name, error.what());
            request.Result.Set(false);
        }
    }
};

// Lists a node before its children, in tree order. With Inactive::Skip an inactive node is left
// out together with all that is below it.
void CollectNodes(const std::vector<Node*>& nodes, Inactive inactive, std::vector<Node*>& all)
{
    for (Node* node : nodes) {
        if (node->IsActive() || inactive == Inactive::Include) {
            all.push_back(node);
            CollectNodes(node->Children(), inactive, all);
        }
    }
}

Node* IntroduceObject(const Data& description, std::string name, Node* parent)
{
    // A description that cannot be built throws here, before the graph has taken anything.
    BuiltObjects built = BuildObject(description, std::move(name));
    State<SceneGraph>().Take(std::move(built.Nodes));
    return State<SceneGraph>().Introduce(built.Roots.at(0), parent);
}

using CopyTable = std::vector<std::pair<Entity*, Entity*>>;

// Copies names, tags, local poses and components, and notes each original with its copy in
// `copies`. The fields of the components are left to Clone, which needs the finished table.
Node* CopyTree(const Node& original, Node* parent, SceneGraph::Nursery& nursery, CopyTable& copies)
{
    Node* copy = State<SceneGraph>().NewNode(original.GetName(), parent, &nursery);
    copy->SetTag(original.Tag());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    // SetActive would ask the graph to refresh the activity of a half-built copy.
    SceneGraph::Preset(*copy, original.IsSwitchedOn());
    copies.emplace_back(const_cast<Node*>(&original), copy);
    // On a living node this leaves out destroyed components, so they get no twin.
    for (Component* component : original.AllAttached<Component>()) {
        std::unique_ptr<Component> twin(static_cast<Component*>(Types::CreateLike(*component).release()));
        // The twin has no node yet, so this stores the flag without synchronizing.
        twin->SetEnabled(component->IsEnabled());
        copies.emplace_back(component, SceneGraph::Attach(*copy, std::move(twin)));
    }
    for (const Node* child : original.Children())
        CopyTree(*child, copy, nursery, copies);
    return copy;
}

} // namespace

std::unique_ptr<Prefab> Prefab::Load(const std::string& entry)
{
    auto prefab = std::make_unique<Prefab>();
    prefab->_description = Data::Deserialize(Bundles::Read(entry));
    return prefab;
}

const std::string& Scenes::CurrentName()
{
    return State<SceneChanges>().CurrentName;
}

bool Scenes::Exists(std::string_view name)
{
    return Bundles::Has(EntryOf(name));
}

std::vector<std::string> Scenes::Names()
{
    std::vector<std::string> names = Bundles::List(SceneFolder, SceneExtension);
    // Cuts the folder and the extension: "scenes/menu.scene" has 17 characters, and 17 - 7 - 6
    // leaves the 4 of "menu".
    for (std::string& name : names)
        name = name.substr(SceneFolder.size(), name.size() - SceneFolder.size() - SceneExtension.size());
    return names;
}

std::string Scenes::EntryOf(std::string_view name)
{
    return fmt::format("{}{}{}", SceneFolder, name, SceneExtension);
}

Future<bool> Scenes::Load(std::string name)
{
    auto& requests = State<SceneChanges>().Requests;
    requests.push_back({.Name = std::move(name)});
    return requests.back().Result;
}

Future<bool> Scenes::LoadInBackground(std::string name)
{
    std::vector<Asset*> assets;
    try {
        // Builds the scene just to learn which assets it uses; the objects are dropped and LoadNow
        // builds them again later.
        assets = BuildScene(ReadScene(name)).UsedAssets;
        for (Asset* asset : assets)
            asset->Prepare();
    } catch (const std::exception&) {
        assets.clear(); // The load itself meets the same fault and reports it.
    }
    Future<bool> result = Load(std::move(name));
    // Load has put its request at the back, so that is the one to receive the assets. Without them
    // it would not wait for their preparation.
    State<SceneChanges>().Requests.back().Preparing = std::move(assets);
    return result;
}

void Scenes::LoadNow(std::string_view name)
{
    LoadNow(ReadScene(name));
}

void Scenes::LoadNow(const Data& description)
{
    // Must stay ahead of Unload: when building throws, the old scene is still whole.
    BuiltObjects built = BuildScene(description);
    SceneGraph& graph = State<SceneGraph>();
    SceneChanges& changes = State<SceneChanges>();
    graph.Unload();
    InputFeed::ForgetTouchesSoFar();
    // Set before the new objects are introduced, so that their creation hooks read the new name.
    changes.CurrentName = description.At("scene").AsText();
    Assets::SetUsed(std::move(built.UsedAssets));
    graph.Take(std::move(built.Nodes));
    // The graph must own the nodes before it introduces them. All roots go in together, ahead of
    // OnLoaded and the first-frame hooks.
    graph.IntroduceAll(built.Roots, nullptr);
    changes.OnLoaded.Raise(changes.CurrentName);
    graph.RunFirstFrameHooks(true); // Before anything is drawn: a scene never shows itself half set up.
}

void Scenes::Check(const Data& description)
{
    BuildScene(description);
}

void Scenes::Check(const Prefab& prefab)
{
    BuildObject(prefab.Description(), std::string(prefab.FileName()), Completeness::LeavesBlanks);
}

Event<const std::string&>& Scenes::OnLoaded()
{
    return State<SceneChanges>().OnLoaded;
}

Event<>& Scenes::OnUnloaded()
{
    return State<SceneGraph>().OnUnloaded;
}

const std::vector<Node*>& Scenes::Roots()
{
    return State<SceneGraph>().Roots;
}

uint64_t Scenes::TreeVersion()
{
    return State<SceneGraph>().TreeVersion;
}

Node* FindNode(std::string_view path, Inactive inactive)
{
    // For "Arm/Hand" `first` is "Arm" and Find receives "/Hand", whose empty first step stays at
    // the node. For plain "Arm" it receives an empty path and returns the node itself.
    const std::string_view first = path.substr(0, path.find('/'));
    std::vector<Node*> nodes;
    CollectNodes(Scenes::Roots(), inactive, nodes);
    for (Node* node : nodes) {
        Node* found = node->GetName() == first ? node->Find(path.substr(first.size())) : nullptr;
        // Node::Find ignores activity, so the result is tested again. If it fails, the search goes
        // on with the next node of that name.
        if (found && (found->IsActive() || inactive == Inactive::Include))
            return found;
    }
    return nullptr;
}

std::vector<Node*> FindNodesWithTag(std::string_view tag)
{
    std::vector<Node*> nodes;
    CollectNodes(Scenes::Roots(), Inactive::Skip, nodes);
    std::erase_if(nodes, [&](const Node* node) { return node->Tag() != tag; });
    return nodes;
}

Node* Instantiate(const Prefab* prefab, Node* parent)
{
    if (!prefab)
        throw std::invalid_argument("There is no prefab to instantiate");
    return IntroduceObject(prefab->Description(), std::string(prefab->FileName()), parent);
}

Node* Instantiate(const Data& description, Node* parent)
{
    return IntroduceObject(description, "Object", parent);
}

Node* Clone(const Node* original, Node* parent)
{
    if (!original)
        throw std::invalid_argument("There is no node to clone");
    // Holds the copies outside the graph until their fields are set, so no creation hook sees a
    // half-filled copy.
    SceneGraph::Nursery nursery;
    CopyTable copies;
    Node* copy = CopyTree(*original, nullptr, nursery, copies);
    // A reference to something within the copied tree is turned to its copy; others, null among
    // them, stay as they are.
    const auto remap = [&](Entity* entity) {
        const auto pair = std::ranges::find(copies, entity, &CopyTable::value_type::first);
        return pair != copies.end() ? pair->second : entity;
    };
    // A second pass, because a field may refer to a node or component that CopyTree reaches later
    // than its owner.
    for (const auto& [from, to] : copies)
        CopyField(AsField(*from), AsField(*to), remap);
    State<SceneGraph>().Take(std::move(nursery));
    return State<SceneGraph>().Introduce(copy, parent);
}

void Destroy(Node* node, float delay)
{
    State<SceneGraph>().DestroyLater(node, delay);
}

void Destroy(Component* component, float delay)
{
    State<SceneGraph>().DestroyLater(component, delay);
}

void DestroyNow(Node* node)
{
    // Null is stopped here, because the graph takes a reference.
    if (node)
        State<SceneGraph>().DestroyNow(*node);
}

void DestroyNow(Component* component)
{
    if (component)
        State<SceneGraph>().DestroyNow(*component);
}

void KeepForScene(std::unique_ptr<Entity> entity)
{
    State<SceneGraph>().Keep(std::move(entity));
}

} // namespace engine
