#pragma once

#include "content/cast/monkey.h"
#include "content/savanna/monkey/audio_names.h"
#include "engine/collision/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/find_similar_objects.h"

namespace content::monkey {

using namespace minigame;

/// Two monkeys that wear the same thing on their heads, and how they put it on and take it off.
class MonkeysMatchTask : public MatchTask {
public:
    const Name& SelectedIdleAnimation() const { return _selectedIdleAnimation; }
    const Name& SelectedAnimation() const { return _selectedAnimation; }
    const Name& ReversAnimation() const { return _reversAnimation; }

private:
    Name _selectedIdleAnimation;
    Name _selectedAnimation;
    Name _reversAnimation;

    FIELDS(MatchTask, Required(_selectedIdleAnimation), Required(_selectedAnimation), Required(_reversAnimation))
};

/// A place in the clearing, and where a monkey placed there runs off to once its couple is found.
struct MonkeysPairObjectPoint : SimilarObjectPoint {
    Node* RunAwayPoint = nullptr;
    int SortingOrder = 0;

    FIELDS(SimilarObjectPoint, Required(RunAwayPoint), SortingOrder)
};

/// A monkey of a couple: tapped, it glows and shows what it wears; turned back, it takes it off again.
class MonkeyCoupleObject : public SimilarMinigameObject {
public:
    void SetObjectPoint(const SimilarObjectPoint& point) override;
    void SetTask(const MatchTask& task) override;
    void SetInteractable(bool interactable) override { _collider->SetEnabled(interactable); }
    void ResetObject() override;
    void Select(Action onComplete, bool isSuccessfulSelection) override;
    void ResetSelection() override;
    void OnAllSimilarObjectsFound() override;

private:
    void OnCreate() override;
    void EnableSelectionHighlight(bool enable, bool useTween, Action onComplete = {});
    /// Holds the item up, and calls back after a while.
    void PlaySelectionIdleAnimation(Action onComplete);
    void StopSelectionRoutine();
    void RunAway();

    static constexpr float HighlightSeconds = 0.5f;
    static constexpr float HoldItemSeconds = 2;
    static constexpr float RunningSpeed = 4;

    SpriteRenderer* _selectonHighlight = nullptr;
    ParticleSystem* _particlesHighlight = nullptr;
    SkeletonRenderer* _animator = nullptr;
    Collider2D* _collider = nullptr;
    Node* _runawayPoint = nullptr;
    int _defaultSortingOrder = 0;
    Name _selectedIdleAnimationName;
    Name _onSelectedAnimationName;
    Name _reverseAnimation;
    Tween _selectionDelay;
    Tween _highlightTween;

    FIELDS(SimilarMinigameObject, Required(_selectonHighlight), _particlesHighlight)
};

struct FindMonkeysCoupleGameData {
    Renderer* FadeScreen = nullptr;
};

/// Monkeys in a clearing wear bananas and lilies on their heads, two of each. They show them, then take them off; the
/// child finds the two that wear the same, and they run off together. Then they come back to new places, for another
/// round.
class FindMonkeysCouple
    : public FindSimilarObjectsMinigame<FindMonkeysCoupleGameData, MonkeysMatchTask, MonkeysPairObjectPoint> {
private:
    void OnStartScenario() override;
    void OnAllTasksComplete() override;
    void OnFingerDown(const FingerHit& hit) override;
    void PulseHelp() override;
    void FingerHelp() override;

    void PlayStartTask(AudioNames taskName, bool playUniversalTask, Action onComplete);
    MonkeyCoupleObject* GetHelpedObject() const;
    std::vector<MonkeyCoupleObject*> Monkeys() const;
    void NextLoop();

    static constexpr float PulseValue = 0.2f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float TaskAfterSeconds = 1.5f;
    static constexpr float PreviewSeconds = 3;
    static constexpr float LoopEndSeconds = 3;
    static constexpr float FadeSeconds = 1;
    static constexpr float EndSeconds = 1;
    /// From a monkey's feet to its middle.
    static constexpr Vec2 FingerOffset{0, 1};

    std::vector<AudioNames> _loopTaskNames;
    int _completedGameLoopsCount = 0;

    FIELDS(FindSimilarObjectsMinigame, Required(_loopTaskNames))
};

} // namespace content::monkey
