#pragma once

#include "toolkit/draggable/draggable_object.h"

namespace toolkit {

/// A game's own view of a thing that the child drags, whichever variant of `DraggableObject` draws it.
class DraggableItem : public Component {
public:
    /// The one on its own node, unless the scene names another.
    DraggableObject* DraggableComponent() const;

    bool IsInteractive() const { return DraggableComponent()->IsInteractive(); }
    void SetInteractive(bool interactive) const { DraggableComponent()->SetInteractive(interactive); }
    Vec3 StartPosition() const { return DraggableComponent()->StartPosition(); }

    void SetSortingOrder(int order) const { DraggableComponent()->SetSortingOrder(order); }
    void ChangeSortingOrder(int delta) const { DraggableComponent()->ChangeOrder(delta); }
    void SetSortingLayer(SortingLayer layer) const { DraggableComponent()->SetSortingLayer(layer); }

    void ShakeScale(float duration, float value, Action onComplete = {}, DraggableObject::ShakeFlags flags = {}) const;
    void Pulse(float value, float duration, int vibrato) const;
    void ReturnToStartPosition(Action onComplete, float movingSpeed) const;

    /// The answer to a touch that led nowhere.
    virtual void Tap();
    virtual void Initialize() {}

    void CheckFields() const override;

private:
    DraggableObject* _draggableComponent = nullptr;

    FIELDS(Component, _draggableComponent)
};

} // namespace toolkit
