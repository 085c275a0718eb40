#pragma once

#include "engine/scene/scene.h"

#include <deque>
#include <map>
#include <vector>

namespace foundation {

using namespace engine;

/// What the component of a pooled item implements. Showing and hiding the item is its own business.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// The item raises this, with itself, to go back to its group.
    Event<IPoolable*> OnReturnToPool;

    void ReturnToPool() { OnReturnToPool.Raise(this); }

    virtual Node* Transform() const { return dynamic_cast<const Component&>(*this).GetNode(); }
    /// Once, when the item has been made.
    virtual void InitializeItem() = 0;
    /// Each time it has been returned.
    virtual void ResetPoolItem() = 0;
};

template <class T>
class IObjectsPooller {
public:
    virtual ~IObjectsPooller() = default;

    /// Every item, in the order of making.
    std::vector<T> AllObjects;
    /// The free ones, the longest free first.
    std::vector<T> NotInUseObjects;

    virtual void AddObject(T item) = 0;
    virtual void RemoveObject(T item) = 0;
    virtual T GetFreeObject() = 0;
    virtual void ReturnObject(T item) = 0;
};

/// One group of copies of a template. It grows by one whenever none is free, and never shrinks.
class PoolFactory final : public Entity, public IObjectsPooller<IPoolable*> {
public:
    PoolFactory(const Node* itemPrefab, int defaultPoolCapacity, Node* groupContainer);

    Node* const GroupContainer;

    void AddObject(IPoolable* item) override;
    /// Lets go of the item without hiding or destroying it.
    void RemoveObject(IPoolable* item) override;
    IPoolable* GetFreeObject() override;
    /// An item that is destroyed or free already is ignored.
    void ReturnObject(IPoolable* item) override;
    void ReturnAllItemsToPool();

private:
    IPoolable* CreateItem();

    const Node* _itemPrefab;
};

class IPoolTask {
public:
    virtual ~IPoolTask() = default;
    virtual Name ItemKey() const = 0;
    virtual const Node* ItemPrefab() const = 0;
    virtual int DefaultPoolCapacity() const = 0;
};

/// The key of a group that is known by its template.
Name PoolKeyOf(AnyNode prefab);

/// Asks for a group that is keyed by its template. A subclass may key it by a member of an enumeration.
class BasePoolTask : public IPoolTask {
public:
    BasePoolTask() = default;
    BasePoolTask(AnyNode prefab, int capacity) : _prefab(prefab), _defaultPoolCapacity(capacity) {}

    Name ItemKey() const override { return PoolKeyOf(_prefab); }
    const Node* ItemPrefab() const override { return _prefab; }
    int DefaultPoolCapacity() const override { return _defaultPoolCapacity; }

private:
    Node* _prefab = nullptr;
    int _defaultPoolCapacity = 0;

    RECORD_FIELDS(Required(_prefab), _defaultPoolCapacity)
};

/// Pool groups by key, each under a node of its own. A copy is as active as its template is itself, so templates are
/// best kept under an inactive node.
class PoolController : public Component {
public:
    /// Makes the task's copies at once. Throws std::invalid_argument when its key has a group already.
    void AddGroupToPool(const IPoolTask& task);
    /// Logs an error and gives null for a key without a group.
    IPoolable* GetObjectFromPool(const Name& key);
    template <class T>
    T* GetObjectFromPool(const Name& key)
    {
        return dynamic_cast<T*>(GetObjectFromPool(key));
    }
    PoolFactory* GetPoolItemGroup(const Name& key);
    /// Destroys every group, with the items that are still under its node.
    void ClearAllGroups();

private:
    /// What a group's node is copied from; without it, that is a bare node.
    Node* _containerPrefab = nullptr;
    Node* _poolContainer = nullptr;
    std::map<std::string, PoolFactory*> _pool;
    /// Also those that were cleared, so that no pointer to a group dangles.
    std::deque<PoolFactory> _groups;

    FIELDS(Component, _containerPrefab, _poolContainer)
};

} // namespace foundation
