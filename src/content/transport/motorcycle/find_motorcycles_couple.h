#pragma once

#include "content/cast/motorcycle.h"
#include "content/transport/motorcycle/audio_names.h"
#include "engine/render/particle_system.h"
#include "minigame/find_similar_objects.h"
#include "scenario/companion/slot_setters.h"

namespace content::motorcycle {

using namespace minigame;

struct FindMotorcyclesCoupleGameData {};

/// The colours of the motorcycle, each the name of one of its skins.
ENUM(MotorcycleSkin, Blue_Solo, Brown_Solo, Orange_Solo, Red_Solo, Yellow_Solo);

/// Two motorcycles of one colour, and how fast they ride away at the end.
class MotorcycleMatchTask : public MatchTask {
public:
    MotorcycleSkin Skin() const { return _skin; }
    float Speed() const { return _speed; }

    void VisitFields(FieldVisitor& visitor)
    {
        MatchTask::VisitFields(visitor);
        VISIT_FIELDS(visitor, Required(_skin), _speed);
    }

private:
    MotorcycleSkin _skin = MotorcycleSkin::Red_Solo;
    float _speed = 8;
};

/// A place for a motorcycle: which way it faces there, in front of which, and where it rides to at the end.
struct MotorcyclesPairObjectPoint : SimilarObjectPoint {
    Node* RideAwayPoint = nullptr;
    int SortingOrder = 10;
    float ScaleX = 1;
    Vec2 FingerHelperOffset{0, 0};

    void VisitFields(FieldVisitor& visitor)
    {
        SimilarObjectPoint::VisitFields(visitor);
        VISIT_FIELDS(visitor, Required(RideAwayPoint), SortingOrder, ScaleX, FingerHelperOffset);
    }
};

/// One of the motorcycles: it glows while picked, and dims once its twin is found.
class MotorcycleCoupleObject : public SimilarMinigameObject {
public:
    Vec2 FingerHelperOffset{0, 0};

    void SetObjectPoint(const SimilarObjectPoint& pointToSet) override;
    void SetTask(const MatchTask& coupleData) override;
    void SetInteractable(bool state) override;
    void ResetObject() override;
    void Select(Action onComplete, bool isSuccessfulSelection) override;
    void ResetSelection() override;
    void OnAllSimilarObjectsFound() override;

    void EnableSelectionHighlight(bool enableState, bool useTween, Action onComplete = {});
    /// Revs in its dust after `delay`, and rides off to its place's point.
    void RunAway(float delay);

private:
    static constexpr float GlowSeconds = 0.5f;
    static constexpr float RevSeconds = 0.7f;
    static constexpr float FoundAlpha = 0.5f;

    void OnCreate() override;

    Renderer* _selectionHighlight = nullptr;
    ParticleSystem* _particleHighlight = nullptr;
    ParticleSystem* _dustParticle = nullptr;
    scenario::SlotVisibility* _slotVisibility = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Collider2D* _collider = nullptr;
    Tween _highlightTween;
    AnimationMoto _idleAnimation = AnimationMoto::Idle_Moto;
    AnimationMoto _driveAnimation = AnimationMoto::Drive;
    AnimationMoto _startEngineAnimation = AnimationMoto::Start;
    Node* _rideAwayPoint = nullptr;
    int _defaultSortingOrder = 0;
    float _defaultSkeletonScaleX = 1;
    float _speed = 8;
    /// Counts the ride aways, so that one cut short by the end does not go on.
    int _rideRun = 0;

    FIELDS(SimilarMinigameObject, Required(_selectionHighlight), _particleHighlight, _dustParticle, _slotVisibility,
           _idleAnimation, _driveAnimation, _startEngineAnimation)
};

/// Motorcycles stand about in pairs of one colour; the child taps one and then its twin. When all are found, they
/// start their engines and ride away one after another.
class FindMotorcyclesCouple : public FindSimilarObjectsMinigame<FindMotorcyclesCoupleGameData, MotorcycleMatchTask,
                                                                MotorcyclesPairObjectPoint> {
public:
    void CheckFields() const override;

private:
    static constexpr float StartDelay = 1;
    static constexpr float EndSeconds = 3;
    static constexpr float RideAwayGap = 0.1f;
    static constexpr float TutorialTapSeconds = 2;

    void OnInitialize() override;
    void OnStartScenario() override;
    void SetObjectsPoints() override;
    void OnAllTasksComplete() override;

    MotorcycleCoupleObject* GetTutorialHelpedObject();
    MotorcycleCoupleObject* GetHelpedObject() const;
    void PulseHelp() override;
    void TutorialFingerHelp();
    void FingerHelp() override;

    int _shownFingerCount = 0;
    bool _isTutorialPlayed = false;
};

} // namespace content::motorcycle
