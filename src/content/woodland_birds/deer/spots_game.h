#pragma once

#include "content/cast/deer.h"
#include "content/woodland_birds/deer/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/tap_game.h"

namespace content::deer {

using namespace minigame;

struct SpotsGameData {
    /// Wags its tail as a hint, and walks away at the end.
    SkeletonRenderer* Fawn = nullptr;
};

/// The fawn's spots blink faintly on its back. Each tapped spot turns solid and the mother counts it, one to five and
/// again; after the tenth the fawn walks away.
class SpotsGame : public MiniGame<SpotsGameData, TapGame> {
public:
    void CheckFields() const override;

private:
    static constexpr int SpotsToFind = 10;
    static constexpr int SpotsInACount = 5;
    static constexpr float FawnWagAfterSeconds = 4;
    static constexpr float MostBlinkAlpha = 0.3f;
    static constexpr float FoundFadeSeconds = 1;
    /// Far enough that the fawn, large in this view, ends beyond what a wide window shows; in as long as before.
    static constexpr float WalkAwayDistance = 26;
    static constexpr float WalkAwaySpeed = 6.5f;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void OnTap(const FingerHit& hit) override;
    void OnCounted();
    void PulseHelp() override;
    void FingerHelp() override;
    void ShowContainers(bool show) const;

    /// Active in the scene as it loads: the spots are gathered then, each a sprite with its own 2D collider.
    std::vector<Node*> _spotsContainers;
    /// One to five.
    std::vector<AudioClip*> _countSounds;

    /// Those still to find.
    std::vector<SpriteRenderer*> _spots;
    int _spotsDrew = 0;
    float _spotsBlinkingTime = 0;

    FIELDS(MiniGame, Required(_spotsContainers), Required(_countSounds))
};

} // namespace content::deer
