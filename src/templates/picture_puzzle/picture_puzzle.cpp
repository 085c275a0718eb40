/*
 * Runs one picture puzzle from cutting to reveal, leaving the scrambling and the touch handling to
 * the derived rules. `InitializeStep` cuts and scrambles the pieces, the derived rules pass each
 * solved one to `AcceptPiece`, and the last of them leads through `OnImageAssembled` to the end of
 * the game.
 */
#include "templates/picture_puzzle/picture_puzzle.h"

#include "foundation/collections/pointers.h"

namespace templates {

void PictureTask::CheckFields() const
{
    if (_puzzleGridSize.x < 1 || _puzzleGridSize.y < 1)
        throw std::invalid_argument("a puzzleGridSize needs at least one column and one row");
}

void PicturePuzzleRules::OnInitializeHelpers()
{
    DefaultHints("PicturePuzzle");
}

void PicturePuzzleRules::InitializeStep()
{
    const PictureTask* task = CurrentStep();
    if (!task)
        return GameOver();
    ResetHelpers();
    _sourceImage->SetSprite(task->PuzzleSprite());
    _sourceImage->SetAlpha(_sourceImageAlpha);
    _puzzlePieces = _puzzleGenerator->Generate(_sourceImage, task->PuzzleGridSize());
    // The generator has just laid each piece over its cell, so this is the only moment when its
    // position is its target. Scrambling must come after, and saving the defaults last, so that
    // they describe the scrambled piece.
    for (PuzzlePiece* piece : _puzzlePieces)
        piece->TargetPosition = piece->GetNode()->Position();
    ScramblePieces();
    std::ranges::for_each(_puzzlePieces, &PuzzlePiece::SaveDefaultData);
}

void PicturePuzzleRules::ToNextStep()
{
    BaseInput.IsLock = true;
    if (!GameSteps.empty())
        GameSteps.pop_front();
    GameOver();
}

void PicturePuzzleRules::OnImageAssembled()
{
    ShowAssembledPuzzle();
    ToNextStep();
}

void PicturePuzzleRules::ShowAssembledPuzzle()
{
    for (PuzzlePiece* piece : _puzzlePieces)
        piece->SetVisibility(false, _showDuration);
    // Runs as long as the fading of the pieces, so the two cross over.
    TweenFade(_sourceImage, 1, _showDuration).SetEase(Ease::Linear);
}

void PicturePuzzleRules::AcceptPiece(PuzzlePiece* piece, Vec2 sparklePoint)
{
    // Must precede the check below, which finds the last piece by these flags.
    piece->InstallPiece();
    ResetHelpers();
    PlayShortParticlesAtPoint(sparklePoint);
    PlayActionSound(ActionSound::RightAction);
    if (!FirstLoosePiece())
        OnImageAssembled();
}

PuzzlePiece* PicturePuzzleRules::FirstLoosePiece() const
{
    return foundation::FirstOrNull(_puzzlePieces, std::not_fn(&PuzzlePiece::IsPieceInstalled));
}

void PicturePuzzleRules::PulsePiece(PuzzlePiece* piece, Action onComplete)
{
    constexpr float strength = 0.4f;
    constexpr float seconds = 0.5f;
    piece->PunchScale(strength, seconds, std::move(onComplete));
}

} // namespace templates
