#pragma once

#include "content/holidays/christmas/audio_names.h"
#include "engine/render/particle_system.h"
#include "templates/drop/drop_game.h"
#include "toolkit/parallax/parallax.h"
#include "toolkit/parallax/parallax_layer_part.h"

namespace content::christmas {

using namespace minigame;

/// A chimney on a roof of the town that scrolls by under Santa. Its outline lights up while it lies under him.
class Chimney : public templates::DropTarget {
public:
    void SetIsReadyToDrop(bool isReady) override;
    float MinX() const override { return _minDropAnchor->Position().x; }
    float MaxX() const override { return _maxDropAnchor->Position().x; }
    Node* Touched() const override { return _area->GetNode(); }
    void PlayDropEffect() const { _dropEffectParticle->Play(); }

private:
    Node* _minDropAnchor = nullptr;
    Node* _maxDropAnchor = nullptr;
    SpriteRenderer* _outline = nullptr;
    ParticleSystem* _dropEffectParticle = nullptr;
    /// Where a tap drops into it: a region over the chimney's mouth.
    Collider* _area = nullptr;

    FIELDS(templates::DropTarget, Required(_minDropAnchor), Required(_maxDropAnchor), Required(_outline),
           Required(_dropEffectParticle), Required(_area))
};

/// Santa in his sleigh, with a present in his arms. He throws it when the animation's release event comes, and the
/// present flies after the chimney as it scrolls.
class SantaClaus : public templates::DroppingObject {
public:
    bool IsDropping() const override;
    void SetIsReadyToDrop(bool isReady) override;
    float MinDropBound() const override { return _minDropAnchor->Position().x; }
    float MaxDropBound() const override { return _maxDropAnchor->Position().x; }
    Node* StartDropPoint() const override { return _giftsStartPoint; }
    /// On the present in his hands.
    Vec3 FingerHelperPosition() const override { return _giftsStartPoint->Position(); }
    void DropObjectToTarget(templates::DroppedObject* gift, Node* target, Action onComplete) override;
    /// The present leaves his hands at an event of his throw: a throw without one would never end.
    void CheckFields() const override;

private:
    void OnFirstFrame() override;
    void EventHandler(Playback& playback, const AnimationEvent& event);
    void MoveGiftToTarget();

    SpriteRenderer* _outline = nullptr;
    /// Units a second.
    float _dropPower = 8;
    /// Degrees a frame.
    float _minDropRotation = 2;
    float _maxDropRotation = 5;
    SkeletonRenderer* _santaAnimator = nullptr;
    std::vector<SkeletonRenderer*> _fawnsAnimators;
    Node* _minDropAnchor = nullptr;
    Node* _maxDropAnchor = nullptr;
    Node* _giftsStartPoint = nullptr;
    std::string _dropEventName = "Drop";

    Action _onGiftDropped;
    templates::DroppedObject* _currentDroppedGift = nullptr;
    Node* _currentDropTarget = nullptr;
    bool _isDropping = false;

    FIELDS(DroppingObject, Required(_outline), _dropPower, _minDropRotation, _maxDropRotation, Required(_santaAnimator),
           Required(_fawnsAnimators), Required(_minDropAnchor), Required(_maxDropAnchor), Required(_giftsStartPoint),
           _dropEventName)
};

struct DropGiftsToChimneyGameData {};

/// Santa flies over the night town with his presents. When a chimney passes under him it lights up, and so does he:
/// a tap on Santa, or on the lit chimney, and he throws a present down it. Tapped with no chimney below, he throws it
/// onto a roof, and it is not counted. Five presents, and the town is happy.
class DropGiftsToChimney : public templates::DropMiniGame<DropGiftsToChimneyGameData, Chimney> {
    /// A roof between the chimneys, where a present thrown beside one lands.
    struct FailedTargets {
        toolkit::ParallaxLayerPart* Part = nullptr;
        Node* Anchor = nullptr;

        RECORD_FIELDS(Required(Part), Required(Anchor))
    };

    static constexpr float EndAfter = 2;

    void OnInitialize() override
    {
        _pool->AddGroupToPool(_gifts);
        Moves.Needed = _targetDroppedGiftsCount;
        Moves.ShowsLater = true;
    }
    void OnStartScenario() override;
    void OnFrame() override;
    void Win();
    templates::DroppedObject* GetObjectToDrop() override;
    bool IsTargetReached() override { return Moves.IsReached(); }
    void CheckProgress() override;
    void Drop(templates::DroppedObject* gift, templates::DropTarget& target, Action onComplete) override;
    void MisDrop() override;

    int _targetDroppedGiftsCount = 5;
    Node* _santaStartPoint = nullptr;
    ParticleSystem* _reserveDropParticle = nullptr;
    AudioSource* _dropGiftSource = nullptr;
    toolkit::Parallax* _parallax = nullptr;
    std::vector<FailedTargets> _failedTargets;
    float _parallaxSpeed = 2;
    int _failedGiftSortingOrder = 5;
    int _successGiftSortingOrder = 5;
    foundation::PoolController* _pool = nullptr;
    foundation::BasePoolTask _gifts;

    float _leftCameraBound = 0;

    FIELDS(DropMiniGame, _targetDroppedGiftsCount, Required(_santaStartPoint), Required(_reserveDropParticle),
           Required(_dropGiftSource), Required(_parallax), Required(_failedTargets), _parallaxSpeed,
           _failedGiftSortingOrder, _successGiftSortingOrder, Required(_pool), _gifts)
};

} // namespace content::christmas
