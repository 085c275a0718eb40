#pragma once

#include "content/holidays/halloween/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "templates/draw_contour/draw_contour_game.h"

namespace content::halloween {

using namespace templates;

struct CutPumpkinsGameData {
    HalloweenGameAudio* Audio = nullptr;
    /// Covers the view while one pumpkin gives way to the next.
    Renderer* FadeScreen = nullptr;
};

/// One pumpkin's face: its outlines, and for each the carved part that tracing it cuts out.
class CutPumpkinStep : public DrawContourTask {
public:
    AudioNames StepEndSpeech() const { return _stepEndSpeech; }
    Node* ContoursContainer() const { return _contoursContainer; }

    /// The carved parts are not cut yet, and the outlines take touches.
    void Initialize() override;
    void HideParts() const;
    /// Cuts out the part of the outline just traced.
    void OnContourDrawn(ContourDrawer* drawnContour) override;
    /// The first of its outlines that is not traced yet, or null.
    ContourDrawer* FirstUndrawn() const;
    void CheckFields() const;

private:
    static constexpr float PartFadeSeconds = 0.5f;

    AudioNames _stepEndSpeech = AudioNames::HW_MOM_11;
    Node* _contoursContainer = nullptr;
    std::vector<SpriteRenderer*> _pumpkinParts;

    FIELDS(DrawContourTask, Required(_stepEndSpeech), Required(_contoursContainer), Required(_pumpkinParts))
};

/// The child carves pumpkin faces by tracing their eyes, noses and mouths, one pumpkin after another. After each the
/// mother says something about it, and the screen fades to the next.
class CutPumpkins : public DrawContourMiniGame<CutPumpkinsGameData, CutPumpkinStep> {
private:
    static constexpr float PulseValue = 0.4f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr float FadeSeconds = 1;

    void OnInitialize() override;
    void OnStartScenario() override;
    void InitializeStep() override;
    void ToNextStep() override;
    ContourDrawer* GetHelpedDrawer() override { return CurrentDrawer; }
    void PulseHelp() override { PulseHelp(PulseValue); }
    void CheckFields() const override;

    void PulseHelp(float value);
    Routine AfterPumpkin(AudioNames speech, bool isLast);

    Node* _pumpkin = nullptr;
    bool _isScaleLocked = false;

    FIELDS(DrawContourMiniGame, Required(_pumpkin))
};

} // namespace content::halloween
