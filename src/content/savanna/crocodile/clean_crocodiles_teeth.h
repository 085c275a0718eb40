#pragma once

#include "content/savanna/crocodile/audio_names.h"
#include "engine/render/particle_system.h"
#include "minigame/hinted_game.h"
#include "toolkit/draggable/draggable_object.h"
#include "toolkit/effects/camera_effects.h"
#include "toolkit/effects/pulsable_spine_bone.h"

namespace content::crocodile {

using namespace minigame;

struct CleanCrocodilesTeethGameData {};

/// Which crossing of a tooth's zone counts next: the brush's head going in, or coming out.
ENUM(CheckDistanceType, In = 0, Out = 1);

/// A dirty tooth, with a blob of toothpaste and a bit of dirt on it. It is clean once the brush's head has gone into
/// its zone, out and in again; strokes of earlier touches count.
class CleanableTooth {
public:
    void Initialize() { _pulseHelper.Initialize(); }
    /// The next crossing is the head going in.
    void PrepareToCleaning() { _checkDistanceType = CheckDistanceType::In; }
    /// The toothpaste and the dirt are gone.
    void CleanTooth() const;
    void Pulse() { _pulseHelper.Pulse(); }
    /// Whether the point crossed the zone's edge, a squared distance from the tooth, in the way that counts next.
    bool CheckDistance(Vec2 point, float target);

    bool IsCleaned() const { return _isCleaned; }
    Vec2 Position() const { return Vec2(_toothpaste->Position()); }

private:
    Node* _toothpaste = nullptr;
    Node* _garbage = nullptr;
    toolkit::PulsableSpineBone _pulseHelper;
    float _cleanedToothpasteScale = 1.25f;
    int _attemptsToClean = 3;

    CheckDistanceType _checkDistanceType = CheckDistanceType::In;
    int _cleanedAttemptsCount = 0;
    bool _isCleaned = false;

    RECORD_FIELDS(Required(_toothpaste), Required(_garbage), _pulseHelper, _cleanedToothpasteScale, _attemptsToClean)
};

/// The crocodile that sits with its mouth open, and its teeth.
class CleanedTeethCrocodile : public Component {
public:
    /// With the toothpaste's place of a tooth that has just become clean.
    std::function<void(Vec2)> OnToothCleaned;

    bool AreAllTeethCleaned() const;
    void Initialize();
    /// The first dirty tooth near the point.
    CleanableTooth* GetToothByPos(Vec2 point);
    std::vector<CleanableTooth*> GetUncleanedTeeth();
    CleanableTooth* GetHelpedTooth();
    void PrepareToCleaning();
    /// Whether the head crossed this tooth's zone.
    bool CleanTooth(CleanableTooth& tooth, Vec2 headPosition);
    /// Whether the head crossed the zone of any dirty tooth; one move may clean several.
    bool CleanTeeth(Vec2 headPosition);
    bool IsCrocodileTouched(const Node* collider) const;
    void OnCleanedToothReaction() const;
    /// Snaps, unless it is snapping already.
    void TapReaction() const;
    /// Shuts its mouth at double speed, the toothpaste and dirt gone, and opens it again.
    void ShakeOffToothpaste(Action onDone);
    void PulseTeeth();
    static void PulseTooth(CleanableTooth& tooth) { tooth.Pulse(); }

private:
    bool Crossed(CleanableTooth& tooth, Vec2 headPosition);

    /// A tooth's zone, as a squared distance from it.
    float _minCleaningDelta = 0.36f;
    ParticleSystem* _usedToothpaste = nullptr;
    SkeletonRenderer* _animator = nullptr;
    std::vector<Node*> _touchableColliders;
    /// The first is the one that is taught.
    std::vector<CleanableTooth> _teethToClean;

    FIELDS(Component, _minCleaningDelta, Required(_usedToothpaste), Required(_animator), _touchableColliders,
           _teethToClean)
};

/// The brush: it comes in, is dragged by the child, comes back to its place, and goes away at the end.
class Toothbrush : public Component {
public:
    Vec2 HeadPosition() const { return Vec2(_head->Position()); }
    void Show(Action onDone);
    void Hide(Action onDone);
    /// With the head's offset, the head comes to the point.
    void MoveTo(Vec2 target, bool useHeadOffset, Action onDone);
    /// Shakes, and goes back to its place if it has left it.
    void ReturnToStartPosition(Action onDone);
    /// Foam, for as long as strokes keep coming.
    void PlayToothpasteParticle();

private:
    void OnFirstFrame() override;

    float _movingSpeed = 12;
    Node* _hiddenPoint = nullptr;
    Node* _shownPoint = nullptr;
    Node* _head = nullptr;
    ParticleSystem* _toothpasteParticle = nullptr;
    toolkit::DraggableSpriteObject* _draggableComponent = nullptr;
    float _toothpasteParticleDuration = 1;

    Vec2 _headOffset{0};
    Tween _toothpasteParticleTimer;

    FIELDS(Component, _movingSpeed, Required(_hiddenPoint), Required(_shownPoint), Required(_head),
           Required(_toothpasteParticle), Required(_draggableComponent), _toothpasteParticleDuration)
};

/// The crocodile's teeth are dirty. The child takes the brush and scrubs each tooth, in, out and in again; the first
/// tooth is shown in a spotlight, and only it can be scrubbed until it is clean. When all are clean the crocodile
/// shuts its mouth, the toothpaste is gone, and the mother praises the child.
class CleanCrocodilesTeeth : public MiniGame<CleanCrocodilesTeethGameData, HintedGame> {
private:
    static constexpr float TutorialFadeSeconds = 1;
    static constexpr float EndAfterPraiseSeconds = 2;

    void OnStartScenario() override;
    void OnFrame() override;
    void Win();

    void PulseHelp() override;
    void FingerHelp() override;
    void StartTutorial(Action onShown);
    void StopTutorial();
    void OnToothCleaned(Vec2 position);
    /// Ends the game: the brush goes, and the crocodile shakes the toothpaste off; once.
    void FinishCleaning();
    void StopCleaningByToothbrush();
    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);

    CleanedTeethCrocodile* _crocodile = nullptr;
    Toothbrush* _toothbrush = nullptr;
    toolkit::MeshFadeHelperEffect* _tutorialEffect = nullptr;
    float _fingerSpeed = 5;

    Vec2 _previousDragPosition{0};
    bool _isCleaning = false;
    /// The touch under way has cleaned a tooth.
    bool _hasCleanedInTouch = false;
    bool _isTutorialPlaying = false;
    CleanableTooth* _tutorialTooth = nullptr;

    FIELDS(MiniGame, Required(_crocodile), Required(_toothbrush), Required(_tutorialEffect), _fingerSpeed)
};

} // namespace content::crocodile
