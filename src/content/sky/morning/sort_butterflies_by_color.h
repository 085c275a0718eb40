#pragma once

#include "content/sky/morning/audio_names.h"
#include "engine/render/particle_system.h"
#include "minigame/hinted_game.h"
#include "toolkit/draggable/draggable_skeletons.h"

namespace content::morning {

using namespace minigame;

/// A butterfly that the child carries to the thing of its colour, where it falls asleep.
class ColoredButterfly : public toolkit::DraggableSpineAnimation {
public:
    AudioClip* ColorSound() const { return _colorSound; }
    Node* Target() const { return _target; }
    /// Once it has landed on its target.
    bool IsSlipping() const { return _isSlipping; }
    Vec3 TargetScale() const { return _targetScale; }

    void SaveDefaultData() override;
    void ReturnToStartPosition(Action onComplete, float movingSpeed) override;
    /// A start at a touch that took it nowhere.
    void Tap();
    void FlyToTarget(Action onComplete);

private:
    SkeletonRenderer* Skeleton() const { return SpineAnimator(); }

    AudioClip* _colorSound = nullptr;
    Node* _target = nullptr;
    bool _isSlipping = false;
    Vec3 _targetScale{1};

    FIELDS(DraggableSpineAnimation, Required(_colorSound), Required(_target))
};

struct SortButterfliesByColorGameData {
    MorningGameAudio* Audio = nullptr;
};

/// Butterflies of many colours, and things of the same colours: the child drags each butterfly onto the thing of its
/// colour, where it falls asleep and its colour is named. The things answer a tap with a little show of their own,
/// which is a wrong move.
class SortButterfliesByColor : public MiniGame<SortButterfliesByColorGameData, HintedGame> {
public:
    /// A thing in view that answers a tap with a step of its own, and not again while that runs.
    class InteractiveObject {
    public:
        InteractiveObject(Node* node, std::function<void(Action)> tapAction)
            : Transform(node), _tapAction(std::move(tapAction))
        {
        }

        void Tap(Action onComplete = {});
        /// Its butterfly has landed on it: it plays nothing again.
        void LockTouch() { _isInteractive = false; }

        Node* Transform;

    private:
        std::function<void(Action)> _tapAction;
        bool _isTapped = false;
        bool _isInteractive = true;
    };

private:
    static constexpr int HeldOrderRise = 50;
    static constexpr float ReturnSpeed = 10;

    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void SetInteractiveObjects();
    void ShuffleButterflies();
    InteractiveObject* GetInteractiveObject(const Node* node);
    ColoredButterfly* GetHelpedButterfly() const;
    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);
    void Land(ColoredButterfly* butterfly);
    /// Its ending, once: a closing line over the win particles.
    void EndWithTheClosingLine();

    std::function<void(Action)> Shake(Node* thing, ParticleSystem* particles = nullptr);

    float _validSortDistance = 4;
    std::vector<ColoredButterfly*> _butterflies;
    Node* _box = nullptr;
    Node* _balloon = nullptr;
    Node* _cup = nullptr;
    Node* _flower = nullptr;
    ParticleSystem* _flowerParticle = nullptr;
    Node* _bottle = nullptr;
    ParticleSystem* _bottleParticle = nullptr;
    Node* _lamp = nullptr;
    Node* _lampLight = nullptr;
    Node* _toyBear = nullptr;
    std::vector<InteractiveObject> _interactiveObjects;
    ColoredButterfly* _draggedButterfly = nullptr;
    Vec3 _previousDragPosition{};

    FIELDS(MiniGame, _validSortDistance, Required(_butterflies), Required(_box), Required(_balloon), Required(_cup),
           Required(_flower), Required(_flowerParticle), Required(_bottle), Required(_bottleParticle), Required(_lamp),
           Required(_lampLight), Required(_toyBear))
};

} // namespace content::morning
