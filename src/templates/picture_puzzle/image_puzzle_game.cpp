/*
 * Lays the cut pieces in two areas beside the picture and lets a finger carry one at a time to its
 * place. A finger down picks the piece, each drag moves it and may snap it home, and a finger up
 * either accepts it or sends it back. Those three handlers share `_draggedPiece`, which is null
 * whenever nothing is carried, and `_lastTouchedPuzzle`, which steers the hints. The hints show a
 * ghost of one piece at its target, and one tween at a time drives the ghost's alpha.
 */
#include "templates/picture_puzzle/image_puzzle_game.h"

#include "foundation/feature.h"
#include "foundation/scene/vector_extensions.h"
#include "toolkit/draggable/drop_place.h"

namespace templates {

using foundation::VectorExtensions;

namespace {

constexpr int DraggedPieceRaise = 30;
constexpr float RefusedPieceShakeSeconds = 0.4f;
constexpr float RefusedPieceShakeStrength = 0.4f;
constexpr float GhostLingerSeconds = 1;
constexpr float PieceDragHintSeconds = 2;

} // namespace

// Builds a grid that is as near to square as the count allows, with its longer side along the
// longer side of the area. Five places in a wide area give a row of three and a row of two; in a
// tall one they give rows of two, two and one.
std::vector<Vec2> SpreadOverArea(const Rect& area, int count)
{
    if (count < 1)
        return {};
    const int longSide = static_cast<int>(std::ceil(std::sqrt(count)));
    // Division that rounds up, so the grid has at least `count` cells: for 5 pieces and a long
    // side of 3 it is (5 + 2) / 3 = 2.
    const int shortSide = (count + longSide - 1) / longSide;
    const bool isTall = area.Height() > area.Width();
    const int perRow = isTall ? shortSide : longSide;
    const int rows = isTall ? longSide : shortSide;

    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) {
        const Int2 cell(i % perRow, i / perRow);
        const int inThisRow = std::min(perRow, count - cell.y * perRow);
        // Each place is the middle of its share of the row. A row of three lies at 1/6, 1/2 and
        // 5/6 of the width, a last row of two at 1/4 and 3/4.
        const Vec2 fromTopLeft = (Vec2(cell) + 0.5f) * area.Size() / Vec2(inThisRow, rows);
        places.emplace_back(area.Min.x + fromTopLeft.x, area.Max.y - fromTopLeft.y);
    }
    return places;
}

void ImagePuzzleRules::OnStartScenario()
{
    ListenTo(&ImagePuzzleRules::OnFingerDown, &ImagePuzzleRules::OnDrag, &ImagePuzzleRules::OnFingerUp);
    InitializeStep();
}

std::pair<Rect, Rect> ImagePuzzleRules::LoosePieceAreas() const
{
    const Rect view = CommonData->Camera->ViewBounds();
    const Rect picture = _sourceImage->Bounds();
    const float bottom = view.Min.y + _verticalScreenBoundsOffset;
    const float top = view.Max.y - _verticalScreenBoundsOffset;
    return {{{view.Min.x + _leftScreenBoundOffset, bottom}, {picture.Min.x - _puzzleFieldOffset, top}},
            {{picture.Max.x + _puzzleFieldOffset, bottom}, {view.Max.x - _rightScreenBoundOffset, top}}};
}

void ImagePuzzleRules::ScramblePieces()
{
    const auto [left, right] = LoosePieceAreas();
    const int count = static_cast<int>(_puzzlePieces.size());
    // With an odd count the right side takes the extra piece: 5 pieces go 2 left and 3 right.
    // Together the two lists hold exactly one place for each piece, which the loop below relies
    // on.
    std::vector<Vec2> places = SpreadOverArea(left, count / 2);
    std::ranges::copy(SpreadOverArea(right, count - count / 2), std::back_inserter(places));
    if (static_cast<const PuzzleTask*>(CurrentStep())->ShuffleRequired())
        foundation::Feature::Shuffle(places);
    for (size_t i = 0; i < places.size(); ++i)
        _puzzlePieces[i]->GetNode()->SetPosition(places[i]);
}

void ImagePuzzleRules::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    if (hit.Hit2D)
        TimeHelpInvoker.Reset();
    _draggedPiece = hit.Hit2D.Attached<PuzzlePiece>();
    if (!_draggedPiece)
        return MisTap();
    _draggedPiece->ChangeOrder(DraggedPieceRaise);
    _previousDragPosition = hit.Point();
}

void ImagePuzzleRules::OnDrag(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_draggedPiece)
        return;
    TimeHelpInvoker.Reset();
    PuzzlePiece* piece = _lastTouchedPuzzle = _draggedPiece;
    // Moves by the finger's step since the last event, so the piece keeps the point where it was
    // gripped and does not jump to centre on the finger.
    piece->GetNode()->Translate(hit.Point() - std::exchange(_previousDragPosition, hit.Point()));
    // Both sides are squared: with the default 0.5 a piece 0.7 away snaps (0.49), and one 0.8 away
    // does not (0.64).
    if (VectorExtensions::SqrDistance(piece->GetNode()->Position(), piece->TargetPosition) >= _minValidDistToTarget)
        return;
    // Letting go before accepting makes the drag and finger-up events that still follow from this
    // touch return early.
    _lastTouchedPuzzle = _draggedPiece = nullptr;
    AcceptPiece(piece, piece->TargetPosition);
}

void ImagePuzzleRules::OnFingerUp(const FingerHit&)
{
    if (BaseInput.IsLock || !_draggedPiece)
        return;
    PuzzlePiece* piece = std::exchange(_draggedPiece, nullptr);
    if (piece->HasLeftStartPosition() && IsOverItsPlace(*piece)) {
        _lastTouchedPuzzle = nullptr;
        return AcceptPiece(piece, piece->TargetPosition);
    }
    // A piece that was carried off goes back and becomes the hinted one when it arrives. One that
    // never left its start was only tapped, and it shows its ghost if it was already the last one
    // touched.
    if (piece->HasLeftStartPosition()) {
        piece->ShakeAndReturn(RefusedPieceShakeSeconds, RefusedPieceShakeStrength,
                              [this, piece] { _lastTouchedPuzzle = piece; });
    } else {
        if (piece == _lastTouchedPuzzle)
            ShowHelperPiece(piece);
        piece->ShakeScale(RefusedPieceShakeSeconds, RefusedPieceShakeStrength);
    }
    MisTap();
}

bool ImagePuzzleRules::IsOverItsPlace(const PuzzlePiece& piece)
{
    const toolkit::Silhouette carried = toolkit::Silhouette::OfCarried(*piece.GetNode());
    // The place takes the size of the carried piece's own bounds, so the two shapes differ only in
    // position.
    const toolkit::Silhouette place(Rect::Around(piece.TargetPosition, carried.Bounds().Size()));
    return toolkit::PlaceOf(carried, std::span(&place, 1)) == 0;
}

PuzzlePiece* ImagePuzzleRules::HelpedPiece() const
{
    // An installed piece needs no hint, so the first loose one stands in. The result is null once
    // all are installed.
    return _lastTouchedPuzzle && !_lastTouchedPuzzle->IsPieceInstalled() ? _lastTouchedPuzzle : FirstLoosePiece();
}

void ImagePuzzleRules::ResetHelpers()
{
    PicturePuzzleRules::ResetHelpers();
    HidePieceHelper(0);
}

void ImagePuzzleRules::PulseHelp()
{
    PuzzlePiece* piece = HelpedPiece();
    if (!piece || piece->IsScaling)
        return;
    ShowHelperPiece(piece);
    PulsePiece(piece, [this] { HidePieceHelper(GhostLingerSeconds); });
}

void ImagePuzzleRules::FingerHelp()
{
    PuzzlePiece* piece = HelpedPiece();
    if (!piece)
        return;
    ShowHelperPiece(piece);
    CommonData->Finger->ShowStroke({piece->GetNode()->Position(), piece->TargetPosition}, PieceDragHintSeconds,
                                   [this] { HidePieceHelper(0); });
}

void ImagePuzzleRules::ShowHelperPiece(PuzzlePiece* piece)
{
    if (!piece || piece->IsPieceInstalled())
        return;
    const SpriteRenderer* picture = piece->PieceSprite();
    // Starting again would set the alpha back to 0 and make a ghost that is already up blink.
    if (_isPieceHelperShown && PieceHelper->GetSprite() == picture->GetSprite())
        return;
    PieceHelper->GetNode()->SetPosition(piece->TargetPosition);
    // The start scale, since the current one may be in the middle of a pulse or a shake.
    PieceHelper->GetNode()->SetLocalScale(piece->StartLocalScale());
    PieceHelper->SetSprite(picture->GetSprite());
    PieceHelper->SetColor(picture->GetColor().WithAlpha(0));
    _isPieceHelperShown = true;
    FadePieceHelper(_helperPieceVisibility);
}

void ImagePuzzleRules::HidePieceHelper(float delay)
{
    // The ghost counts as shown until the fade has ended, delay included.
    FadePieceHelper(0).SetDelay(delay).OnComplete([this] { _isPieceHelperShown = false; });
}

Tween ImagePuzzleRules::FadePieceHelper(float alpha)
{
    // Without this a hide that is still waiting out its delay could fade a ghost that has just
    // been shown.
    _showHelperPieceTween.Kill();
    return _showHelperPieceTween = TweenFade(PieceHelper, alpha, _showHelperPieceDuration).SetEase(Ease::Linear);
}

void ImagePuzzleRules::CheckFields() const
{
    // The test in `OnDrag` needs a distance strictly below the limit, and a squared distance is
    // never below 0.
    if (_minValidDistToTarget <= 0)
        throw std::invalid_argument("no piece can snap unless minValidDistToTarget is above 0");
}

} // namespace templates
