#pragma once

#include "minigame/hinted_game.h"

namespace templates {

using namespace minigame;

struct PuzzleTapGameData {};

/// One piece of the picture, and its place.
class PuzzleTapGameStep {
public:
    /// It is found by its 2D collider.
    Node* Piece() const { return _piece; }
    /// The piece takes its position and local scale. A sprite on it, the piece's outline, fades as the piece arrives.
    Node* PieceTargetPoint() const { return _pieceTargetPoint; }
    AudioClip* CompleteSound() const { return _completeSound; }
    AudioClip* TaskSound() const { return _taskSound; }
    std::optional<int> CompletedPieceLayoutOrder() const;

private:
    Node* _piece = nullptr;
    Node* _pieceTargetPoint = nullptr;
    AudioClip* _completeSound = nullptr;
    AudioClip* _taskSound = nullptr;
    bool _changePieceLayoutAfterCompleteion = false;
    int _completedPieceLayoutOrder = -1;

    RECORD_FIELDS(Required(_piece), Required(_pieceTargetPoint), _completeSound, _taskSound,
                  _changePieceLayoutAfterCompleteion, _completedPieceLayoutOrder)
};

/// The pieces of a picture lie about, and each flies to its place when it is tapped, in any order. Idle time counts
/// during a flight too, and a hint that falls due meanwhile comes as soon as a piece may be tapped again. A piece that
/// is not to be tapped now may be carried: let go over its own place, it goes in all the same, as the child made the
/// picture right; let go anywhere else, it goes back to where it was taken, and the others stay where they are.
class PuzzleTapGame : public MiniGame<PuzzleTapGameData, HintedGame> {
protected:
    void OnInitialize() override;
    void OnStartScenario() override;
    void GameOver() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    virtual void InitializeStep() { BaseInput.IsLock = false; }
    virtual void ToNextStep(const PuzzleTapGameStep& completedPiece);
    virtual bool CheckCorrectItem(const PuzzleTapGameStep& piece) const { return true; }
    /// The piece that a hint shows.
    virtual Node* GetItemPosition() const;
    virtual void RepeatTaskSound(const Action& onCompleted);

    /// The pieces still to place.
    std::vector<PuzzleTapGameStep> Steps;

private:
    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);
    /// Where the child sees the piece over its own place in the picture.
    static bool IsOverItsPlace(const PuzzleTapGameStep& step);
    void RightDecision(const PuzzleTapGameStep& step);
    void OnPieceArrived(const PuzzleTapGameStep& step);
    void WrongDecision();
    void ShufflePieces();

    bool _allowItemsShuffling = true;
    bool _showFingerOnStart = false;
    std::vector<Vec3> _pieceStartPositions;
    Tween _fingerFollowing;
    /// The piece carried, and where it was taken.
    Node* _carried = nullptr;
    Vec3 _carriedFrom{0};
    Vec2 _previousDragPoint{0};

    FIELDS(MiniGame, Required(Steps), _allowItemsShuffling, _showFingerOnStart)
};

/// The pieces are asked for one by one, in the order of the list, each with its own task sound.
class PuzzleTapSteppedGame : public PuzzleTapGame {
protected:
    void InitializeStep() override;
    void ToNextStep(const PuzzleTapGameStep& completedPiece) override;
    bool CheckCorrectItem(const PuzzleTapGameStep& piece) const override;
    Node* GetItemPosition() const override { return CurrentStep().Piece(); }
    void RepeatTaskSound(const Action& onCompleted) override;

    const PuzzleTapGameStep& CurrentStep() const { return Steps.at(0); }
};

} // namespace templates
