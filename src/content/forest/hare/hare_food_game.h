#pragma once

#include "content/forest/hare/audio_names.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/mini_game.h"

namespace content::hare {

using namespace minigame;

struct HareFoodGameData {
    SkeletonRenderer* Hare = nullptr;
    /// The hare asks for more, before each thing after the first.
    IGameScenario* HareQuest = nullptr;
};

/// One thing on the ground around the hare.
struct HareFoodGameStep {
    /// With a 3D collider and a picture.
    Node* Vegetable = nullptr;
    /// How far to its side the hare lands.
    float Offset = 2;
    bool IsEatable = false;

    SpriteRenderer* Renderer() const { return Vegetable->Attached<SpriteRenderer>(); }

    RECORD_FIELDS(Required(Vegetable), Offset, IsEatable)
};

/// Things lie around the hare; the child taps those that it eats, and it leaps to each one and nibbles it. What it
/// does not eat makes it shake its head.
class HareFoodGame : public SteppedMiniGame<HareFoodGameData, int> {
public:
    void CheckFields() const override;

private:
    static constexpr float JumpDelay = 0.3f;
    static constexpr float JumpHeight = 2;
    static constexpr float PuffDelay = 0.35f;
    static constexpr float FingerPressSeconds = 1;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override { AdvanceSteps(); }

    void RegisterHints();
    void OnFingerDown(const FingerHit& hit);
    void TapHare();
    void HareEat(HareFoodGameStep step);
    /// Squashes the thing, and it vanishes in a puff.
    void Disappear(Node* thing);
    void SayNo();
    void HighlightVegges() const;
    void ShowFinger() const;
    /// Null when nothing edible is left.
    const HareFoodGameStep* SomethingToEat() const;
    void ClearCounters();

    float _hareSpeed = 1;
    ParticleSystem* _disappear = nullptr;
    std::vector<HareFoodGameStep> _foodGameSteps;

    minigame::MisTapHelpInvoker _hareMisTapHelpInvoker;
    minigame::MisTapHelpInvoker _incorrectVeggesTapHelpInvoker;
    bool _isListening = false;

    FIELDS(SteppedMiniGame, _hareSpeed, Required(_disappear), _foodGameSteps)
};

} // namespace content::hare
