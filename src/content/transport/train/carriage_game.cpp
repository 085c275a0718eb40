/*
 * Builds a train from carriages that the child drags into place in a fixed order. OnInitialize
 * queues the carriages in GameSteps, and ToNextStep offers the current one as the sole draggable
 * part and has it asked for. InstallPiece slides it home, takes it off the queue and, after the
 * praise, calls ToNextStep again, or OnAllInstalled for the last one. ReturnPieceToStartPosition
 * undoes a failed drag. Both moves lock input and clear CurrentPart first, so nothing else can be
 * grabbed meanwhile.
 */
#include "content/transport/train/carriage_game.h"

namespace content::train {

REGISTER_TYPE(CarriageGame);

void CarriageStep::InstallPart()
{
    // With its collider off, an installed carriage can no longer be tapped or dragged. The
    // rotation is copied here because the slide in InstallPiece changes only the position.
    _draggedPart->SetEnabled(false);
    _isPartInstalled = true;
    Carriage()->SetRotation(_target->Rotation());
}

SortingGroup* CarriageStep::Sorting()
{
    // Looked up on first use and then kept. CheckFields has made sure that the group exists, so
    // callers use the result without a check.
    if (!_sortingGroup)
        _sortingGroup = Carriage()->Attached<SortingGroup>();
    return _sortingGroup;
}

// Strings several recorded lines into one clip, so that a request made of parts plays and repeats
// as a single task sound. Null entries are skipped; an empty list, or one of nulls only, gives
// null.
AudioClip* JoinClips(const std::vector<AudioClip*>& clips)
{
    const auto first = std::ranges::find_if(clips, [](const AudioClip* clip) { return clip != nullptr; });
    if (first == clips.end())
        return nullptr;
    std::vector<float> samples;
    std::string speaker;
    std::string words;
    for (AudioClip* clip : clips) {
        if (!clip)
            continue;
        // The first clip that names a speaker decides it for the whole line.
        if (speaker.empty())
            speaker = clip->Speaker();
        // Clips without words add no stray space: "red", "" and "wagon" give "red wagon".
        if (!clip->Words().empty())
            words += (words.empty() ? "" : " ") + clip->Words();
        // Samples are appended as they are, with no resampling, so a clip of another rate or
        // channel count would come out distorted.
        if (clip->Channels() != (*first)->Channels() || clip->SampleRate() != (*first)->SampleRate())
            throw std::invalid_argument(fmt::format("{} cannot be joined to {}: they differ in rate or channels",
                                                    clip->GetName(), (*first)->GetName()));
        const std::vector<float> more = clip->Samples();
        samples.insert(samples.end(), more.begin(), more.end());
    }
    AudioClip* joined =
        AudioClip::FromSamples("Combine", std::move(samples), (*first)->Channels(), (*first)->SampleRate());
    // Still a line that someone says, for whoever listens.
    joined->SetSpeech(std::move(speaker), std::move(words));
    return joined;
}

void CarriageGame::CheckFields() const
{
    PuzzleDragGame::CheckFields();
    for (const CarriageStep& step : _gameSteps) {
        if (step.TaskSpeech().empty())
            throw std::invalid_argument("a carriage needs the lines that name it");
        if (!step.Carriage()->Attached<SortingGroup>())
            throw std::invalid_argument(
                fmt::format("the carriage {} needs a SortingGroup", step.Carriage()->GetName()));
    }
}

void CarriageGame::OnInitialize()
{
    GameSteps.clear();
    _animalsReactions.clear();
    for (CarriageStep& step : _gameSteps) {
        // The queue holds addresses of the elements of _gameSteps, so that container must not grow
        // or be reordered while the game runs.
        GameSteps.push_back(&step);
        _animalsReactions[step.Carriage()] = step.Carriage()->FindAllBelow<scenario::Reaction>();
    }
    PuzzleParts.clear();
    BaseInput.OnClick.Add(this, &CarriageGame::OnTap);

    // Shared by both help timers: a reset of either takes the hint finger away, as happens when
    // InstallPiece resets them.
    const auto fingerAway = [this] {
        if (Finger* finger = HintFinger())
            finger->FadeImmediately();
    };
    TimeHelpInvoker.OnReset.Add(this, fingerAway);
    MisTapHelpInvoker.OnReset.Add(this, fingerAway);
}

void CarriageGame::OnInitializeHelpers()
{
    NameHint("PlayCurrentReactions", [this] { PlayCurrentReactions(); });
}

void CarriageGame::TaskHelp()
{
    if (CurrentStep())
        PlayTaskSound();
}

void CarriageGame::SetUpPuzzles(Action onSetUp)
{
    if (CarriageStep* first = CurrentStep())
        first->Sorting()->SetSortingOrder(FirstSortingOrder);
    onSetUp();
}

void CarriageGame::ToNextStep()
{
    // Only the carriage being asked for is listed. The list is refilled before the base step runs,
    // which happens even when no carriage is left.
    PuzzleParts.clear();
    if (CarriageStep* step = CurrentStep()) {
        PuzzleParts.push_back(step);
        CurrentTaskSound = Combine(step->TaskSpeech());
        PlayTaskSound(true, [this] {
            // The finger shows the way once, after the first request has been said; later requests
            // go without it.
            if (!std::exchange(_isTutorialPlayed, true))
                ShowFinger();
        });
        // The idle time counts from the moment the carriage is asked for, not through the praise before it.
        TimeHelpInvoker.Reset();
    }
    PuzzleDragRules::ToNextStep();
}

AudioClip* CarriageGame::Combine(const std::vector<AudioNames>& names) const
{
    std::vector<AudioClip*> clips;
    for (const AudioNames name : names)
        clips.push_back(ClipOf(name));
    return JoinClips(clips);
}

void CarriageGame::ShowFinger()
{
    const CarriageStep* step = CurrentStep();
    Finger* finger = HintFinger();
    if (!step || !finger)
        return;
    // The line and the finger share the same two points, so the finger runs along the line, which
    // is hidden when the stroke is done.
    const Vec3 start = step->Carriage()->Position() + Vec3(_fingerOffset, 0);
    const Vec3 end = step->Target()->Position();
    LineHelper->Show(start, end, HintLineSeconds);
    finger->ShowStroke({start, end}, FingerMoveSeconds, [this] { LineHelper->Hide(false, HintLineFadeSeconds); },
                       {.Delay = FingerPauseSeconds});
}

CarriageStep* CarriageGame::StepOf(const Collider* collider)
{
    // Searches all carriages and not just the queue, so the result may be one whose turn has not
    // come. Null means that the collider belongs to none of them.
    const auto found = std::ranges::find_if(
        _gameSteps, [collider](const CarriageStep& step) { return step.DraggedPart() == collider; });
    return found == _gameSteps.end() ? nullptr : &*found;
}

void CarriageGame::OnTap(const FingerHit& hit)
{
    if (!hit.Hit2D || CurrentPart || BaseInput.IsLock)
        return;
    const CarriageStep* tapped = StepOf(hit.Hit2D.Target);
    // Only a carriage out of turn answers a tap; the current one is meant to be dragged.
    if (!tapped || tapped == CurrentStep())
        return;
    PlayIncorrectSound();
    PlayReactions(tapped->Carriage(), "");
}

void CarriageGame::PlayReactions(const Node* carriage, std::string_view description) const
{
    const auto found = _animalsReactions.find(carriage);
    if (found == _animalsReactions.end())
        return;
    for (scenario::Reaction* reaction : found->second) {
        // The match is exact: an empty description picks the reactions that have none, and "Happy"
        // those for a carriage that has just been joined.
        if (reaction->Description == description)
            reaction->PlayReaction();
    }
}

void CarriageGame::PlayCurrentReactions() const
{
    if (const CarriageStep* step = CurrentStep())
        PlayReactions(step->Carriage(), "");
}

void CarriageGame::PunchCurrent() const
{
    const CarriageStep* step = CurrentStep();
    if (!step)
        return;
    // The children are punched one by one, which leaves the scale of the carriage node itself
    // alone.
    for (Node* child : step->Carriage()->Children())
        PunchScale(child, HintPunch, HintPunchSeconds, {.Vibrato = 4, .Elasticity = 1});
}

void CarriageGame::InstallPiece(CarriageStep* step)
{
    TimeHelpInvoker.Reset();
    MisTapHelpInvoker.Reset();
    BaseInput.IsLock = true;
    CurrentPart = nullptr;
    Node* carriage = step->Carriage();
    const Vec3 place = step->Target()->Position();
    TweenMove(carriage, place, GetMovingDuration(carriage->Position(), place))
        .OnUpdate([this, carriage] {
            // Called on every update so that the particles travel with the carriage; StopLong ends
            // them on arrival.
            Particles()->PlayLong(carriage->Position());
            PlayActionSound(ActionSound::RightAction, true);
        })
        .OnComplete([this, step, carriage] {
            SpareSource()->PlayClip(ClipOf(AudioNames::Connect));
            PlayReactions(carriage, "Happy");
            Particles()->StopLong();
            step->InstallPart();
            // The installed step is still in the queue here, so a size of 1 means that it was the
            // last.
            if (GameSteps.size() == 1) {
                step->Sorting()->SetSortingOrder(1);
                GameSteps.pop_front();
                return OnAllInstalled();
            }
            const float praise = PlayPraise();
            // Taken before the pop, so the orders count down: of four carriages the first gets 4,
            // then 3 and 2, and the last gets 1 above.
            step->Sorting()->SetSortingOrder(static_cast<int>(GameSteps.size()));
            GameSteps.pop_front();
            After(praise, [this] {
                // The next carriage is not asked for once the story has stopped the game.
                if (!HasEnded())
                    ToNextStep();
            });
        });
}

void CarriageGame::ReturnPieceToStartPosition(templates::IPuzzleDragablePart* part)
{
    // Locked until the carriage is back, so no new drag can start from a point halfway.
    BaseInput.IsLock = true;
    CurrentPart = nullptr;
    Node* carriage = part->DraggedPart()->GetNode();
    TweenMove(carriage, DraggedPieceStartPos, GetMovingDuration(carriage->Position(), DraggedPieceStartPos))
        .OnComplete([this] { BaseInput.IsLock = false; });
}

void CarriageGame::OnAllInstalled()
{
    // The last carriage's praise is the game's end; then the train puffs its steam, under the confetti.
    End({.Confetti = false, .LastPart = [this](float praise, Action over) {
             // The end waits for this part to call over: after a praise of 2 seconds, steam and
             // confetti start at 2 and over runs EndSeconds later. Confetti is off in the options
             // because it is launched here.
             After(praise, [this, over = std::move(over)] {
                 _steam->Play();
                 EndingConfetti();
                 After(EndSeconds, over);
             });
         }});
}

} // namespace content::train
