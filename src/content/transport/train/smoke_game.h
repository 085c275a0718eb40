#pragma once

#include "content/transport/train/audio_names.h"
#include "engine/render/particle_system.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::train {

using namespace minigame;

/// The child draws the engine's smoke: a dotted line rises from the chimney, and white clouds fill in behind the
/// finger as it follows the dots. At the top the smoke puffs out and the clouds drift away.
class SmokeGame : public templates::FollowLineGame {
public:
    void CheckFields() const override;

private:
    static constexpr float ShowDotSeconds = 0.1f;
    static constexpr float LiftFadeSeconds = 0.2f;
    static constexpr float EndFadeSeconds = 0.5f;

    void OnInitialize() override;
    void OnLineTraced() override;
    void InitializeStep() override;
    void GameOver() override;
    void OnInitializeHelpers() override;

    // After the template's own handlers of the same touches.
    void OnStart(const FingerHit& hit);
    void OnProgress(const FingerHit& hit);
    void OnFinish(const FingerHit& hit);

    void FinishFades() const;
    float Share(size_t cloud) const { return static_cast<float>(cloud) / static_cast<float>(_clouds.size()); }

    /// In the order in which the trace reaches them.
    std::vector<SpriteRenderer*> _clouds;
    ParticleSystem* _smoke = nullptr;
    bool _isListening = false;

    FIELDS(FollowLineGame, Required(_clouds), Required(_smoke))
};

} // namespace content::train
