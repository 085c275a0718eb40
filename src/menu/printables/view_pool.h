#pragma once

#include "engine/scene/scene.h"

#include <algorithm>

namespace menu {

using namespace engine;

/// Clones of one view, each with its controller, made ahead and never destroyed. It grows when it runs out.
template <class TController, class TView>
class ViewPool : public Component {
public:
    /// Later calls do nothing.
    void Initialize()
    {
        while (std::ssize(AllObjects) < _defaultPoolCapacity)
            AddObject(CreatePrintableMenuItem());
    }

    TController* CreatePrintableMenuItem()
    {
        TView* view = Clone(_itemViewPrefab, _itemsViewsPoolContainer);
        view->GetNode()->SetName(fmt::format("{}_{}", _viewName, AllObjects.size()));
        return Make<TController>(view);
    }

    void AddObject(TController* object)
    {
        AllObjects.push_back(object);
        NotInUseObjects.push_back(object);
    }

    void RemoveObject(TController* object)
    {
        std::erase(AllObjects, object);
        std::erase(NotInUseObjects, object);
    }

    TController* GetFreeObject()
    {
        if (NotInUseObjects.empty())
            AddObject(CreatePrintableMenuItem());
        TController* object = NotInUseObjects.front();
        NotInUseObjects.erase(NotInUseObjects.begin());
        return object;
    }

    /// Ignores what it has not made.
    void ReturnObject(TController* object)
    {
        if (std::ranges::find(AllObjects, object) == AllObjects.end())
            return;
        NotInUseObjects.push_back(object);
        Node* view = object->View->GetNode();
        view->SetParent(_itemsViewsPoolContainer, Keep::LocalPose);
        view->SetLocalPosition(Vec3(0));
    }

    std::vector<TController*> AllObjects;
    std::vector<TController*> NotInUseObjects;

protected:
    explicit ViewPool(const char* viewName) : _viewName(viewName) { SkipFrameHooks(); }

private:
    const char* _viewName;
    int _defaultPoolCapacity = 16;
    /// Inactive, so that the free views are not seen.
    Node* _itemsViewsPoolContainer = nullptr;
    TView* _itemViewPrefab = nullptr;

    FIELDS(Component, _defaultPoolCapacity, Required(_itemsViewsPoolContainer), Required(_itemViewPrefab))
};

} // namespace menu
