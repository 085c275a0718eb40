#pragma once

#include "content/weather/snow/audio_names.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/tap_game.h"
#include "scenario/companion/tap_reactions.h"

namespace content::snow {

using namespace minigame;

struct SelectPicturesOnWindowGameData {};

/// A picture on the car's window, which the mother may ask for.
class PictureSelectionStep {
public:
    Vec2 Position() const { return _picture->GetNode()->Position(); }
    /// The picture's node, which has the collider.
    Node* Picture() const { return _picture->GetNode(); }
    AudioNames TaskSound() const { return _taskSound; }
    /// Outlined: this one is found.
    void Select() const;
    void Pulse(float value, float duration, int vibrato);
    void Shake(float value, float duration);

private:
    SpriteRenderer* _picture = nullptr;
    SpriteRenderer* _pictureOutline = nullptr;
    AudioNames _taskSound{};
    /// While it pulses or shakes, it does neither again.
    bool _isScaleLocked = false;

    RECORD_FIELDS(Required(_picture), Required(_pictureOutline), _taskSound)
};

/// Pictures stand on the car's window, and the mother asks for one at a time; the child taps it. The first of them is
/// never asked for. After every third picture found, the mother praises the child before she asks again.
class SelectPicturesOnWindow : public TapStepsGame<SelectPicturesOnWindowGameData, PictureSelectionStep*> {
private:
    static constexpr float SecondsBetweenQuestions = 2;
    static constexpr float SecondsAfterPraise = 1;
    static constexpr int PicksPerPraise = 3;
    static constexpr float CheerSeconds = 2;

    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    Line TaskOf(PictureSelectionStep* const& step) const override { return step->TaskSound(); }
    void ToNextStep() override;
    void AfterTheLastStep() override { CelebrateAndEnd(CheerSeconds); }
    void OnTap(const FingerHit& hit) override;
    void PulseHelp(PictureSelectionStep* const& step) override;
    void FingerHelp(PictureSelectionStep* const& step) override { ShowFingerAtPoint(step->Position()); }

    void RightReaction(PictureSelectionStep* step);
    static void PulsePicture(PictureSelectionStep* step) { step->Pulse(0.4f, 0.4f, 4); }

    scenario::TumoReaction* _tumoReaction = nullptr;
    std::vector<PictureSelectionStep> _selectionSteps;
    /// Pictures found that another question followed.
    int _selectedAnimalsCount = 0;
    Tween _pause;

    FIELDS(TapStepsGame, Required(_tumoReaction), Required(_selectionSteps))
};

} // namespace content::snow
