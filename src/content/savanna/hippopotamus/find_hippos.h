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
    /// Where it is tapped, left and bottom edges in, right and top out.
    bool Hits(const FingerHit& hit) const { return _selectionArea.ContainsHalfOpen(hit.Point()); }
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
    Rect AreaAround(Vec2 offset, Vec2 size) const { return Rect::Around(Position() + offset, size); }

    bool _isFlipped = false;
    ParticleSystem* _bubblesParticle = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Node* _hippoContainer = nullptr;
    Vec2 _animatorOffset{0};
    Vec2 _hiddenSelectionAreaOffset{0};
    Vec2 _hiddenSelectionAreaSize{2};
    Vec2 _shownSelectionAreaOffset{0};
    Vec2 _shownSelectionAreaSize{2};
    std::string _divingIdleAnimation = "Swim_Immersion";
    std::string _idleAnimation = "Swim_Idle";
    std::string _selectionReaction = "Swim_Top";
    std::string _wrongReaction = "Swim_Bubble";

    Rect _selectionArea;
    templates::HintPulse _pulse;
    bool _isSelectionLocked = false;
    bool _isSelected = false;
    Node* _defaultParent = nullptr;

    RECORD_FIELDS(_isFlipped, _bubblesParticle, Required(_animator), Required(_hippoContainer), _animatorOffset,
                  _hiddenSelectionAreaOffset, _hiddenSelectionAreaSize, _shownSelectionAreaOffset,
                  _shownSelectionAreaSize, _divingIdleAnimation, _idleAnimation, _selectionReaction, _wrongReaction)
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
