#pragma once

#include "content/transport/tram/audio_names.h"
#include "templates/puzzle_drag/held_part_rules.h"

namespace content::tram {

using namespace minigame;

struct FixWheelsGameData {};

/// The tram has lost its wheels. While the mother says so the child may already drag them; then each wheel dropped on
/// its place flies in and the tram's own wheel shows there, and one dropped elsewhere shakes and flies back.
class FixWheelsGame
    : public templates::PuzzleDragGame<FixWheelsGameData, templates::SilhouettedPart, templates::HeldPartRules> {
private:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float PulseScale = 0.4f;
    static constexpr float PulseSeconds = 0.4f;
    static constexpr int FingerAtFailedDrop = 12;

    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void OnAllInstalled() override;
    void InitializeSteps() override;
    void SetUpPuzzles(Action onSetUp) override { onSetUp(); }
    void InstallPiece(templates::SilhouettedPart* part) override;
    void OnFailedDrop() override;
    void ResetHelpers() override;
    void MisTap() override;
    void PulseHelp() override;

    std::vector<templates::SilhouettedPart> _availablePuzzleSteps;

    bool _scaleIsLock = false;
    bool _isTutorialPlaying = false;
    int _failedAttemptsCount = 0;

    FIELDS(PuzzleDragGame, Required(_availablePuzzleSteps))
};

} // namespace content::tram
