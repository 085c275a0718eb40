/*
 * Pairs a scene node with a sorting order and layer, and passes reads and writes of the pose on to
 * the node. The setters are const because they move the node and leave this record unchanged.
 */
#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace toolkit {

using namespace engine;

/// A place where something is shown, with the sorting that it takes there.
class RendererObjectPoint {
public:
    Node* Transform() const { return _transform; }
    int SortingOrder() const { return _sortingOrder; }
    engine::SortingLayer SortingLayer() const { return _sortingLayer; }

    Vec3 Position() const { return _transform->Position(); }
    void SetPosition(Vec3 position) const { _transform->SetPosition(position); }
    Quat Rotation() const { return _transform->Rotation(); }
    void SetRotation(Quat rotation) const { _transform->SetRotation(rotation); }
    // The node's own local scale, so a parent's scale is not counted in it.
    Vec3 Scale() const { return _transform->LocalScale(); }
    void SetScale(Vec3 scale) const { _transform->SetLocalScale(scale); }

private:
    Node* _transform = nullptr;
    int _sortingOrder = 0;
    engine::SortingLayer _sortingLayer = engine::SortingLayer::Game;

    RECORD_FIELDS(Required(_transform), _sortingOrder, _sortingLayer)
};

} // namespace toolkit
