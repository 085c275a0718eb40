/*
 * Fits a drag puzzle to the pieces of a ladder: it hands the parts to the base class, decides what
 * follows a good or a bad drop, and supplies the named hints. InstallPiece lands a piece and moves
 * the puzzle on, while OnFailedDrop brings other help as misses add up. Both glow hints go through
 * Glow, which admits one at a time. The repeated task speech is stopped when all pieces are in,
 * and again when the game is over.
 */
#include "content/transport/plane/ladder_puzzle_game.h"

#include "toolkit/effects/shine.h"

namespace content::plane {

REGISTER_TYPE(LadderPuzzleGame);

void LadderPuzzleGame::InitializeSteps()
{
    PuzzleParts.clear();
    // PuzzleParts points into this vector, so adding or removing parts later would leave dangling
    // pointers. Clearing the list first keeps a second call from listing them twice.
    for (LadderPart& part : _availablePuzzleSteps)
        PuzzleParts.push_back(&part);
}

void LadderPuzzleGame::OnInitializeHelpers()
{
    NameHint("HighlightPart", [this] { HighlightPart(); });
    NameHint("RepeatTask", [this] { RepeatTask({}); });
    NameHint("OutlinePart", [this] { OutlinePart(); });
    NameHint("LineHelp", [this] { LineHelp(); });
    NameHint("PlayIncorrectSound", [this] { PlayIncorrectSound(); });
}

void LadderPuzzleGame::InstallPiece(LadderPart* part)
{
    GlideHome(part).OnComplete([this, part] {
        PlayActionSound(ActionSound::RightAction, true);
        Settle(part);
        // Each step is praised; the last one's praise is the game's end.
        if (std::ranges::any_of(PuzzleParts, std::not_fn(&templates::IPuzzleDragablePart::IsPartInstalled)))
            PlayPraise();
        ToNextStep();
        _failedAttemptsCount = 0;
    });
}

void LadderPuzzleGame::OnFailedDrop()
{
    ++_failedAttemptsCount;
    PlayIncorrectSound();
    // Misses 5, 8 and 12 bring the highlight, the line and the finger. The count then starts again
    // at 0, so the 17th miss in a row highlights once more.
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
}

void LadderPuzzleGame::RepeatTask(Action onEnd)
{
    LadderPart* helped = HelpedPart();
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
    LadderPart* helped = HelpedPart();
    if (_glowIsLock || !helped)
        return;
    // Locked before the effects start, because a piece without the animation calls back at once;
    // locking afterwards would leave the lock on.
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

void LadderPuzzleGame::StopTask() const
{
    // Null until a task has been repeated for the first time.
    if (_playSoundScenario)
        _playSoundScenario->Kill();
}

void LadderPuzzleGame::OnAllInstalled()
{
    StopTask();
    End({.Seconds = EndSeconds});
}

void LadderPuzzleGame::GameOver()
{
    StopTask();
    PuzzleDragGame::GameOver();
}

} // namespace content::plane
