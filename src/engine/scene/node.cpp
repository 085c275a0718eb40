/*
 * Keeps the tree of nodes and derives world poses from local ones. Position, rotation and scale
 * are stored relative to the parent; the world matrix is a cache that the local setters mark as
 * changed and WorldMatrix rebuilds on demand, parents first. Changes to sibling lists here go
 * through Siblings, which also raises the graph's TreeVersion, and changes of activity, parent or
 * components are then handed to the SceneGraph. One recursive Search serves the typed lookups
 * declared in the header.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

// Divides axis by axis and takes `whereZero` on axes whose divisor is 0: (6, 4, 5) by (2, 0, 1)
// with (1, 1, 1) gives (3, 1, 5).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 whereZero)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : whereZero[axis];
    return value;
}

/// How a rotation looks from outside a parent whose scale mirrors it.
Quat Mirrored(Quat rotation, Vec3 scale)
{
    const Vec3 sign{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
    // With scale (-1, 1, 1) x keeps its sign while y and z change theirs, so a turn of 30 degrees
    // about z becomes -30. For signs of 1 and -1 a second call undoes the first, which lets
    // SetRotation reuse it.
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

} // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent)
{
    SceneGraph& graph = State<SceneGraph>();
    return graph.Introduce(graph.NewNode(std::move(name), nullptr), parent);
}

std::string Node::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) != active)
        State<SceneGraph>().RefreshActivity(*this);
}

void Node::MakePersistent()
{
    Root()->_persistent = true;
}

bool Node::IsPersistent() const
{
    return _parent ? _parent->IsPersistent() : _persistent;
}

Node* Node::Root()
{
    return _parent ? _parent->Root() : this;
}

void Node::SetParent(Node* parent, Keep keep)
{
    if (parent == _parent || _dying)
        return;
    // A parent from this node's own subtree would close a loop, and the recursive walks up the
    // tree would not end.
    if (parent && (parent->IsWithin(this) || parent->_dying))
        throw std::invalid_argument(parent->Path() + " cannot become the parent of " + Path());
    // The world pose depends on the old parent, so it is read before the links change.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // IsPersistent asks the root alone. Storing its answer here lets a node taken out of a
    // persistent tree stay persistent as a root.
    _persistent = IsPersistent();
    // Siblings picks its list by `_parent`: this call must come before the assignment, and the one
    // that adds the node after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    InvalidatePose();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // On an axis where the new parent's world scale is 0 no local scale can restore the old
        // size, so the local one stays.
        SetLocalScale(parent ? DivideOr(scale, parent->WorldScale(), _scale) : scale);
    }
    State<SceneGraph>().RefreshActivity(*this);
    SceneGraph::NotifyMoved(*this);
}

std::vector<Node*>& Node::Siblings() const
{
    SceneGraph& graph = State<SceneGraph>();
    ++graph.TreeVersion;
    return _parent ? _parent->_children : graph.Roots;
}

int Node::SiblingIndex() const
{
    const std::vector<Node*>& siblings = _parent ? _parent->_children : State<SceneGraph>().Roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    std::vector<Node*>& siblings = Siblings();
    // The clamp sees the size without this node: among three siblings index 5 becomes 2, the last
    // place.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Node* Node::Find(std::string_view path)
{
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // An empty step or "." stays here, so a leading slash does no harm; ".." at a root gives null.
    Node* next = step == ".." ? _parent : this;
    if (step != ".." && step != "." && !step.empty()) {
        // Of children with the same name the first is followed, with no return to the others if
        // the rest of the path fails.
        const auto child = std::ranges::find(_children, step, &Node::_name);
        next = child != _children.end() ? *child : nullptr;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

bool Node::IsWithin(const Node* ancestor) const
{
    return this == ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetLocalPosition(Vec3 position)
{
    _position = position;
    InvalidatePose();
}

void Node::SetLocalRotation(Quat rotation)
{
    _rotation = rotation;
    InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale)
{
    _scale = scale;
    InvalidatePose();
}

void Node::SetPosition(Vec3 position)
{
    if (!_parent)
        return SetLocalPosition(position);
    // Under a parent that is scaled to nothing every place is the same; keep the one that shows when it grows again.
    const Vec3 local = _parent->ToLocal(position);
    // `mix` picks by axis: with a parent's world scale of (2, 0, 1), x and z come from `local` and
    // y from `_position`.
    SetLocalPosition(glm::mix(local, _position, glm::equal(_parent->WorldScale(), Vec3(0))));
}

Quat Node::Rotation() const
{
    return _parent ? _parent->Rotation() * Mirrored(_rotation, _parent->WorldScale()) : _rotation;
}

void Node::SetRotation(Quat rotation)
{
    SetLocalRotation(_parent ? Mirrored(glm::conjugate(_parent->Rotation()) * rotation, _parent->WorldScale())
                             : rotation);
}

Vec3 Node::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

const Matrix& Node::WorldMatrix() const
{
    if (_poseChanged) {
        Matrix local = glm::mat4_cast(_rotation);
        // Scaling the columns of the rotation matrix makes the scale act before the turn, the
        // order that ToLocal undoes.
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _scale[axis];
        local[3] = Vec4(_position, 1);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _poseChanged = false;
    }
    return _worldMatrix;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const
{
    // Undoes one level after another, from the root down, instead of inverting the world matrix,
    // which has no inverse when a scale is 0.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return DivideOr(glm::conjugate(_rotation) * (inParent - _position), _scale, Vec3(0));
}

void Node::InvalidatePose()
{
    // Below a changed node all are changed already, because WorldMatrix refreshes the parent
    // before it clears the child's flag. That makes stopping here correct and repeated setters
    // cheap.
    if (std::exchange(_poseChanged, true))
        return;
    for (Node* child : _children)
        child->InvalidatePose();
}

Component* Node::Adopt(std::unique_ptr<Component> component)
{
    Component* added = SceneGraph::Attach(*this, std::move(component));
    // Runs once the component has its node, as it may add others there, and before the component
    // itself is synchronized.
    added->AddNeededComponents();
    State<SceneGraph>().Synchronize(*added);
    return added;
}

bool Node::Search(Reach reach, Inactive inactive, Visitor visit, void* result) const
{
    // An inactive node can hide its own components in a search upwards, but the search still goes
    // on to its parent. The other reaches do not test the starting node, so a search below an
    // inactive node finds things.
    if (reach != Reach::Parents || inactive == Inactive::Include || _active) {
        for (const auto& component : _components) {
            // A dead node still answers, so that late callbacks find harmless shells and not null.
            if ((component->IsAlive() || !IsAlive()) && visit(*component, result))
                return true;
        }
    }
    if (reach == Reach::Parents)
        return _parent && _parent->Search(reach, inactive, visit, result);
    return reach == Reach::Children && std::ranges::any_of(_children, [&](const Node* child) {
               return (inactive == Inactive::Include || child->_activeSelf) &&
                      child->Search(reach, inactive, visit, result);
           });
}

} // namespace engine
