#pragma once

#include "content/weather/rainbow/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/sorting/sorting_game.h"

namespace content::rainbow {

using namespace minigame;

/// A pale stripe of the rainbow, and the vegetable of its colour.
class ColorPaintingTask : public templates::SortingTask<> {
public:
    templates::SortableObject* Vegetable() const { return TaskObjects().front(); }
    Node* TargetPoint() const { return _targetPoint; }
    AudioNames ColorNameSpeechName() const { return _colorNameSpeechName; }

    /// The stripe turns pale, and the vegetable can be picked up.
    void Initialize() override;
    Vec3 GetTargetPosition() const override { return _targetPoint->Position(); }
    void HighlightColor();
    void StopHighlight();
    /// The stripe takes its full colour.
    void PaintColor(Action onComplete);

private:
    float _defaultAlpha = 0.1f;
    AudioNames _colorNameSpeechName{};
    SpriteRenderer* _rainbowPartRenderer = nullptr;
    Node* _targetPoint = nullptr;
    bool _isHighlightLocked = false;

    FIELDS(templates::SortingTask<>, _defaultAlpha, _colorNameSpeechName, Required(_rainbowPartRenderer),
           Required(_targetPoint))
};

/// The stripes and their vegetables, which lie scattered over the places below the rainbow.
class RainbowPaintingStep : public templates::SortingStep<ColorPaintingTask> {
public:
    /// Each vegetable takes a place of its own, at random.
    void Initialize() override;
    /// The vegetables not used yet change places.
    void ShuffleVegetables(float speed, Action onComplete);

    void CheckFields() const;

private:
    std::vector<toolkit::RendererObjectPoint> _vegetablesPoints;

    FIELDS(templates::SortingStep<ColorPaintingTask>, Required(_vegetablesPoints))
};

struct PaintRainbowByVegetablesGameData {};

/// The rainbow is pale, and vegetables of its colours lie below it. The child drags each vegetable onto the stripe of
/// its colour, which fills with colour while the mother names it; a wrong drop makes the vegetables change places.
class PaintRainbowByVegetables
    : public templates::SortingMiniGame<PaintRainbowByVegetablesGameData, RainbowPaintingStep, ColorPaintingTask> {
public:
    PaintRainbowByVegetables() { OnlyCurrentStepIsOpen = true; }

private:
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void RightDecision(templates::SortableObject* vegetable, RainbowPaintingStep* step, ColorPaintingTask* task,
                       Vec2 touchPosition) override;
    void WrongDecision(templates::SortableObject* vegetable) override;

    void HighlightColors();
    void StopHighlightColors();

    /// Units a second.
    float _movingSpeed = 15;
    float _shuffleSpeed = 12;

    FIELDS(SortingMiniGame, _movingSpeed, _shuffleSpeed)
};

} // namespace content::rainbow
