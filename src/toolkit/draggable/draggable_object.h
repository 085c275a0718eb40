#pragma once

#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace toolkit {

using namespace engine;

/// A thing that a game moves with the child's finger. It reads no touches itself: it offers what goes with a drag.
/// Its variants differ only in what they draw with. Each needs a 2D collider on its node.
class DraggableObject : public Component {
public:
    struct ShakeFlags {
        /// It cannot be picked up until the shake is over.
        bool BlockInteractive = false;
        /// Ends a running shake or punch instead of giving way to it.
        bool ForcePlay = false;
    };

    /// From the start of a shake or punch to its end.
    bool IsScaling = false;

    Collider2D* GetCollider() const { return Attached<Collider2D>(); }
    virtual bool IsInteractive() const { return GetCollider()->IsEnabled(); }
    virtual void SetInteractive(bool interactive) { GetCollider()->SetEnabled(interactive); }

    /// Remembers the place, scale and orders that it returns to.
    virtual void SaveDefaultData();
    Vec3 StartPosition() const { return _startPosition; }
    Vec3 StartLocalScale() const { return _startLocalScale; }
    /// Puts back what was saved.
    virtual void ResetObject();
    /// Cannot be picked up on the way, and is reset on arrival.
    virtual void ReturnToStartPosition(Action onComplete, float movingSpeed);
    bool HasLeftStartPosition() const;
    /// The answer to a drop in the wrong place. It cannot be picked up until it is back.
    void ShakeAndReturn(float duration, float value, Action onReturned = {});

    /// The first of its pieces gets the order; the others keep their distance to it.
    virtual void SetSortingOrder(int orderToSet);
    virtual void ChangeOrder(int valueToChange);
    virtual void SetSortingLayer(SortingLayer layerToSet);
    void SetSortingLayer(std::string_view name) { SetSortingLayer(SortingLayerNamed(name)); }
    void SetSortingLayer(int id) { SetSortingLayer(SortingLayerWithId(id)); }

    void SetAttachment(Node* objectToAttach, bool resetLocalPosition);
    /// A variant that cannot fade switches its node at once, whatever the duration.
    virtual void SetVisibility(bool visibilityState, float duration = 0, Action onComplete = {},
                               bool deactivateOnEnd = false);

    // While `IsScaling`, these two do nothing and never call back.
    void ShakeScale(float duration, float value, Action onComplete, ShakeFlags flags);
    void ShakeScale(float duration, float value, Action onComplete = {})
    {
        ShakeScale(duration, value, std::move(onComplete), {});
    }
    /// By `value` times its present scale.
    void PunchScale(float value, float duration, Action onComplete = {}, int vibrato = 4);

    void CheckFields() const override;

protected:
    void OnCreate() override { Initialize(); }

    /// Finds what the variant draws with, and hands it to `SetPieces`.
    virtual void Initialize() = 0;
    virtual bool CanFade() const { return false; }
    /// At once for a duration of 0.
    virtual void Fade(float alpha, float duration) {}

    template <class T>
    void SetPieces(const std::vector<T*>& pieces)
    {
        _pieces.assign(pieces.begin(), pieces.end());
    }
    const std::vector<Renderer*>& Pieces() const { return _pieces; }
    void SaveOrders();
    void RestoreOrders();

private:
    std::vector<Renderer*> _pieces;
    std::vector<int> _defaultOrders;
    Vec3 _startPosition{0};
    Vec3 _startLocalScale{0};
    Tween _scaleTween;
};

/// Draws with the sprites on and below its node.
class DraggableSpriteObject : public DraggableObject {
public:
    const std::vector<SpriteRenderer*>& SpRenderers() const { return _spRenderers; }

protected:
    void Initialize() override;
    bool CanFade() const override { return true; }
    void Fade(float alpha, float duration) override;

private:
    std::vector<SpriteRenderer*> _spRenderers;
};

/// Draws with any renderers, and takes the ranges of its masks along when its order changes.
class UniversalDraggableObject : public DraggableObject {
public:
    void ChangeOrder(int valueToChange) override;
    void SaveDefaultData() override;
    void ResetObject() override;

protected:
    void Initialize() override;

private:
    void ShiftMasks(int orders);

    std::vector<SpriteMask*> _spriteMasks;
    /// Since the orders were saved.
    int _maskShift = 0;
};

} // namespace toolkit
