#include "content/transport/plane/ladder_puzzle_game.h"

#include "toolkit/effects/shine.h"

namespace content::plane {

REGISTER_TYPE(LadderPuzzleGame);

SpriteRenderer* LadderPart::TargetGraphic() const
{
    if (!_targetGraphic)
        const_cast<LadderPart*>(this)->_targetGraphic = DraggedPart()->Attached<SpriteRenderer>();
    return _targetGraphic;
}

void LadderPuzzleGame::InitializeSteps()
{
    PuzzleParts.clear();
    for (LadderPart& part : _availablePuzzleSteps)
        PuzzleParts.push_back(&part);
}

void LadderPuzzleGame::OnInitializeHelpers()
{
    TimeHelpInvoker.ActionRegistration(5, [this] { HighlightPart(); });
    TimeHelpInvoker.ActionRegistration(7, [this] { RepeatTask({}); });
    TimeHelpInvoker.ActionRegistration(10, [this] { OutlinePart(); });
    TimeHelpInvoker.ActionRegistration(15, [this] { LineHelp(); });
    TimeHelpInvoker.ActionRegistration(20, [this] { FingerHelp(); });
    TimeHelpInvoker.ActionRegistration(21, [this] { TimeHelpInvoker.Reset(); });
    MisTapHelpInvoker.ActionRegistration(3, [this] { HighlightPart(); });
    MisTapHelpInvoker.ActionRegistration(4, [this] {
        PlayIncorrectSound();
        MisTapHelpInvoker.Reset();
    });
}

void LadderPuzzleGame::OnFingerDown(const FingerHit& hit)
{
    const bool wasHolding = CurrentPart != nullptr;
    PuzzleDragGame::OnFingerDown(hit);
    if (wasHolding || !CurrentPart)
        return;
    Held()->TargetGraphic()->SetSortingOrder(HeldOrder);
    ChangeSkeletonPartsOrder(Held()->DraggedPart()->GetNode(), HeldRaise);
}

void LadderPuzzleGame::OnFingerUp(const FingerHit&)
{
    if (BaseInput.IsLock || !CurrentPart)
        return;
    LadderPart* part = Held();
    part->TargetGraphic()->SetSortingOrder(RestingOrder);
    if (CheckPiecePosition(part->DraggedPart(), part->Target()))
        InstallPiece(part);
    else
        ReturnPieceToStartPosition(part);
    CurrentPart = nullptr;
}

void LadderPuzzleGame::InstallPiece(LadderPart* part)
{
    part->TargetGraphic()->SetSortingOrder(RestingOrder);
    ResetHelpers();
    MisTapHelpInvoker.Reset();
    BaseInput.IsLock = true;
    CurrentPart = nullptr;

    Node* piece = part->DraggedPart()->GetNode();
    const Node* place = part->Target();
    const float seconds = GetMovingDuration(piece->Position(), place->Position());
    Sequence(this)
        .Append(TweenMove(piece, place->Position(), seconds))
        .Join(TweenScale(piece, place->LocalScale(), seconds))
        .Join(TweenRotate(piece, place->Angle(), seconds))
        .OnUpdate([this, piece] {
            if (ParticlePlayer* particles = Particles())
                particles->PlayLong(piece->Position());
        })
        .OnComplete([this, part, piece] {
            PlayActionSound(ActionSound::RightAction, true);
            if (ParticlePlayer* particles = Particles())
                particles->StopLong();
            part->InstallPart();
            PlayPraise();
            ChangeSkeletonPartsOrder(piece, -HeldRaise);
            if (LadderPart* helped = Helped())
                helped->PartHelper()->SetColor(Color::White.WithAlpha(0));
            ToNextStep();
            _failedAttemptsCount = 0;
        });
}

void LadderPuzzleGame::ReturnPieceToStartPosition(templates::IPuzzleDragablePart* dropped)
{
    BaseInput.IsLock = true;
    CurrentPart = nullptr;
    Node* piece = dropped->DraggedPart()->GetNode();
    Sequence(this)
        .Append(ShakeScale(piece, Vec3(ShakeStrength), ShakeSeconds))
        .Append(TweenMove(piece, DraggedPieceStartPos, GetMovingDuration(piece->Position(), DraggedPieceStartPos)))
        .OnComplete([this, piece] {
            ChangeSkeletonPartsOrder(piece, -HeldRaise);
            BaseInput.IsLock = false;
        });

    ++_failedAttemptsCount;
    PlayIncorrectSound();
    if (_failedAttemptsCount == HighlightAtFailedDrop)
        HighlightPart();
    else if (_failedAttemptsCount == LineAtFailedDrop)
        LineHelp();
    else if (_failedAttemptsCount == FingerAtFailedDrop) {
        FingerHelp();
        _failedAttemptsCount = 0;
    }
}

void LadderPuzzleGame::ResetHelpers()
{
    PuzzleDragGame::ResetHelpers();
    _glowIsLock = false;
    if (LineHelper)
        LineHelper->Hide(true, LineHideSeconds);
    if (Finger* finger = HintFinger())
        finger->Hide();
}

void LadderPuzzleGame::RepeatTask(Action onEnd)
{
    LadderPart* helped = Helped();
    if (!helped)
        return;
    _playSoundScenario = Make<PlaySoundScenario>(PlaySoundScenarioData{
        .Clip = ClipOf(helped->TaskSpeech()),
        .Source = VoiceSourceIfAny(),
        .ParentComponent = this,
        .WaitForEnd = true,
    });
    _playSoundScenario->StartScenario(std::move(onEnd));
}

void LadderPuzzleGame::HighlightPart()
{
    Glow(&LadderPuzzleGame::ObjectHighlight);
}

void LadderPuzzleGame::OutlinePart()
{
    Glow(&LadderPuzzleGame::ObjectOutline);
}

void LadderPuzzleGame::Glow(void (*effect)(Node*, Action))
{
    LadderPart* helped = Helped();
    if (_glowIsLock || !helped)
        return;
    _glowIsLock = true;
    SpriteRenderer* silhouette = helped->PartHelper();
    silhouette->SetColor(Color::White.WithAlpha(HelperAlpha));
    effect(silhouette->GetNode(), [silhouette] { TweenFade(silhouette, 0, HelperFadeSeconds); });
    effect(helped->DraggedPart()->GetNode(), [this] { _glowIsLock = false; });
}

// Each calls back when its glow is over; a thing that has no such glow calls back at once, so that the hints go on.
void LadderPuzzleGame::ObjectHighlight(Node* object, Action onEnd)
{
    if (auto* shine = object->Attached<toolkit::ShiningItemAnimation>())
        return shine->StartAnimation(std::move(onEnd));
    onEnd();
}

void LadderPuzzleGame::ObjectOutline(Node* object, Action onEnd)
{
    if (auto* outline = object->Attached<toolkit::OutlineAnimation>())
        return outline->StartAnimation(std::move(onEnd));
    onEnd();
}

void LadderPuzzleGame::LineHelp()
{
    if (const LadderPart* helped = Helped(); helped && LineHelper)
        LineHelper->Show(helped->DraggedPart()->GetNode()->Position(), helped->Target()->Position(), LineSeconds);
}

void LadderPuzzleGame::FingerHelp()
{
    const LadderPart* helped = Helped();
    Finger* finger = HintFinger();
    if (!helped || !finger)
        return;
    const Vec2 place = helped->Target()->Position();
    finger->TapAnimation();
    finger->InitInPoint(helped->DraggedPart()->GetNode()->Position()).OnComplete([this, finger, place] {
        TweenMove(finger, place, FingerMoveSeconds).OnComplete([this, finger] {
            finger->UnTapAnimation();
            finger->Hide();
            if (LineHelper)
                LineHelper->Hide(false, FingerLineHideSeconds);
        });
    });
}

void LadderPuzzleGame::ChangeSkeletonPartsOrder(Node* part, int change)
{
    for (SkeletonPiece* piece : part->FindAllBelow<SkeletonPiece>())
        piece->SetSortingOrder(piece->SortingOrder() + change);
}

void LadderPuzzleGame::OnStartScenario()
{
    _isEnding = false;
    PuzzleDragGame::OnStartScenario();
}

void LadderPuzzleGame::GameOver()
{
    if (_playSoundScenario)
        _playSoundScenario->Kill();
    // A second end, such as the story's, does not wait.
    if (std::exchange(_isEnding, true))
        return PuzzleDragGame::GameOver();
    BaseInput.IsLock = true;
    if (ParticlePlayer* particles = Particles())
        particles->PlayWinParticles(CommonData->Camera->GetNode());
    After(EndSeconds, [this] { PuzzleDragGame::GameOver(); });
}

} // namespace content::plane
