/*
 * Plays the stacking game: each step waits for one right piece, which flies onto the cone and
 * brings on the next step, while a wrong piece flies there, shakes and flies home. After a wrong
 * piece, input stays closed until it is back. Until the first right piece is tapped, a spotlight
 * marks it and other taps are ignored.
 */
#include "content/farm/cat/collect_cone_toy_game.h"

namespace content::cat {
namespace {

constexpr float SpotlightSeconds = 1;
constexpr float FlightSeconds = 2;
constexpr float MisfitSeconds = 1;
constexpr float FlightBackSeconds = 1;
constexpr int WrongPiecesPerComment = 4;
constexpr float TowerCheerSeconds = 3;

} // namespace

REGISTER_TYPE(ConeToyItem);
REGISTER_TYPE(CollectConeToyGame);

void CollectConeToyGame::OnStartScenario()
{
    TapGame::OnStartScenario();
    AllowInput(false);
    InitializeStep();
}

void CollectConeToyGame::OnFrame()
{
    BaseInput.Update();
    // The clock for timed help stands still while the child cannot act, and during the tutorial,
    // when the finger is shown already.
    if (!IsInputLocked && !_isTutorial)
        TimeHelpInvoker.Update();
}

void CollectConeToyGame::InitializeStep()
{
    if (!_isTutorial)
        return AllowInput(true);
    _tutorialEffect->FadeIn(CurrentPiece()->Position(), SpotlightSeconds, [this] { AllowInput(true); });
    ShowFingerAtPoint(CurrentPiece()->Position(), true);
}

void CollectConeToyGame::ToNextStep()
{
    if (_topmostStacked)
        _topmostStacked->SetEnabled(false);
    // Taken before AdvanceSteps, after which CurrentStep may be another one. Only a covered piece
    // loses its collider; the top one keeps its own.
    _topmostStacked = CurrentStep().ItemCollider;
    AdvanceSteps([this] { CelebrateAndEnd(TowerCheerSeconds); });
}

void CollectConeToyGame::OnTap(const FingerHit& hit)
{
    auto* piece = hit.Get<ConeToyItem>();
    if (piece == CurrentStep().CorrectItem) {
        RewardTap(hit, RightSound::PlayOn);
        StackPiece(piece);
    } else if (_isTutorial) {
        return;
    } else if (piece) {
        TryWrongPiece(piece);
    } else {
        MisTapHelpInvoker.MisTap();
    }
}

void CollectConeToyGame::StackPiece(ConeToyItem* piece)
{
    if (std::exchange(_isTutorial, false))
        _tutorialEffect->FadeOut(SpotlightSeconds);
    BeginAnswer();
    FlyOntoCone(piece).OnComplete([this] { ToNextStep(); });
}

void CollectConeToyGame::TryWrongPiece(ConeToyItem* piece)
{
    HideFinger();
    TerminateTaskSound();
    MisTapHelpInvoker.MisTap();
    AllowInput(false);
    // The 4th, 8th and 12th wrong pieces get the comment, those between them only the sound.
    if (++_incorrectActionCount % WrongPiecesPerComment == 0)
        PlayIncorrectSound();
    else
        PlayActionSound(ActionSound::WrongAction, true);

    const Vec3 home = piece->GetNode()->Position();
    // Must be read before FlyOntoCone, which changes the sorting order the moment it is called,
    // not when its tween starts.
    const int homeOrder = piece->SortingGroup()->SortingOrder();
    const std::vector<Vec3> wayBack{_toyPickPoint->Position(), Above(home), home};
    Sequence(this)
        .Append(FlyOntoCone(piece))
        .Append(ShakePosition(piece, Vec3(0.2f), MisfitSeconds, {.Vibrato = 5}))
        .Append(TweenPath(piece, wayBack, FlightBackSeconds, PathShape::CatmullRom))
        .OnComplete([this, piece, homeOrder] {
            piece->SortingGroup()->SetSortingOrder(homeOrder);
            AllowInput(true);
        });
}

Tween CollectConeToyGame::FlyOntoCone(ConeToyItem* piece) const
{
    piece->SortingGroup()->SetSortingOrder(CurrentStep().TargetLayerOrder);
    const std::vector<Vec3> way{Above(piece->GetNode()->Position()), _toyPickPoint->Position(),
                                CurrentStep().FinalPosition->Position()};
    return TweenPath(piece, way, FlightSeconds, PathShape::CatmullRom);
}

} // namespace content::cat
