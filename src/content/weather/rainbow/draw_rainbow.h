#pragma once

#include "content/weather/rainbow/audio_names.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/hinted_game.h"

namespace content::rainbow {

using namespace minigame;

/// One colour of the rainbow: the line that asks for it, its stripe, and the paint that fills the stripe.
class DrawRainbowStep {
public:
    AudioNames TaskSpeech() const { return _taskSpeech; }
    AudioNames TaskCompleteSpeech() const { return _taskCompleteSpeech; }
    Vec2 PaintFingerPosition() const { return _paint->GetNode()->Position(); }
    /// The paint's node, which has the collider.
    Node* Paint() const { return _paint->GetNode(); }
    bool IsDrawn() const { return _isDrawn; }

    /// The stripe is empty, and the paint waits in its place.
    void Initialize();
    /// The paint goes into its stripe, once.
    void ShowColor(Action onComplete, float duration);
    /// The stripe glows faintly for a moment.
    void HighlightColor();
    void StopHighlight();
    void PulsePaint(float value, float duration, int vibrato);
    void ShakePaint(float value, float duration, int vibrato);

private:
    AudioNames _taskSpeech{};
    AudioNames _taskCompleteSpeech{};
    SpriteRenderer* _colorRenderer = nullptr;
    Collider* _paint = nullptr;
    SpriteRenderer* _paintOutLine = nullptr;
    bool _isPaintScaleLocked = false;
    bool _isHighlightLocked = false;
    bool _isDrawn = false;

    RECORD_FIELDS(_taskSpeech, _taskCompleteSpeech, Required(_colorRenderer), Required(_paint), Required(_paintOutLine))
};

struct DrawRainbowGameData {};

/// The rainbow stands without its colours, and a blob of each colour lies below it. The mother names one colour at a
/// time; the child taps that paint, and its stripe fills with colour.
class DrawRainbow : public SteppedMiniGame<DrawRainbowGameData, DrawRainbowStep*, HintedGame> {
private:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    void HighlightHelp();
    void StopHighlight();
    void OnFingerDownHandler(const FingerHit& hit);

    std::vector<DrawRainbowStep> _drawRainbowSteps;

    FIELDS(HintedGame, Required(_drawRainbowSteps))
};

} // namespace content::rainbow
