#pragma once

#include "engine/core/entity.h"
#include "engine/core/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

/// Whether a search looks into inactive nodes.
enum class Inactive { Skip, Include };
/// What stays as it is when a node changes parent.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene: a name, a place in the tree, a pose and components. The scene owns it.
/// A scale of 0 is legal and a negative one mirrors. Setters that take a `Vec2` leave z as it is.
class Node final : public Entity {
public:
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsSwitchedOn() const { return _activeSelf; }
    /// True when this and all its ancestors are active.
    bool IsActive() const { return _active; }
    /// Calls the components' hooks before it returns.
    void SetActive(bool active);
    /// Lets the tree that holds this node survive scene changes.
    void MakePersistent();
    bool IsPersistent() const;

    Node* Parent() const { return _parent; }
    Node* Root();
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// Copy this before a loop that moves or destroys children at once.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children.at(index); }
    int SiblingIndex() const;
    /// An index beyond the ends means first or last.
    void SetSiblingIndex(int index);
    /// A descendant by a path such as "Arm/Hand", active or not; null when there is none.
    Node* Find(std::string_view path);
    /// True for the node itself too.
    bool IsWithin(const Node* ancestor) const;

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Degrees about z, from 0 up to 360.
    float LocalAngle() const { return ToEuler(_rotation).z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(FromEuler({0, 0, degrees})); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    void Translate(Vec2 offset) { Translate(WithZ(offset)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    float Angle() const { return ToEuler(Rotation()).z; }
    void SetAngle(float degrees) { SetRotation(FromEuler({0, 0, degrees})); }
    /// Takes the place, the turn and the local scale of a marker that a scene puts where a thing is to go.
    void TakePlaceOf(const Node* marker)
    {
        SetPosition(marker->Position());
        SetRotation(marker->Rotation());
        SetLocalScale(marker->LocalScale());
    }
    /// Turns about the node's own z axis.
    void Rotate(float degrees) { SetLocalRotation(glm::normalize(_rotation * FromEuler({0, 0, degrees}))); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    void SetRight(Vec3 direction) { SetRotation(RotationBetween({1, 0, 0}, direction)); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void SetUp(Vec3 direction) { SetRotation(RotationBetween({0, 1, 0}, direction)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Matrix& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec2 ToWorld(Vec2 localPoint) const { return ToWorld(WithZ(localPoint)); }
    /// Along an axis of scale 0 the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const { return ToLocal(Vec3(worldPoint, Position().z)); }

    /// On an active node the component's creation hook has run when this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(std::unique_ptr<Component>(component));
        return component;
    }
    Component* Adopt(std::unique_ptr<Component> component);

    // T is a class, a base or an interface. Searches start with this node itself and keep the tree's order.
    template <class T>
    T* Attached() const
    {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    T* FindBelow(Inactive inactive = Inactive::Skip) const
    {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    T* FindAbove(Inactive inactive = Inactive::Include) const
    {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<T*> AllAttached() const
    {
        return Every<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> FindAllBelow(Inactive inactive = Inactive::Skip) const
    {
        return Every<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<T*> FindAllAbove(Inactive inactive = Inactive::Include) const
    {
        return Every<T>(Reach::Parents, inactive);
    }
    template <class T>
    T* EnsureComponent()
    {
        T* component = Attached<T>();
        return component ? component : AddComponent<T>();
    }
    /// Destroyed ones among them too.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class SceneGraph;

    enum class Reach { Self, Children, Parents };
    /// Returns true to end the search.
    using Visitor = bool (*)(Entity& component, void* result);

    explicit Node(std::string name);

    /// Searches ask this of every component on their way. Nothing derives from a final class, so its exact type is
    /// all there is to compare, which is much quicker than a cast that walks the component's bases.
    template <class T>
    static T* CastTo(Entity& component)
    {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Entity, T>)
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    template <class T>
    T* First(Reach reach, Inactive inactive) const
    {
        T* found = nullptr;
        const Visitor keep = [](Entity& component, void* result) {
            return (*static_cast<T**>(result) = CastTo<T>(component)) != nullptr;
        };
        Search(reach, inactive, keep, &found);
        return found;
    }

    template <class T>
    std::vector<T*> Every(Reach reach, Inactive inactive) const
    {
        std::vector<T*> found;
        const Visitor collect = [](Entity& component, void* result) {
            if (T* match = CastTo<T>(component))
                static_cast<std::vector<T*>*>(result)->push_back(match);
            return false;
        };
        Search(reach, inactive, collect, &found);
        return found;
    }

    bool Search(Reach reach, Inactive inactive, Visitor visit, void* result) const;
    std::vector<Node*>& Siblings() const;
    void InvalidatePose();

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    Vec3 _scale{1};
    mutable Matrix _worldMatrix{1};
    mutable bool _poseChanged = true;
    bool _activeSelf = true;
    bool _active = false;
    bool _persistent = false;
    bool _dying = false;
};

} // namespace engine
