#pragma once

#include "engine/collision/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/scene/pool_controller.h"

namespace standalone_games::oil_spots {

using namespace engine;

/// A drop of oil that drifts through the water: a tap bursts it, and one that touches a fish sticks to it.
class OilSpot : public Component, public foundation::IPoolable {
public:
    Event<OilSpot*> OnDestroyed;

    SpriteRenderer* SpotRenderer() const { return _spotRenderer; }
    bool Interactive() const { return _collider->IsEnabled(); }
    void SetInteractive(bool interactive) { _collider->SetEnabled(interactive); }
    /// Burst, or stuck to a fish: the game's mover does not give it back to its pool.
    bool IsDestroyed() const { return _isDestroyed; }

    void InitializeItem() override;
    void ResetPoolItem() override;

    /// Bursts, and goes back to its pool once the burst has played.
    void Destroy();
    /// Travels onto a fish, taking the size and turn of the place where it sticks.
    void StuckOnObject(float stuckDuration, Vec3 targetPosition, Vec2 sizeToSet, Vec3 rotationToSet, Action onComplete,
                       Ease movingEase);

private:
    SpriteRenderer* _spotRenderer = nullptr;
    ParticleSystem* _destroyParticle = nullptr;
    Collider* _collider = nullptr;

    Vec3 _defaultScale{1};
    Quat _defaultRotation;
    bool _isDestroyed = false;

    FIELDS(Component, Required(_spotRenderer), Required(_destroyParticle), Required(_collider))
};

/// A fish with bubbles, which a spot of oil makes dirty and a tap cleans again.
class SpotsReceiver : public Component {
public:
    Event<SpotsReceiver*, OilSpot*> OnSpotReceived;

    Node* SpotTarget() const { return _spotTarget; }
    Vec2 SpotSizeArea() const { return _spotSizeArea; }
    const Name& ReceiveOilSound() const { return _receiveOilSound; }
    bool IsReceivedSpot() const { return _isReceivedSpot; }
    bool IsRecovering() const { return _isRecovering; }
    bool IsEnabled() const { return _collider->IsEnabled(); }

    void Enabled(bool enabled);
    void ResetReceiver();
    void ReceiveSpotReaction();
    /// Plays the cleaning, then takes touches again when `enableOnEnd`, and calls back.
    void RecoverFromOil(Action onComplete, bool enableOnEnd);
    /// Its own little answer to a tap while it is clean.
    void Tap();

    void CheckFields() const override;

private:
    void OnCreate() override;
    void OnOverlap(Collider* other);

    Collider* _collider = nullptr;
    Node* _spotTarget = nullptr;
    Vec2 _spotSizeArea{1, 1};
    ParticleSystem* _bubbles = nullptr;
    std::string _idleAnimation = "Idle";
    std::string _tapAnimation = "Tap";
    std::string _restoreAfterSpotAnimation = "Recover";
    std::vector<std::string> _receiveSpotAnimations;
    /// A line of the game's voice list.
    Name _receiveOilSound;

    Body* _rigidbody = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Vec3 _defaultLocalPosition;
    Quat _defaultLocalRotation;
    Vec3 _defaultLocalScale{1};
    bool _isRecovering = false;
    bool _isReceivedSpot = false;

    FIELDS(Component, Required(_collider), Required(_spotTarget), _spotSizeArea, Required(_bubbles), _idleAnimation,
           _tapAnimation, _restoreAfterSpotAnimation, _receiveSpotAnimations, _receiveOilSound)
};

/// One formation of fish, and the node that carries it.
struct SpotsReceiversGroup {
    Node* GroupContainer = nullptr;
    std::vector<SpotsReceiver*> Receivers;

    void Reset() const;

    RECORD_FIELDS(Required(GroupContainer), Receivers)
};

} // namespace standalone_games::oil_spots
