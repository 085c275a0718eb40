#pragma once

#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/scene/pool_controller.h"
#include "templates/visuals.h"

namespace templates {

/// The runner of a `RunningGameWithParallax`. It is dragged by the 2D collider on its node.
class RunningObject : public Component {
public:
    /// On a lane of scale 1.
    Vec3 NormalScale{1};

    virtual void SetSortingOrder(int orderToSet) {}
    virtual void ChangeSortingOrder(int changedDelta) {}
    virtual void Initialize() {}
    /// It has stopped before an obstacle.
    virtual void CollideWithObstacle() {}
    virtual void Stop() {}
    /// It leaves the lane on which it stood.
    virtual void StartMoving() {}
    virtual void ResetRunningObject() {}
    /// Changes to the lane whose line is at that y.
    virtual void MoveTo(float targetPosition, int targetSortingOrder, float targetScale, Action onComplete,
                        float duration);

    bool IsInteractive() const { return Collider->IsEnabled(); }
    void SetInteractive(bool interactive) { Collider->SetEnabled(interactive); }
    /// Where it takes a touch, in the world.
    Rect Bounds() const { return Collider->Bounds(); }
    void SetScale(float scaleCoefficient) { GetNode()->SetLocalScale(NormalScale * scaleCoefficient); }

    void AddNeededComponents() override { GetNode()->EnsureComponent<Body>(); }

protected:
    void OnCreate() override;

    Body* Rb = nullptr;
    Collider2D* Collider = nullptr;
    // These two are for derived runners to sort by.
    int SortingOrderOffset = 0;
    int CurrentSortingOrder = std::numeric_limits<int>::min();
    // And these for one that glides or grows by itself, smoothly.
    RoutineHandle _movingCoroutine;
    Vec3 _movingVelocity{0};
    Vec3 _scaleVelocity{0};

private:
    /// Its height above the line of a lane of scale 1.
    float _positionOffset = 0;

    FIELDS(Component, NormalScale, _positionOffset, SortingOrderOffset)
};

class RunningGameObstacle : public Component, public foundation::IPoolable {
public:
    void InitializeItem() override { Stow(); }
    void ResetPoolItem() override { Stow(); }

    virtual void Tap() {}
    virtual void SetSortingOrder(int orderToSet) {}
    /// At each spawn.
    virtual void PrepareObstacle() {}
    /// At the end of the game.
    virtual void ResetObstacleParent() {}

    bool IsInteractive() const { return _collider->IsEnabled(); }
    void SetInteractive(bool interactive) { _collider->SetEnabled(interactive); }

private:
    void Stow();

    Collider2D* _collider = nullptr;

    FIELDS(Component, Required(_collider))
};

/// An obstacle that is a character, which it may borrow from elsewhere in the scene.
class RunningSpineObstacle : public RunningGameObstacle {
public:
    void InitializeItem() override;
    void Tap() override;
    void SetSortingOrder(int orderToSet) override { SortAround(_mainRenderer, _renderers, orderToSet); }
    void PrepareObstacle() override;
    void ResetObstacleParent() override { _visual.GiveBack(); }

    const std::vector<Renderer*>& Renderers() const { return _renderers; }
    Renderer* MainRenderer() const { return _mainRenderer; }

protected:
    SkeletonRenderer* Animator = nullptr;
    Name IdleAnimationName;
    Name TapAnimationName;

private:
    bool _isFlipped = false;
    Node* _animatorContainer = nullptr;
    std::vector<Renderer*> _renderers;
    Renderer* _mainRenderer = nullptr;
    BorrowedVisual _visual;

    FIELDS(RunningGameObstacle, _isFlipped, Required(_animatorContainer), Required(Animator), Required(_renderers),
           Required(_mainRenderer), Required(IdleAnimationName), Required(TapAnimationName))
};

/// An obstacle of sprites.
class RunningSpriteObstacle : public RunningGameObstacle {
public:
    void InitializeItem() override;
    void SetSortingOrder(int orderToSet) override { SortAround(_mainRenderer, _renderers, orderToSet); }
    void ResetObstacleParent() override { _visual.GiveBack(); }

private:
    bool _isFlipped = false;
    Node* _mainRendererContainer = nullptr;
    std::vector<SpriteRenderer*> _renderers;
    SpriteRenderer* _mainRenderer = nullptr;
    BorrowedVisual _visual;

    FIELDS(RunningGameObstacle, _isFlipped, Required(_mainRendererContainer), Required(_renderers),
           Required(_mainRenderer))
};

} // namespace templates
