/*
 * Places and starts the scene's particle effects on request and sets the draw order of the
 * highlighter's two systems; the setters return the highlighter itself, so calls can be chained.
 */
#include "minigame/particle_player.h"

#include "foundation/feature.h"

namespace minigame {

ParticleHighlighter& ParticleHighlighter::InitInPoint(Vec2 point)
{
    GetNode()->SetPosition(point);
    _frontParticles->Play();
    return *this;
}

ParticleHighlighter& ParticleHighlighter::SetFrontOrderInLayer(SortingLayer layer, int order)
{
    ChangeSortingOrderAndLayer(_frontParticles, layer, order);
    return *this;
}

ParticleHighlighter& ParticleHighlighter::SetBackOrderInLayer(SortingLayer layer, int order)
{
    ChangeSortingOrderAndLayer(_backParticles, layer, order);
    return *this;
}

void ParticleHighlighter::ChangeSortingOrderAndLayer(Renderer* renderer, SortingLayer layer, int order)
{
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(order);
}

void ParticlePlayer::PlayShort(Vec2 point)
{
    if (_shortParticle->IsPlaying())
        return;
    _shortParticle->GetNode()->SetPosition(point);
    _shortParticle->Play();
}

void ParticlePlayer::PlayLong(Vec2 point)
{
    // Moves the effect before the test, so that one already playing still follows the point; only
    // a stopped one is restarted.
    _longParticle->GetNode()->SetPosition(point);
    if (!_longParticle->IsPlaying())
        foundation::Feature::Reset(_longParticle, true);
}

void ParticlePlayer::PlayWinParticles(AnyNode place)
{
    if (_gameplayWinParticle->IsPlaying())
        return;
    // One unit ahead of `place` along its own z axis: unrotated at (2, 3, -10) it gives (2, 3,
    // -9).
    _gameplayWinParticleContainer->SetPosition(place->Position() + place->Rotation() * Vec3(0, 0, 1));
    _gameplayWinParticle->Play();
}

void ParticlePlayer::StopWinParticles()
{
    _gameplayWinParticle->Stop();
    _gameplayWinParticle->Clear();
}

REGISTER_TYPE(ParticleHighlighter);
REGISTER_TYPE(ParticlePlayer);

} // namespace minigame
