#pragma once

#include "foundation/scene/pool_controller.h"
#include "minigame/hinted_game.h"
#include "templates/visuals.h"

namespace templates {

using namespace minigame;

/// A chimney, a basket: a record of the game's, which says how wide the target is and which node's collider a tap on
/// it answers on.
class DropTarget {
public:
    virtual ~DropTarget() = default;

    /// It lies under the dropper.
    virtual bool IsReadyToDrop() const { return _isReadyToDrop; }
    virtual void SetIsReadyToDrop(bool isReady) { _isReadyToDrop = isReady; }
    /// It has had its object, and takes no other until the dropper has passed it.
    virtual bool IsLocked() const { return _isLocked; }
    virtual void SetIsLocked(bool isLocked) { _isLocked = isLocked; }

    virtual float MinX() const = 0;
    virtual float MaxX() const = 0;
    virtual Node* TargetPoint() const { return _targetPoint; }
    virtual Node* Touched() const = 0;

private:
    Node* _targetPoint = nullptr;
    bool _isReadyToDrop = false;
    bool _isLocked = false;

    RECORD_FIELDS(Required(_targetPoint))
};

/// The pooled thing that falls.
class DroppedObject : public Component, public foundation::IPoolable {
public:
    void InitializeItem() override;
    void ResetPoolItem() override;

    virtual void SetSortingLayer(SortingLayer layer);
    /// Of the first renderer; the others keep their distance to it.
    virtual void SetSortingOrder(int order);
    virtual void ChangeOrder(int delta) { ShiftSortingOrders(_renderers, delta); }

protected:
    Node* DefaultParent = nullptr;
    std::vector<int> DefaultRenderersOrder;

private:
    std::vector<Renderer*> _renderers;

    FIELDS(Component, _renderers)
};

/// Who passes over the targets and drops things. It is tapped by the 2D collider on its node.
class DroppingObject : public Component {
public:
    /// A subclass sets this while its drop plays.
    virtual bool IsDropping() const { return _isDropping; }
    virtual void SetIsDropping(bool isDropping) { _isDropping = isDropping; }
    /// A free target lies below it.
    virtual bool IsReadyToDrop() const { return _isReadyToDrop; }
    virtual void SetIsReadyToDrop(bool isReady) { _isReadyToDrop = isReady; }

    // From where to where a drop can land.
    virtual float MinDropBound() const = 0;
    virtual float MaxDropBound() const = 0;
    virtual Vec3 FingerHelperPosition() const { return GetNode()->Position(); }
    /// While the hint finger shows it over a free target, one that can wait there for the tap does so, until the
    /// hints are put back. Gives whether it waits.
    virtual bool WaitForTheTap(bool waits) { return false; }
    virtual Node* StartDropPoint() const = 0;
    /// Calls back once, when the object has arrived.
    virtual void DropObjectToTarget(DroppedObject* object, Node* target, Action onComplete) = 0;

    /// By a share of its scale. Ignored, and not called back, while the last one plays.
    virtual void PunchScale(float value, float duration, Action onComplete, int vibrato);
    bool IsScaling() const { return _punch.IsAlive(); }

private:
    bool _isDropping = false;
    bool _isReadyToDrop = false;
    Tween _punch;
};

/// The child taps the dropper, or the target below it, at the right moment.
class DropRules : public HintedGame {
protected:
    void OnStartScenario() override { ListenTo(&DropRules::OnFingerDown); }
    void OnInitializeHelpers() override;
    void OnFrame() override;
    void PulseHelp() override;
    /// On the dropper over a free target: tapping there for as long as the dropper waits for the tap, else once.
    void FingerHelp() override;
    void ResetHelpers() override;

    virtual void OnFingerDown(const FingerHit& hit);

    virtual bool IsAreasOverrides(float minDrop, float maxDrop, float minTarget, float maxTarget) const;
    virtual void CheckLockedObject(DropTarget& target);
    virtual void CheckDropAbility();
    /// Null makes the tap do nothing.
    virtual DroppedObject* GetObjectToDrop() = 0;
    /// Whether the game is won.
    virtual bool IsTargetReached() = 0;
    /// After each drop.
    virtual void CheckProgress();
    virtual void Drop(DroppedObject* object, DropTarget& target, Action onComplete);
    /// A tap on the dropper with nothing below it.
    virtual void MisDrop() { MisTap(); }

    templates::DroppingObject* DroppingObject = nullptr;
    bool IsDroppingAvailable = false;

private:
    /// Null beyond the last.
    virtual DropTarget* TargetAt(size_t index) = 0;
    /// Of the ready targets: with a touch, the front-most that it answers on; without, the first.
    DropTarget* FindReadyTarget(std::optional<Vec2> touch);
    void DropInto(DropTarget* target);

    FIELDS(HintedGame, Required(DroppingObject))
};

template <class TData, std::derived_from<DropTarget> TDropTarget>
class DropMiniGame : public MiniGame<TData, DropRules> {
protected:
    std::vector<TDropTarget> DropTargets;

private:
    DropTarget* TargetAt(size_t index) final { return index < DropTargets.size() ? &DropTargets[index] : nullptr; }

    FIELDS(DropRules, Required(DropTargets))
};

} // namespace templates
