#pragma once

#include "content/weather/star/audio_names.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"

namespace content::star {

using namespace minigame;

/// A star of the sky that can be chosen: it lights its glow.
class Star : public Component {
public:
    Star() { SkipFrameHooks(); }

    bool IsSelected() const { return _isSelected; }
    int SortingOrder() const { return _sortingGroup->SortingOrder(); }
    void SetSortingOrder(int order) const { _sortingGroup->SetSortingOrder(order); }
    void Select(Action onComplete);
    void ResetSelection();
    /// The glow flashes.
    Sequence WinReaction() const;
    void ShakeScale(float duration, float strength);
    void PunchScale(float value, float duration, int vibrato);

private:
    SortingGroup* _sortingGroup = nullptr;
    SpriteRenderer* _backLight = nullptr;
    bool _isScaleLocked = false;
    bool _isSelected = false;

    FIELDS(Component, Required(_sortingGroup), Required(_backLight))
};

/// One turn: the stars to find, what the mother asks, and what she says when they are found.
struct StarsSelectionStep {
    std::vector<Star*> StarsToSelect;
    AudioNames TaskSpeech{};
    AudioNames TaskCompletedSpeech{};

    RECORD_FIELDS(Required(StarsToSelect), TaskSpeech, TaskCompletedSpeech)
};

struct StarsSizeSelectionGameData {};

/// Big and small stars shine over Tumo, who lies watching. The mother names the stars to find, and the child taps
/// them; when all are found they flash, and the stars change places before the next question.
class StarsSizeSelection : public SteppedMiniGame<StarsSizeSelectionGameData, StarsSelectionStep*, HintedGame> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    Routine Introduce();
    void ShuffleStars(bool useTween, float speed, Action onComplete);
    bool CheckSelectedFlowers() const;
    void OnFingerDownHandler(const FingerHit& hit);

    SkeletonRenderer* _tumo = nullptr;
    Node* _tumoStartPoint = nullptr;
    Node* _confettiPlayingPoint = nullptr;
    /// Units a second.
    float _shuffleSpeed = 15;
    /// In the order of the places.
    std::vector<Star*> _allStars;
    std::vector<StarsSelectionStep> _starsSelectionSteps;

    FIELDS(HintedGame, Required(_tumo), Required(_tumoStartPoint), Required(_confettiPlayingPoint), _shuffleSpeed,
           Required(_allStars), Required(_starsSelectionSteps))
};

} // namespace content::star
