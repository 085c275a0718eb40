/*
 * Flies pieces to their places and takes each out of `Steps` after it arrives, until the list is
 * empty and the game is over. `CheckCorrectItem` splits the touches: an accepted piece flies at
 * once, while another is carried and judged on release as a tap, a hit on its place or a miss.
 * Flights, shakes and return moves hold `BaseInput.IsLock` until they are done. The stepped
 * variant accepts just the front piece of `Steps` and gives the lock back through the callback of
 * its task sound.
 */
#include "templates/puzzle_tap/puzzle_tap_game.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/feature.h"
#include "toolkit/draggable/drop_place.h"

namespace templates {
namespace {

constexpr float PieceFlightSeconds = 1.5f;
constexpr float WrongPieceShakeSeconds = 1;
constexpr float WrongPieceShakeStrength = 0.3f;
constexpr float ShuffleDelay = 0.5f;
constexpr float ShuffleSeconds = 1;
constexpr float HintedPieceScale = 1.5f;
constexpr float FingerFollowSeconds = 2;
constexpr int CarriedRaise = 30;
constexpr float ReturnSpeed = 20;
/// Moved less than this, a piece let go was tapped.
constexpr float TapReach = 0.2f;

} // namespace

std::optional<int> PuzzleTapGameStep::CompletedPieceLayoutOrder() const
{
    // The flag alone decides whether an order applies, so any number can be set as one, -1 too.
    return _changePieceLayoutAfterCompleteion ? std::optional(_completedPieceLayoutOrder) : std::nullopt;
}

void PuzzleTapGame::OnInitialize()
{
    // This list keeps its full length while `Steps` shrinks, so a later shuffle can also use the
    // spots of pieces already placed.
    for (const PuzzleTapGameStep& step : Steps)
        _pieceStartPositions.push_back(step.Piece()->Position());

    NameHint("RepeatTask", [this] { RepeatTaskSound({}); });
    DefaultHints("PuzzleTap");
}

void PuzzleTapGame::OnStartScenario()
{
    ListenTo(&PuzzleTapGame::OnFingerDown, &PuzzleTapGame::OnDrag, &PuzzleTapGame::OnFingerUp);
    InitializeStep();
    if (_showFingerOnStart)
        FingerHelp();
}

void PuzzleTapGame::GameOver()
{
    _fingerFollowing.Kill();
    MiniGame::GameOver();
}

void PuzzleTapGame::ToNextStep(const PuzzleTapGameStep& completedPiece)
{
    // The node is copied into the predicate, so the match does not depend on `completedPiece`
    // while the elements of `Steps` are being shifted.
    std::erase_if(Steps, [piece = completedPiece.Piece()](const auto& step) { return step.Piece() == piece; });
    if (Steps.empty())
        GameOver();
    else
        BaseInput.IsLock = false;
}

Node* PuzzleTapGame::GetItemPosition() const
{
    return foundation::Feature::Some(Steps).Piece();
}

void PuzzleTapGame::RepeatTaskSound(const Action& onCompleted)
{
    PlayTaskSound(true, onCompleted);
}

void PuzzleTapGame::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    TimeHelpInvoker.Reset();
    // A placed piece has left `Steps`, so a tap on it counts as a mistap.
    const auto step = std::ranges::find(Steps, hit.Hit2D.GetNode(), &PuzzleTapGameStep::Piece);
    if (step == Steps.end())
        return MisTap();
    if (CheckCorrectItem(*step)) {
        RightDecision(*step);
        return PlayShortParticlesAtPoint(hit.Point());
    }
    // Not this one now: judged as it is let go.
    _carried = step->Piece();
    _carriedFrom = _carried->Position();
    _previousDragPoint = hit.Point();
    // Raised relative to its own order and lowered by the same amount on release, so that the
    // order comes out as it was: 5 becomes 35, then 5 again.
    if (auto* picture = _carried->Attached<SpriteRenderer>())
        picture->SetSortingOrder(picture->SortingOrder() + CarriedRaise);
}

void PuzzleTapGame::OnDrag(const FingerHit& hit)
{
    if (!_carried)
        return;
    TimeHelpInvoker.Reset();
    // The piece moves by the finger's step, not to the finger, and so keeps the offset at which it
    // was grabbed. The exchange returns the previous point and stores the new one for the next
    // call.
    _carried->Translate(hit.Point() - std::exchange(_previousDragPoint, hit.Point()));
}

void PuzzleTapGame::OnFingerUp(const FingerHit& hit)
{
    // Cleared before anything else, so that each way out below leaves nothing carried.
    Node* piece = std::exchange(_carried, nullptr);
    if (!piece)
        return;
    if (auto* picture = piece->Attached<SpriteRenderer>())
        picture->SetSortingOrder(picture->SortingOrder() - CarriedRaise);
    // Only the node is kept while carrying, since an iterator would not survive an erase from
    // `Steps`.
    const auto step = std::ranges::find(Steps, piece, &PuzzleTapGameStep::Piece);
    if (step == Steps.end())
        return;
    // Only the start and the end are compared: a drift of (0.1, 0.1) is about 0.14 and still a
    // tap, and so is a piece carried about and brought back. It is put back exactly, so that small
    // drifts do not add up.
    if (glm::distance(Vec2(piece->Position()), Vec2(_carriedFrom)) < TapReach) {
        piece->SetPosition(_carriedFrom);
        return WrongDecision();
    }
    if (IsOverItsPlace(*step)) {
        RightDecision(*step);
        return PlayShortParticlesAtPoint(hit.Point());
    }
    // Back to where it was taken; the others stay, so that the one the child wanted is still there.
    ResetHelpers();
    BaseInput.IsLock = true;
    MisTap();
    const float seconds = glm::distance(piece->Position(), _carriedFrom) / ReturnSpeed;
    TweenMove(piece, _carriedFrom, seconds).OnComplete([this] { BaseInput.IsLock = false; });
}

bool PuzzleTapGame::IsOverItsPlace(const PuzzleTapGameStep& step)
{
    const toolkit::Silhouette carried = toolkit::Silhouette::OfCarried(*step.Piece());
    // The place is the box of its faint outline, if it has one, or else of the piece.
    const Node& target = *step.PieceTargetPoint();
    const toolkit::Silhouette outline(target, false);
    const toolkit::Silhouette place(outline.IsEmpty() ? Rect::Around(target.Position(), carried.Bounds().Size())
                                                      : outline.Bounds());
    // One place is offered, so 0 is the only index that means a hit.
    return toolkit::PlaceOf(carried, std::span(&place, 1)) == 0;
}

void PuzzleTapGame::RightDecision(const PuzzleTapGameStep& step)
{
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    BaseInput.IsLock = true;
    PlayActionSound(ActionSound::RightAction, true);
    // This piece is still in `Steps` until it arrives. With six pieces, praise comes at counts 6,
    // 4 and 2: the first, third and fifth right ones.
    if (Steps.size() % 2 == 0)
        PlayPraise();

    Node* piece = step.Piece();
    Node* target = step.PieceTargetPoint();
    // The start is fixed at take-off, but the target is read on each update, so the piece still
    // ends on a place that moves meanwhile.
    const auto fly = [this, piece, target, start = piece->Position()](float progress) {
        piece->SetPosition(Lerp(start, target->Position(), progress));
        CommonData->ParticlePlayer->PlayLong(piece->Position());
    };
    const Sequence flight(this);
    // The turn and the scaling run alongside the move. The piece ends at zero rotation, whatever
    // the turn of its target.
    flight.Append(TweenValue(this, 0, 1, PieceFlightSeconds, fly))
        .Join(TweenRotate(piece, Vec3(0), PieceFlightSeconds))
        .Join(TweenScale(piece, target->LocalScale(), PieceFlightSeconds));
    if (auto* outline = target->Attached<SpriteRenderer>())
        flight.Join(TweenFade(outline, 0, PieceFlightSeconds).SetEase(Ease::OutQuad));
    // The step is captured by copy, because the reference points into `Steps`, from which the
    // piece is later erased.
    flight.OnComplete([this, step] { OnPieceArrived(step); });
}

void PuzzleTapGame::OnPieceArrived(const PuzzleTapGameStep& step)
{
    CommonData->ParticlePlayer->StopLong();
    auto* picture = step.Piece()->Attached<SpriteRenderer>();
    if (const std::optional<int> order = step.CompletedPieceLayoutOrder(); order && picture)
        picture->SetSortingOrder(*order);
    // The particles and the sorting order are settled before this check, so a game that ended in
    // mid-flight still leaves the piece finished.
    if (HasEnded())
        return;
    if (step.CompleteSound())
        PlayCustomSound(step.CompleteSound(), true, [this, step] { ToNextStep(step); });
    else
        ToNextStep(step);
}

void PuzzleTapGame::WrongDecision()
{
    ResetHelpers();
    BaseInput.IsLock = true;
    MisTap();
    for (const PuzzleTapGameStep& step : Steps) {
        // A shake that began in the middle of a hint's pulse would leave the piece enlarged.
        CompleteTweens(step.Piece());
        ShakeScale(step.Piece(), Vec3(WrongPieceShakeStrength), WrongPieceShakeSeconds);
    }
    if (_allowItemsShuffling)
        ShufflePieces();
    // The lock lasts as long as the longest motion: 0.5 + 1 = 1.5 seconds with a shuffle, 1 second
    // for the shake alone.
    const float lockSeconds = _allowItemsShuffling ? ShuffleDelay + ShuffleSeconds : WrongPieceShakeSeconds;
    Delay(this, lockSeconds, [this] { BaseInput.IsLock = false; });
}

void PuzzleTapGame::ShufflePieces()
{
    // Each index is used once, so no two pieces get the same entry. With five entries and three
    // pieces left, the first three of the shuffled list are taken.
    foundation::Feature::Shuffle(_pieceStartPositions);
    for (size_t i = 0; i < Steps.size(); ++i)
        TweenMove(Steps[i].Piece(), _pieceStartPositions[i], ShuffleSeconds).SetDelay(ShuffleDelay);
}

void PuzzleTapGame::ResetHelpers()
{
    _fingerFollowing.Kill();
    HideFinger();
    TerminateTaskSound();
}

void PuzzleTapGame::FingerHelp()
{
    Node* piece = GetItemPosition();
    // Where pieces can be shuffled, the finger is tied to the node instead of a point, so that it
    // stays on a piece that moves.
    if (!_allowItemsShuffling)
        return ShowFingerAtPoint(piece->Position());

    Finger* finger = CommonData->Finger;
    finger->InitInPoint(piece->Position()).OnComplete([finger] { finger->TapAnimation(); });
    const auto follow = [finger, piece](float) { finger->GetNode()->SetPosition(Vec2(piece->Position())); };
    _fingerFollowing.Kill();
    _fingerFollowing = TweenValue(this, 0, 1, FingerFollowSeconds, follow).OnComplete([finger] { finger->Hide(); });
}

void PuzzleTapGame::PulseHelp()
{
    Pulse(GetItemPosition(), HintedPieceScale);
}

void PuzzleTapSteppedGame::InitializeStep()
{
    BaseInput.IsLock = true;
    CurrentTaskSound = CurrentStep().TaskSound();
    RepeatTaskSound([this] { BaseInput.IsLock = false; });
}

void PuzzleTapSteppedGame::ToNextStep(const PuzzleTapGameStep& completedPiece)
{
    PuzzleTapGame::ToNextStep(completedPiece);
    // The base call has just unlocked the input, and `InitializeStep` locks it again for the next
    // task sound. On an empty list `CurrentStep` would throw, hence the check.
    if (!Steps.empty() && !HasEnded())
        InitializeStep();
}

bool PuzzleTapSteppedGame::CheckCorrectItem(const PuzzleTapGameStep& piece) const
{
    return piece.Piece() == CurrentStep().Piece();
}

void PuzzleTapSteppedGame::RepeatTaskSound(const Action& onCompleted)
{
    PlayCustomSound(CurrentStep().TaskSound(), true, onCompleted);
}

REGISTER_TYPE(PuzzleTapGame);
REGISTER_TYPE(PuzzleTapSteppedGame);

} // namespace templates
