#pragma once

#include "engine/collision/collider.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "templates/visuals.h"

namespace templates {

/// A hole, a bush or a door, which holds one object at a time.
class HidingPlace {
public:
    /// From the start of a show to the end of the hiding.
    bool IsEmployed = false;

    /// 1 or -1; where the scene says 0, drawn anew each time.
    int FlipDirection() const;
    int HiddenObjectOrder() const { return _hiddenObjectOrder; }
    Vec3 HidingPosition() const { return _objectHidingPoint->Position(); }
    Vec3 ShowingPosition() const { return _objectShowingPoint->Position(); }

private:
    int _flipDirection = 0;
    int _hiddenObjectOrder = 0;
    Node* _objectHidingPoint = nullptr;
    Node* _objectShowingPoint = nullptr;

    RECORD_FIELDS(_flipDirection, _hiddenObjectOrder, Required(_objectHidingPoint), Required(_objectShowingPoint))
};

/// Something that pops out of a hiding place. Each reaction calls back exactly once.
class HidingObject : public Component {
public:
    /// While it is fully out, and neither found nor on its way back.
    bool IsAvailableForSelection = false;

    /// Does nothing without a free place.
    void Show(HidingPlace* placeToShow, Action onComplete);
    void Hide(Action onComplete);
    /// Where the hint finger shows it: the middle of its collider, which answers a touch on what it draws.
    Vec3 HelperPosition() const { return WithZ(_collider->Bounds().Center()); }

    virtual void SetSortingOrder(int order) { SortAround(_mainRenderer, _renderers, order); }
    virtual void Initialize() {}
    virtual void ResetObject() {}
    virtual void SetFlip(int direction) {}
    virtual void PrepareToShow() {}
    virtual void FoundReaction(const Action& onComplete);
    virtual void NotFoundReaction(bool playReaction, const Action& onComplete) { onComplete(); }

    void CheckFields() const override;

private:
    Tween SlideTo(Vec3 position);

    float _movingSpeed = 0;
    Collider* _collider = nullptr;
    Renderer* _mainRenderer = nullptr;
    std::vector<Renderer*> _renderers;
    HidingPlace* _currentHidingPlace = nullptr;

    FIELDS(Component, _movingSpeed, Required(_collider), Required(_mainRenderer), Required(_renderers))
};

/// One that is a character, which it may borrow from elsewhere in the scene.
class HidingSpineObject : public HidingObject {
public:
    void Initialize() override { _visual.Take(Animator, _animatorContainer); }
    void ResetObject() override { _visual.GiveBack(); }
    void SetFlip(int direction) override;
    void PrepareToShow() override;
    void FoundReaction(const Action& onComplete) override;
    void NotFoundReaction(bool playReaction, const Action& onComplete) override;

protected:
    SkeletonRenderer* Animator = nullptr;
    Name IdleAnimationName;
    Name FoundAnimationName;
    Name NotFoundAnimationName;

private:
    /// The skeleton's x when it is mirrored.
    float _spineFlipOffset = 0;
    Node* _animatorContainer = nullptr;
    BorrowedVisual _visual;

    FIELDS(HidingObject, _spineFlipOffset, Required(_animatorContainer), Required(Animator),
           Required(IdleAnimationName), Required(FoundAnimationName), NotFoundAnimationName)
};

} // namespace templates
