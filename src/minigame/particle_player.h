#pragma once

#include "engine/render/particle_system.h"
#include "scenario/step.h"

namespace minigame {

using namespace scenario;

/// Rings a thing that the child should notice.
class ParticleHighlighter : public Component {
public:
    /// The back system plays along when it is a child of the front one.
    ParticleHighlighter& InitInPoint(Vec2 point);
    void Terminate() { _frontParticles->Stop(); }

    ParticleHighlighter& SetFrontOrderInLayer(SortingLayer layer, int order);
    ParticleHighlighter& SetBackOrderInLayer(SortingLayer layer, int order);
    static void ChangeSortingOrderAndLayer(Renderer* renderer, SortingLayer layer, int order);

private:
    ParticleSystem* _frontParticles = nullptr;
    ParticleSystem* _backParticles = nullptr;

    FIELDS(Component, Required(_frontParticles), Required(_backParticles))
};

/// The scene's sparkles. A burst that is playing is neither moved nor started again.
class ParticlePlayer : public Component {
public:
    minigame::ParticleHighlighter* ParticleHighlighter() const { return _particleHighlighter; }

    void PlayShort(Vec2 point);
    /// Called on every frame of a drag, it follows the finger.
    void PlayLong(Vec2 point);
    void StopLong() { _longParticle->Stop(); }
    /// In front of the camera, or of any other point of the scene.
    void PlayWinParticles(AnyNode place);
    void StopWinParticles();

private:
    ParticleSystem* _shortParticle = nullptr;
    ParticleSystem* _longParticle = nullptr;
    minigame::ParticleHighlighter* _particleHighlighter = nullptr;
    Node* _gameplayWinParticleContainer = nullptr;
    ParticleSystem* _gameplayWinParticle = nullptr;

    FIELDS(Component, Required(_shortParticle), Required(_longParticle), Required(_particleHighlighter),
           Required(_gameplayWinParticleContainer), Required(_gameplayWinParticle))
};

} // namespace minigame
