/*
 * Turns a tapped piece by a quarter and accepts it once it stands upright. The pieces stay in
 * their cells throughout, so only their angle decides.
 */
#include "templates/picture_puzzle/rotation_puzzle_game.h"

#include "foundation/feature.h"

namespace templates {
namespace {

constexpr float QuarterTurn = 90;
constexpr float UprightTolerance = 0.1f;
constexpr int PulsingPieceRaise = 10;

} // namespace

void RotationPuzzleRules::ScramblePieces()
{
    // Never a turn of 0, so no piece starts out solved. One at 90 degrees needs three taps, one at
    // 180 needs two.
    for (PuzzlePiece* piece : _puzzlePieces)
        piece->GetNode()->Rotate(foundation::Feature::Some({QuarterTurn, 2 * QuarterTurn}));
}

void RotationPuzzleRules::OnFingerDown(const FingerHit& hit)
{
    if (hit.Hit2D)
        TimeHelpInvoker.Reset();
    auto* piece = hit.Hit2D.Attached<PuzzlePiece>();
    if (!piece)
        return MisTap();
    piece->GetNode()->Rotate(QuarterTurn);
    // Rounding may leave a full turn just short of 360 degrees.
    if (std::abs(DeltaAngle(0, piece->GetNode()->Angle())) <= UprightTolerance)
        AcceptPiece(piece, hit.Point());
}

void RotationPuzzleRules::PulseHelp()
{
    PuzzlePiece* piece = FirstLoosePiece();
    if (!piece || piece->IsScaling)
        return;
    // Keeps the growing piece above its neighbours.
    piece->ChangeOrder(PulsingPieceRaise);
    PulsePiece(piece, [piece] {
        // Being installed meanwhile has given it its order back.
        if (!piece->IsPieceInstalled())
            piece->ChangeOrder(-PulsingPieceRaise);
    });
}

void RotationPuzzleRules::FingerHelp()
{
    if (const PuzzlePiece* piece = FirstLoosePiece())
        ShowFingerAtPoint(piece->GetNode()->Position());
}

} // namespace templates
