/*
 * Turns a parsed description into a tree of nodes with their components and fields. It works in
 * passes: entries are expanded into nodes with components attached, then the fields are read, and
 * last the fields of a whole scene without faults are checked. Fields wait for the second pass
 * because they may refer to objects described later, which FindObject can find once the tree
 * stands. A content fault in one piece is collected while the rest goes on, and Build throws them
 * together.
 */
#include "engine/scene/scene_builder.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_format.h"

namespace engine {
namespace {

// Depth counts from 0 at the roots, so levels 0 to 64 are built and an entry at depth 65 is a
// fault.
constexpr int MaxTreeDepth = 64;

struct Shorthand {
    const std::type_info* Component;
    std::string_view Field;
};

// The map is created on the first call, so static initialisers in other files can fill it in
// whatever order they run. It stores views, so the text of keys and field names must outlive it.
std::map<std::string_view, Shorthand>& Shorthands()
{
    static std::map<std::string_view, Shorthand> shorthands;
    return shorthands;
}

bool NamesComponent(const std::string& key)
{
    return std::isupper(static_cast<unsigned char>(key[0])) || key.find("::") != std::string::npos;
}

/// "AudioSource#2" is the second component of that type on its object.
const TypeInfo& ComponentType(std::string_view label, const Data& place)
{
    const TypeInfo* type = Types::Find(label.substr(0, label.find('#')));
    if (!type || !type->Create)
        place.Fail(fmt::format("unknown component type '{}'", label));
    return *type;
}

// Searches everything below the scope, also underneath a match, so that candidates at different
// depths all count. For "Arm/Hand" the name is "Arm" and the rest "/Hand"; an Arm without that
// Hand is no match.
void FindByName(Node& scope, std::string_view name, std::string_view rest, std::vector<Node*>& matches)
{
    for (Node* child : scope.Children()) {
        if (Node* match = child->GetName() == name ? child->Find(rest) : nullptr)
            matches.push_back(match);
        FindByName(*child, name, rest, matches);
    }
}

class SceneBuilder final : Resolver {
public:
    explicit SceneBuilder(Completeness completeness) : _completeness(completeness) {}

    BuiltObjects Build(std::span<const Data> entries)
    {
        // The nameless top has a nursery of its own, because it must not be among the built nodes.
        // It is freed when Build returns, and SceneGraph::IntroduceAll later sets the real parent
        // of the roots.
        SceneGraph::Nursery scaffold;
        _top = State<SceneGraph>().NewNode("", nullptr, &scaffold);
        AddChildren(*_top, entries, 0);
        for (Pending& object : _objects)
            ReadFields(object);
        // Skipped after a fault, since a field that could not be read might be reported again as
        // missing.
        if (_completeness == Completeness::Whole && _faults.empty())
            std::ranges::for_each(_objects, [this](const Pending& object) { CheckFields(object); });
        if (!_faults.empty())
            throw ContentError(_faults.substr(1));
        _built.Roots = _top->Children();
        return std::move(_built);
    }

private:
    struct Pending {
        Node* Object;
        Data Description;
        std::map<std::string, Component*> ByLabel;
    };
    /// Leaves a field of an unfinished prefab as it is.
    struct Blank {};

    // The size of the work passed in decides how much is skipped after a fault. Exceptions of
    // other types pass through.
    template <class Work>
    void Collecting(Work work)
    {
        try {
            work();
        } catch (const Blank&) {
        } catch (const ContentError& fault) {
            if (const std::string line = fmt::format("\n{}", fault.what()); _faults.find(line) == std::string::npos)
                _faults += line;
        }
    }

    void AddChildren(Node& parent, std::span<const Data> entries, int depth)
    {
        for (const Data& entry : entries) {
            Collecting([&] {
                // Prefabs among the children are expanded as this recursion reaches them, so a
                // prefab with itself among its descendants would go on without end. The limit in
                // WithPrefab counts only prefabs built directly on prefabs and does not see this.
                if (depth > MaxTreeDepth)
                    entry.Fail("this object contains itself");
                for (Data& description : ExpandObject(entry))
                    AddObject(parent, std::move(description), depth);
            });
        }
    }

    void AddObject(Node& parent, Data description, int depth)
    {
        Node* node = State<SceneGraph>().NewNode(description.Key(), &parent, &_built.Nodes);
        // Taken out before the description is stored, because ReadFields treats what is left there
        // as components and fields.
        const std::optional<Data> children = description.Take("children");
        Pending& object = _objects.emplace_back(Pending{node, std::move(description)});
        Collecting([&] { ReadNode(*node, object.Description); });
        Collecting([&] { AddComponents(object); });
        if (children)
            AddChildren(*node, children->AsMap(), depth + 1);
    }

    static void ReadNode(Node& node, Data& description)
    {
        if (const auto name = description.Take("name"))
            node.SetName(name->AsText());
        if (const auto tag = description.Take("tag"))
            node.SetTag(tag->AsText());
        if (const auto active = description.Take("active"))
            SceneGraph::Preset(node, active->AsBool());
        if (const auto at = description.Take("at"))
            node.SetLocalPosition(Read<Vec3>(*at));
        if (const auto angle = description.Take("angle"))
            node.SetLocalRotation(FromEuler(angle->IsList() ? Read<Vec3>(*angle) : Vec3(0, 0, angle->AsFloat())));
        if (const auto given = description.Take("scale")) {
            Vec3 scale(1);
            ReadValue(*given, scale);
            node.SetLocalScale(scale);
        }
    }

    static Component* AddComponent(Node& node, const TypeInfo& type, const Data& place)
    {
        std::unique_ptr<Entity> made = type.Create();
        if (!dynamic_cast<Component*>(made.get()))
            place.Fail(fmt::format("{} is not a component", type.Name));
        return SceneGraph::Attach(node, std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    }

    // Compares exact types, so a derived component does not count. Ordinals start at 1: given 2,
    // the first match lowers it to 1 and the second to 0, and that one is returned.
    static Component* FindOfType(const Node& node, const std::type_info& type, int ordinal = 1)
    {
        for (const auto& component : node.Components()) {
            if (typeid(*component) == type && --ordinal == 0)
                return component.get();
        }
        return nullptr;
    }

    static void AddComponents(Pending& object)
    {
        Node& node = *object.Object;
        for (const Data& entry : object.Description.AsMap()) {
            const auto shorthand = Shorthands().find(entry.Key());
            const bool isShorthand = shorthand != Shorthands().end();
            if (!isShorthand && !NamesComponent(entry.Key()))
                continue;
            const TypeInfo& type =
                isShorthand ? *Types::Find(*shorthand->second.Component) : ComponentType(entry.Key(), entry);
            // A label without '#' shares a component of its type that is already on the node, so a
            // shorthand and the type's own name lead to the same one. "AudioSource#2" adds
            // another.
            Component* shared = entry.Key().find('#') == std::string::npos ? FindOfType(node, *type.Id) : nullptr;
            object.ByLabel[entry.Key()] = shared ? shared : AddComponent(node, type, entry);
        }
        for (Component* component : node.AllAttached<Component>())
            component->AddNeededComponents();
    }

    /// Components' own entries first, so that the short keys of an override win over a prefab's long ones.
    void ReadFields(Pending& object)
    {
        _current = object.Object;
        for (Data& entry : object.Description.Children()) {
            // A label is absent when its component could not be made, and that fault is already
            // collected.
            if (NamesComponent(entry.Key()) && object.ByLabel.contains(entry.Key()))
                Collecting([&] { ReadComponent(*object.ByLabel[entry.Key()], entry); });
        }
        for (const Data& entry : object.Description.Children()) {
            if (!NamesComponent(entry.Key()))
                Collecting([&] { ReadField(FieldForShortKey(object, entry), entry, *this); });
        }
    }

    void ReadComponent(Component& component, Data& fields)
    {
        if (const auto enabled = fields.Take("enabled"))
            component.SetEnabled(enabled->AsBool());
        if (!fields.IsMap())
            return ReadField(AsField(component), fields, *this);
        for (const Data& field : fields.AsMap()) {
            // A map with this one field, so that a fault in it does not stop the others from being
            // read.
            Data alone = field.MakeMap();
            alone.Set(field.Key(), field);
            Collecting([&] { ReadField(AsField(component), alone, *this); });
        }
    }

    static Field FieldForShortKey(const Pending& object, const Data& entry)
    {
        // A short key found in ByLabel came from Shorthands, so at() succeeds. The registered
        // field must exist on the component, or value() throws something that Collecting does not
        // catch.
        if (const auto labelled = object.ByLabel.find(entry.Key()); labelled != object.ByLabel.end())
            return FindField(AsField(*labelled->second), Shorthands().at(entry.Key()).Field).value();
        for (const auto& component : object.Object->Components()) {
            if (const std::optional<Field> field = FindField(AsField(*component), entry.Key()))
                return *field;
        }
        entry.Fail(fmt::format("nothing on '{}' has a field '{}'", object.Object->GetName(), entry.Key()));
    }

    void CheckFields(const Pending& object)
    {
        for (const auto& component : object.Object->Components())
            Collecting([&] { CheckField(AsField(*component), PlaceOf(object, component.get())); });
    }

    /// The lines that describe a component, or else its object's.
    static const Data& PlaceOf(const Pending& object, const Component* component)
    {
        // A component without a label, such as one that another component needed, gets its
        // object's lines.
        for (const auto& [label, labelled] : object.ByLabel) {
            if (labelled != component)
                continue;
            if (const Data* entry = object.Description.Find(label))
                return *entry;
        }
        return object.Description;
    }

    /// "/A/B" starts at the top and "./A" or "../A" at this object. A bare "A/B" is the nearest such thing: a child of
    /// this object or of one of its ancestors, or else the only one of that name below the nearest ancestor with any.
    Node& FindObject(const Data& place, std::string_view path) const
    {
        const bool anchored = path.empty() || path.starts_with('/') || path.starts_with('.');
        Node* const start = path.starts_with('/') ? _top : _current;
        for (Node* scope = start; scope; scope = anchored ? nullptr : scope->Parent()) {
            // The top is no valid target, as it does not outlive the build.
            if (Node* found = scope->Find(path); found && found != _top)
                return *found;
        }
        const std::string_view first = path.substr(0, path.find('/'));
        // Widens the search one ancestor at a time. If one Arm lies below this object and another
        // elsewhere, the near one is taken and the far one is not looked at; two below the same
        // scope are ambiguous.
        for (Node* scope = start; scope && !anchored; scope = scope->Parent()) {
            std::vector<Node*> matches;
            FindByName(*scope, first, path.substr(first.size()), matches);
            if (matches.size() > 1)
                place.Fail(fmt::format("'{}' could be {} or {}", path, matches[0]->Path(), matches[1]->Path()));
            if (!matches.empty())
                return *matches.front();
        }
        // A missing object may stay blank in a prefab, but an ambiguous name has already failed
        // above.
        if (_completeness == Completeness::LeavesBlanks)
            throw Blank{};
        place.Fail(fmt::format("there is no object '{}'", path));
    }

    Entity* FindEntity(const Data& path, Filter accepts, const std::type_info& wanted) override
    {
        const std::string_view text = path.AsText();
        // In "Door@AudioSource#2" the path is "Door", the type AudioSource and the ordinal 2.
        const size_t at = text.find('@');
        Node& node = FindObject(path, text.substr(0, at));
        if (at != std::string_view::npos) {
            const size_t hash = text.find('#', at);
            const int ordinal = hash != std::string_view::npos ? std::atoi(text.data() + hash + 1) : 1;
            Component* named = FindOfType(node, *ComponentType(text.substr(at + 1), path).Id, ordinal);
            // The component can be null here, so the filter must be able to take null.
            if (accepts(named))
                return named;
        } else if (accepts(&node)) {
            return &node;
        } else {
            for (const auto& component : node.Components()) {
                if (accepts(component.get()))
                    return component.get();
            }
        }
        path.Fail(fmt::format("'{}' has no {}", text, TypeName(wanted)));
    }

    /// "Flowers/*" is every child of Flowers, and "Garden/Rose*" every one whose name starts so.
    std::vector<Data> Expand(const Data& pattern) override
    {
        const std::string& text = pattern.AsText();
        const size_t slash = text.rfind('/');
        const std::string parent = slash == std::string::npos ? "." : text.substr(0, slash);
        // The last character is taken to be the '*' and dropped: "Garden/Rose*" has its slash at
        // 6, which leaves the 4 characters "Rose". Without a slash, npos + 1 wraps to 0 and the
        // stem starts at the beginning.
        const std::string stem = text.substr(slash + 1, text.size() - (slash + 1) - 1);
        std::vector<Data> paths;
        for (const Node* child : (slash == 0 ? *_top : FindObject(pattern, parent)).Children()) {
            if (child->GetName().starts_with(stem))
                paths.push_back(pattern.MakeScalar(child->Path()));
        }
        if (paths.empty())
            pattern.Fail(fmt::format("nothing matches '{}'", text));
        return paths;
    }

    void OnAsset(Asset& asset) override
    {
        if (std::ranges::find(_built.UsedAssets, &asset) == _built.UsedAssets.end())
            _built.UsedAssets.push_back(&asset);
    }

    Completeness _completeness;
    BuiltObjects _built;
    std::deque<Pending> _objects;
    /// The nameless parent of the roots while they are being built.
    Node* _top = nullptr;
    Node* _current = nullptr;
    std::string _faults;
};

} // namespace

// Returns false and keeps the earlier entry if the key is taken.
bool AddShorthand(std::string_view key, const std::type_info& component, std::string_view field)
{
    return Shorthands().try_emplace(key, Shorthand{&component, field}).second;
}

BuiltObjects BuildScene(const Data& description)
{
    description.AllowOnly({"scene", "objects"});
    return SceneBuilder(Completeness::Whole).Build(description.At("objects").AsMap());
}

// The description becomes the one entry of a map, so it goes the same way as a scene's objects.
// With "each" or "repeat" it can still give several roots.
BuiltObjects BuildObject(const Data& description, std::string name, Completeness completeness)
{
    Data objects = description.MakeMap();
    objects.Set(std::move(name), description);
    return SceneBuilder(completeness).Build(objects.AsMap());
}

} // namespace engine
