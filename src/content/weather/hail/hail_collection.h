#pragma once

#include "content/weather/hail/audio_names.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"
#include "scenario/companion/slot_setters.h"

namespace content::hail {

using namespace minigame;

struct HailCollectionGameData {};

/// Hailstones lie on the ground, and the child taps them one by one. Each flies up to Tumo and melts away while the
/// mother counts it.
class HailCollection : public MiniGame<HailCollectionGameData, HintedGame> {
public:
    /// One hailstone on the ground.
    class Hail {
    public:
        /// It has the collider.
        Node* Transform() const { return _renderer->GetNode(); }
        void ChangeOrder(int delta) const { _renderer->SetSortingOrder(_renderer->SortingOrder() + delta); }
        Tween Hide(float duration) const;
        void Pulse(float value, float duration, int vibrato);

    private:
        SpriteRenderer* _renderer = nullptr;
        /// While it pulses, it does not pulse again.
        bool _isScaleLocked = false;

        RECORD_FIELDS(Required(_renderer))
    };

    void CheckFields() const override;

private:
    static constexpr float LiftHeight = 2;
    static constexpr float LiftSeconds = 0.5f;
    static constexpr float ScaleInHand = 0.4f;
    static constexpr float LongestCountWait = 3;
    static constexpr float CheerSeconds = 2;

    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void PulseHelp() override;
    void FingerHelp() override;

    Routine Introduce();
    void OnFingerDown(const FingerHit& hit);
    void RightAction(Hail* hail);
    void PlaySoundCount(int count, Action onEnd);
    Routine WaitCounter();
    void MoveHailToTumo(Hail* hail, Action onArrived);
    void TumoHelp() const;
    void TumoReceiveHail() const;
    std::string TumoAnimation() const;

    std::vector<AudioClip*> _counterSounds;
    Node* _tumoStartPoint = nullptr;
    scenario::SlotVisibility* _tumoHailVisibility = nullptr;
    SkeletonRenderer* _tumoAnimator = nullptr;
    /// Where a tap on Tumo answers.
    Collider* _tumoArea = nullptr;
    AnimationTumo _helpAnimationName = AnimationTumo::Hail_Idle_Hail_Hand;
    AnimationTumo _hailReceiveAnimationName = AnimationTumo::Hail_Show_Bottom;
    /// Units a second.
    float _hailsSpeed = 6;
    float _scaleMultiplier = 1.4f;
    float _hailFadeDuration = 0.7f;
    Node* _hailsTarget = nullptr;
    /// Those that can still be tapped: a hailstone leaves the list as it is tapped.
    std::vector<Hail> _hailsToCollect;

    std::vector<Hail*> _left;
    int _inFlight = 0;
    bool _isCountSoundPlaying = false;

    FIELDS(HintedGame, Required(_counterSounds), Required(_tumoStartPoint), Required(_tumoHailVisibility),
           Required(_tumoAnimator), Required(_tumoArea), _helpAnimationName, _hailReceiveAnimationName, _hailsSpeed,
           _scaleMultiplier, _hailFadeDuration, Required(_hailsTarget), Required(_hailsToCollect))
};

} // namespace content::hail
