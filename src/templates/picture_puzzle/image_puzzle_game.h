#pragma once

#include "templates/picture_puzzle/picture_puzzle.h"

namespace templates {

class PuzzleTask : public PictureTask {
public:
    bool ShuffleRequired() const { return _shuffleRequired; }

private:
    bool _shuffleRequired = false;

    FIELDS(PictureTask, _shuffleRequired)
};

using ImagePuzzleGameData = PictureGameData;

/// Even places for a number of pieces in an area, in rows from the top. A short last row spreads over the whole width.
std::vector<Vec2> SpreadOverArea(const Rect& area, int count);

/// The rules of `ImagePuzzleGame`, which do not depend on its record types.
class ImagePuzzleRules : public PicturePuzzleRules {
public:
    void CheckFields() const override;

protected:
    void OnStartScenario() override;
    void ResetHelpers() override;
    void PulseHelp() override;
    void FingerHelp() override;

    virtual void ShowHelperPiece(PuzzlePiece* piece);
    virtual void HidePieceHelper(float delay);

    /// The ghost: a faint copy of a piece, shown where that belongs.
    SpriteRenderer* PieceHelper = nullptr;

private:
    void ScramblePieces() override;
    /// Left and right of the picture.
    std::pair<Rect, Rect> LoosePieceAreas() const;
    /// Let go with its picture over its own cell, as the child sees it, though not near enough to have snapped there.
    static bool IsOverItsPlace(const PuzzlePiece& piece);
    PuzzlePiece* HelpedPiece() const;
    Tween FadePieceHelper(float alpha);

    void OnFingerDown(const FingerHit& hit);
    void OnDrag(const FingerHit& hit);
    void OnFingerUp(const FingerHit& hit);

    /// A squared distance.
    float _minValidDistToTarget = 0.5f;
    float _showHelperPieceDuration = 0.5f;
    float _helperPieceVisibility = 0.5f;
    float _leftScreenBoundOffset = 1;
    float _rightScreenBoundOffset = 1;
    float _verticalScreenBoundsOffset = 1.5f;
    /// Between the picture and each of the two areas.
    float _puzzleFieldOffset = 1;

    Tween _showHelperPieceTween;
    bool _isPieceHelperShown = false;
    PuzzlePiece* _draggedPiece = nullptr;
    /// The hints prefer it.
    PuzzlePiece* _lastTouchedPuzzle = nullptr;
    Vec2 _previousDragPosition{0};

    FIELDS(PicturePuzzleRules, Required(PieceHelper), _minValidDistToTarget, _showHelperPieceDuration,
           _helperPieceVisibility, _leftScreenBoundOffset, _rightScreenBoundOffset, _verticalScreenBoundsOffset,
           _puzzleFieldOffset)
};

/// The pieces of a picture lie to its left and right, and the child drags each to its place.
template <class TGameData = ImagePuzzleGameData, std::derived_from<PuzzleTask> TPuzzleTask = PuzzleTask>
class ImagePuzzleGame : public PicturePuzzleGame<TGameData, TPuzzleTask, ImagePuzzleRules> {
};

} // namespace templates
