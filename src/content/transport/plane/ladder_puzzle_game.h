#pragma once

#include "content/transport/plane/audio_names.h"
#include "templates/puzzle_drag/puzzle_drag_game.h"

namespace content::plane {

using namespace minigame;

struct LadderPuzzleGameData {};

/// One part of the boarding stairs: the loose piece, its place, and its silhouette there, which the hints show.
class LadderPart : public templates::PuzzleDragablePart {
public:
    SpriteRenderer* PartHelper() const { return _partHelper; }
    AudioNames TaskSpeech() const { return _taskSpeech; }
    /// The piece's own picture: the one on the dragged node unless the scene names another.
    SpriteRenderer* TargetGraphic() const;

private:
    SpriteRenderer* _partHelper = nullptr;
    AudioNames _taskSpeech = AudioNames::MOM_09;
    SpriteRenderer* _targetGraphic = nullptr;

    FIELDS(PuzzleDragablePart, Required(_partHelper), _taskSpeech, _targetGraphic)
};

/// The stairs to the plane's door lie in pieces. The child drags each piece, in any order, to its place, where it
/// flies in and locks; one dropped elsewhere shakes and flies back. The hints show the first piece still loose.
class LadderPuzzleGame : public templates::PuzzleDragGame<LadderPuzzleGameData, LadderPart> {
public:
    static constexpr int HeldOrder = 65;
    static constexpr int RestingOrder = 60;
    /// How far the skeleton pieces under a held part are raised.
    static constexpr int HeldRaise = 100;

private:
    static constexpr float EndSeconds = 2;
    static constexpr float HelperAlpha = 0.5f;
    static constexpr float HelperFadeSeconds = 0.5f;
    static constexpr float LineSeconds = 1.3f;
    static constexpr float FingerMoveSeconds = 2.5f;
    static constexpr float FingerLineHideSeconds = 0.3f;
    static constexpr float LineHideSeconds = 0.5f;
    static constexpr float ShakeSeconds = 1;
    static constexpr float ShakeStrength = 0.3f;
    static constexpr int HighlightAtFailedDrop = 5;
    static constexpr int LineAtFailedDrop = 8;
    static constexpr int FingerAtFailedDrop = 12;

    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeSteps() override;
    void SetUpPuzzles(Action onSetUp) override { onSetUp(); }
    void InstallPiece(LadderPart* part) override;
    void OnFingerDown(const FingerHit& hit) override;
    void OnFingerUp(const FingerHit& hit) override;
    void ReturnPieceToStartPosition(templates::IPuzzleDragablePart* part) override;
    void ResetHelpers() override;

    LadderPart* Helped() const { return static_cast<LadderPart*>(HelpedPiece); }
    LadderPart* Held() const { return static_cast<LadderPart*>(CurrentPart); }
    void RepeatTask(Action onEnd);
    void HighlightPart();
    void OutlinePart();
    /// Starts the glow of both, the silhouette and the piece, each calling back when it is over.
    void Glow(void (*effect)(Node*, Action));
    static void ObjectHighlight(Node* object, Action onEnd);
    static void ObjectOutline(Node* object, Action onEnd);
    void LineHelp();
    void FingerHelp() override;
    static void ChangeSkeletonPartsOrder(Node* part, int change);

    std::vector<LadderPart> _availablePuzzleSteps;

    PlaySoundScenario* _playSoundScenario = nullptr;
    bool _glowIsLock = false;
    bool _isEnding = false;
    int _failedAttemptsCount = 0;

    FIELDS(PuzzleDragGame, Required(_availablePuzzleSteps))
};

} // namespace content::plane
