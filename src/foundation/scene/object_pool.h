#pragma once

#include "engine/scene/scene.h"

#include <deque>
#include <vector>

namespace foundation {

using namespace engine;

class PoolableObject : public Component {
public:
    /// Prepares a released item for its next user. It is still inactive then.
    virtual void Reset() {}
};

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual T* Get() = 0;
    virtual void Release(T* item) = 0;
    virtual void ReleaseAll() = 0;
};

/// Reuses copies of one template, the longest released first. A `PoolableObject` is reset as it is reused.
template <std::derived_from<Component> T = PoolableObject>
class ObjectPool : public IObjectPool<T> {
public:
    explicit ObjectPool(T* origin) : _origin(origin) {}

    /// The parent of new copies.
    Node* Root = nullptr;

    T* Get() override
    {
        std::erase_if(_freeObjects, [](const T* item) { return !item->IsAlive(); });
        T* item = _freeObjects.empty() ? CopyOrigin() : ReuseOldest();
        _objectsInUse.push_back(item);
        return item;
    }

    /// Deactivates the item. One that is null, destroyed or already free is ignored.
    void Release(T* item) override
    {
        if (!IsAlive(item) || std::ranges::count(_freeObjects, item) > 0)
            return;
        _freeObjects.push_back(item);
        std::erase(_objectsInUse, item);
        item->GetNode()->SetActive(false);
    }

    void ReleaseAll() override
    {
        for (T* item : std::exchange(_objectsInUse, {}))
            Release(item);
    }

private:
    T* CopyOrigin() const
    {
        T* copy = Clone(_origin, _origin->GetNode()->Parent());
        copy->GetNode()->SetParent(Root, Keep::WorldPose);
        return copy;
    }

    T* ReuseOldest()
    {
        T* item = _freeObjects.front();
        _freeObjects.pop_front();
        if constexpr (std::derived_from<T, PoolableObject>)
            item->Reset();
        return item;
    }

    std::deque<T*> _freeObjects;
    std::vector<T*> _objectsInUse;
    T* _origin;
};

} // namespace foundation
