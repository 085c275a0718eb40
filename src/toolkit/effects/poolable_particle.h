#pragma once

#include "engine/render/particle_system.h"
#include "foundation/scene/pool_controller.h"

namespace toolkit {

using namespace engine;

/// A pooled item that plays the particle system of its node.
class PoolableParticle : public Component, public foundation::IPoolable {
public:
    ParticleSystem* GetParticleSystem() const { return _particleSystem; }

    /// With `returnToPoolOnEnd` it gives itself back after the system's duration, in real seconds.
    void Play(bool returnToPoolOnEnd);

    void InitializeItem() override { _particleSystem = Attached<ParticleSystem>(); }
    void ResetPoolItem() override;

private:
    Routine ReturnAfter(float realSeconds);

    ParticleSystem* _particleSystem = nullptr;
    RoutineHandle _return;
};

/// A pooled particle whose systems can be put into the order of drawing as one.
class SortedPoolableParticle : public PoolableParticle {
public:
    struct ParticlesLayer {
        std::vector<ParticleSystem*> LayerParticles;
        int LayerOffset = 0;

        RECORD_FIELDS(LayerParticles, LayerOffset)
    };

    void InitializeItem() override;
    void SetParticleOrder(int orderToSet);

private:
    Vec3 _startRotation{0};
    std::vector<ParticlesLayer> _particleLayers;
    std::optional<int> _currentParticleOrder;

    FIELDS(PoolableParticle, _startRotation, _particleLayers)
};

/// Plays splashes in an order that goes by their height, so that one in front of a thing is drawn in front of it.
class SortedByOrderParticlesPlayer : public Component {
public:
    using ParticlesPoolTask = foundation::BasePoolTask;

    /// What is played at or below the anchor, down to the next, gets its order.
    struct SplashesLayerAnchor {
        Node* VerticalLayerAnchor = nullptr;
        int LayerOrder = 0;

        float LayerHeight() const { return VerticalLayerAnchor->Position().y; }

        RECORD_FIELDS(Required(VerticalLayerAnchor), LayerOrder)
    };

    void AddParticleToPool(const ParticlesPoolTask& task) { _particlesPool->AddGroupToPool(task); }
    /// The key is `PoolKeyOf` the template.
    void PlaySplashParticle(const Name& particleKey, Vec3 playPosition);

private:
    void OnCreate() override;
    int OrderAt(float height) const;

    foundation::PoolController* _particlesPool = nullptr;
    std::vector<SplashesLayerAnchor> _particleLayers;

    FIELDS(Component, Required(_particlesPool), _particleLayers)
};

} // namespace toolkit
