#pragma once

#include "content/savanna/hippopotamus/audio_names.h"
#include "engine/render/particle_system.h"
#include "minigame/mini_game.h"
#include "templates/tap_each/tap_each_game.h"
#include "toolkit/effects/poolable_particle.h"

namespace content::hippopotamus {

using namespace minigame;

struct FindHipposGameData {};

/// A hippo that hides under the water, blowing bubbles, until the child finds it.
class HiddenHippo {
public:
    /// Puts the hippo under its anchor, hidden and diving.
    void Initialize();
    /// On its picture as it is drawn above the water, or while it hides, on its spot of water round its ears and eyes.
    bool Hits(const FingerHit& hit) const
    {
        return hit.Hit2D && (hit.Hit2D.GetNode() == _animator->GetNode() || hit.Hit2D.Target == _spot);
    }
    /// Comes up with its found reaction, once, and then swims at the surface.
    void Select();
    /// Blows bubbles at being tapped again, unless it is still coming up or blowing already.
    void WrongReaction();
    void Pulse(float value, float seconds);
    /// Back under the parent it had in the scene, where it is now.
    void ResetParent() const;

    bool IsSelected() const { return _isSelected; }
    Vec2 Position() const { return _hippoContainer->Position(); }
    SkeletonRenderer* Animator() const { return _animator; }

private:
    bool _isFlipped = false;
    ParticleSystem* _bubblesParticle = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Node* _hippoContainer = nullptr;
    Vec2 _animatorOffset{0};
    /// Where it hides: a spot of water that answers until it has come up.
    Collider* _spot = nullptr;
    std::string _divingIdleAnimation = "Swim_Immersion";
    std::string _idleAnimation = "Swim_Idle";
    std::string _selectionReaction = "Swim_Top";
    std::string _wrongReaction = "Swim_Bubble";

    templates::HintPulse _pulse;
    bool _isSelectionLocked = false;
    bool _isSelected = false;
    Node* _defaultParent = nullptr;

    RECORD_FIELDS(_isFlipped, _bubblesParticle, Required(_animator), Required(_hippoContainer), _animatorOffset,
                  Required(_spot), _divingIdleAnimation, _idleAnimation, _selectionReaction, _wrongReaction)
};

/// Hippos hide in the pond, only their ears and eyes peeping out. Each one tapped comes up and stays afloat; when all
/// are found the mother praises the child and the hippos swim away together.
class FindHippos : public MiniGame<FindHipposGameData, templates::TapEachGame<HiddenHippo>> {
private:
    static constexpr float RetreatAfterSeconds = 5;
    static constexpr float RetreatSeconds = 4;
    static constexpr float RetreatDistance = 3;

    void OnInitialize() override;
    void OnStartScenario() override;
    std::vector<HiddenHippo>& Things() override { return _availableHippos; }
    void TapOnNothing(const FingerHit& hit) override;
    void Win() override;
    Routine Retreat(float praiseSeconds, Action over);

    std::vector<HiddenHippo> _availableHippos;
    Node* _water = nullptr;
    toolkit::SortedByOrderParticlesPlayer* _splashesPlayer = nullptr;
    toolkit::SortedByOrderParticlesPlayer::ParticlesPoolTask _splashPoolTask;

    FIELDS(MiniGame, Required(_availableHippos), Required(_water), Required(_splashesPlayer), _splashPoolTask)
};

} // namespace content::hippopotamus
