#pragma once

#include "content/transport/plane/audio_names.h"
#include "templates/puzzle_drag/held_part_rules.h"

namespace content::plane {

using namespace minigame;

struct LadderPuzzleGameData {};

/// One piece of the boarding stairs, with the line that asks for it.
class LadderPart : public templates::SilhouettedPart {
public:
    AudioNames TaskSpeech() const { return _taskSpeech; }

private:
    AudioNames _taskSpeech = AudioNames::MOM_09;

    FIELDS(SilhouettedPart, _taskSpeech)
};

/// The stairs to the plane's door lie in pieces. The child drags each piece, in any order, to its place, where it
/// flies in and locks; one dropped elsewhere shakes and flies back. The hints show the first piece still loose.
class LadderPuzzleGame : public templates::PuzzleDragGame<LadderPuzzleGameData, LadderPart, templates::HeldPartRules> {
private:
    static constexpr float EndSeconds = 2;
    static constexpr float HelperAlpha = 0.5f;
    static constexpr float HelperFadeSeconds = 0.5f;
    static constexpr int HighlightAtFailedDrop = 5;
    static constexpr int LineAtFailedDrop = 8;
    static constexpr int FingerAtFailedDrop = 12;

    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void GameOver() override;
    /// Confetti over the finished stairs, and the game is over after `EndSeconds`.
    void OnAllInstalled() override;
    void InitializeSteps() override;
    void SetUpPuzzles(Action onSetUp) override { onSetUp(); }
    void InstallPiece(LadderPart* part) override;
    void OnFailedDrop() override;
    void ResetHelpers() override;

    LadderPart* HelpedPart() const { return static_cast<LadderPart*>(HelpedPiece); }
    void RepeatTask(Action onEnd);
    /// Cuts the repeated task short, if it is still being said.
    void StopTask() const;
    void HighlightPart();
    void OutlinePart();
    /// Starts the glow of both, the silhouette and the piece, each calling back when it is over.
    void Glow(void (*effect)(Node*, Action));
    static void ObjectHighlight(Node* object, Action onEnd);
    static void ObjectOutline(Node* object, Action onEnd);

    std::vector<LadderPart> _availablePuzzleSteps;

    PlaySoundScenario* _playSoundScenario = nullptr;
    bool _glowIsLock = false;
    int _failedAttemptsCount = 0;

    FIELDS(PuzzleDragGame, Required(_availablePuzzleSteps))
};

} // namespace content::plane
