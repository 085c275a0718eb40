/*
 * Keeps groups of reusable copies, found by key. A group makes its first copies when it is added,
 * hands out free ones and makes another when none is left. Each copy reports its own return
 * through an event that its group listens to, which puts it back on the free list.
 */
#include "foundation/scene/pool_controller.h"

#include "foundation/dev_log.h"
#include "foundation/scene/object_pool.h"

namespace foundation {

REGISTER_TYPE(PoolController);
REGISTER_TYPE(PoolableObject);

Name PoolKeyOf(AnyNode prefab)
{
    // Names and paths repeat, and a path changes when its node is moved.
    return fmt::format("{}#{}", prefab->GetName(), prefab->Id().Slot);
}

PoolFactory::PoolFactory(const Node* itemPrefab, int defaultPoolCapacity, Node* groupContainer)
    : GroupContainer(groupContainer), _itemPrefab(itemPrefab)
{
    for (int i = 0; i < defaultPoolCapacity; ++i)
        AddObject(CreateItem());
}

void PoolFactory::AddObject(IPoolable* item)
{
    AllObjects.push_back(item);
    NotInUseObjects.push_back(item);
}

void PoolFactory::RemoveObject(IPoolable* item)
{
    std::erase(AllObjects, item);
    std::erase(NotInUseObjects, item);
    item->OnReturnToPool.RemoveAll(this);
}

IPoolable* PoolFactory::GetFreeObject()
{
    // Items destroyed while free are dropped first, so that none of them is handed out.
    std::erase_if(NotInUseObjects, [](const IPoolable* item) { return !item->Transform()->IsAlive(); });
    if (NotInUseObjects.empty())
        return AllObjects.emplace_back(CreateItem());
    IPoolable* item = NotInUseObjects.front();
    NotInUseObjects.erase(NotInUseObjects.begin());
    return item;
}

void PoolFactory::ReturnObject(IPoolable* item)
{
    if (!item->Transform()->IsAlive() || std::ranges::count(NotInUseObjects, item) > 0)
        return;
    // Listed as free before the reset, so an item that raises its return again while resetting is
    // ignored by the test above.
    NotInUseObjects.push_back(item);
    item->ResetPoolItem();
}

void PoolFactory::ReturnAllItemsToPool()
{
    // Loops over a copy, since a reset may lead to changes in the list itself.
    for (IPoolable* item : std::vector(AllObjects))
        ReturnObject(item);
}

IPoolable* PoolFactory::CreateItem()
{
    Node* copy = Clone(_itemPrefab, GroupContainer);
    copy->SetLocalPosition(Vec3(0));
    copy->SetAngle(0);

    // Not null, because AddGroupToPool refuses a template without this component. The group
    // listens only after InitializeItem, so a return raised in there does not reach it.
    auto* item = copy->Attached<IPoolable>();
    item->InitializeItem();
    item->OnReturnToPool.Add(this, &PoolFactory::ReturnObject);
    // The new item is not in the list yet, so numbering starts at 0: Coin0, then Coin1.
    copy->SetName(fmt::format("{}{}", _itemPrefab->GetName(), AllObjects.size()));
    return item;
}

void PoolController::AddGroupToPool(const IPoolTask& task)
{
    const Node* prefab = task.ItemPrefab();
    if (!prefab->Attached<IPoolable>()) {
        DevLog::Error(fmt::format("Item prefab {} has no attached IPoolable component", prefab->GetName()));
        return;
    }
    const std::string key = task.ItemKey().Text();
    // Tested before the container is made, so a refused task leaves no node behind.
    if (_pool.contains(key))
        throw std::invalid_argument(fmt::format("A pool group with the key {} has already been added", key));

    Node* container = _containerPrefab ? Clone(_containerPrefab, _poolContainer) : Node::Create(key, _poolContainer);
    container->SetName(key);
    container->SetLocalPosition(Vec3(0));
    // Appending to a deque does not move its elements, so the pointers in the map stay valid.
    _pool[key] = &_groups.emplace_back(prefab, task.DefaultPoolCapacity(), container);
}

IPoolable* PoolController::GetObjectFromPool(const Name& key)
{
    if (PoolFactory* group = GetPoolItemGroup(key))
        return group->GetFreeObject();
    DevLog::Error(fmt::format("There is no pool group with Enum {}", key.Text()));
    return nullptr;
}

PoolFactory* PoolController::GetPoolItemGroup(const Name& key)
{
    const auto found = _pool.find(key.Text());
    return found != _pool.end() ? found->second : nullptr;
}

void PoolController::ClearAllGroups()
{
    // The map is emptied first, which frees the keys for new groups. Items are detached before the
    // node is destroyed, so one that was moved elsewhere survives and no longer reports here.
    for (const auto& [key, group] : std::exchange(_pool, {})) {
        while (!group->AllObjects.empty())
            group->RemoveObject(group->AllObjects.front());
        Destroy(group->GroupContainer);
    }
}

} // namespace foundation
