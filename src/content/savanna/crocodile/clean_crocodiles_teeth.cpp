/*
 * Runs a game in which the child drags a brush over a crocodile's teeth until they are clean. The
 * scenario turns finger events into brush moves and hands the position of the brush's head to the
 * crocodile, which asks its teeth whether that counts as a stroke and reports a finished tooth
 * back through OnToothCleaned. When no dirty tooth is left, the brush leaves, the crocodile shakes
 * off the paste, and the game is won. BaseInput.IsLock is shared by these stages: it shuts out the
 * child during the opening, while the brush moves by itself, and from the finish on.
 */
#include "content/savanna/crocodile/clean_crocodiles_teeth.h"

#include "content/cast/crocodile.h"
#include "engine/tween/tweens.h"
#include "minigame/finger.h"
#include "scenario/steps/awaited_step.h"

namespace content::crocodile {

REGISTER_TYPE(CleanedTeethCrocodile);
REGISTER_TYPE(Toothbrush);
REGISTER_TYPE(CleanCrocodilesTeeth);

using Head = AnimationCrocodile_Head;

namespace {

constexpr float ToothpasteGrowSeconds = 0.5f;
constexpr float ShakeSeconds = 0.4f;
constexpr float ShakeStrength = 0.4f;
constexpr float ReturnSpeed = 20;

} // namespace

// Hides the paste and the dirt and counts nothing; the method of the same name in
// CleanedTeethCrocodile is the one that counts strokes. ShakeOffToothpaste calls it behind the
// closed mouth, so the change is not seen.
void CleanableTooth::CleanTooth() const
{
    _toothpaste->SetActive(false);
    _garbage->SetActive(false);
}

// Counts how often the point crosses a circle around the tooth. The target is a squared distance,
// so 4 means a circle of radius 2; a point exactly on it crosses neither way. A tooth waiting for
// In that needs three crossings is clean after in, out, in. Returns true for each crossing
// counted, not just the last.
bool CleanableTooth::CheckDistance(Vec2 point, float target)
{
    if (_isCleaned)
        return false;
    const Vec2 offset = point - Position();
    const float squared = glm::dot(offset, offset);
    const bool crossed = _checkDistanceType == CheckDistanceType::In ? squared < target : squared > target;
    if (!crossed)
        return false;
    // Now the opposite crossing is awaited, so a head resting inside the circle is counted once
    // and not at each call.
    _checkDistanceType = _checkDistanceType == CheckDistanceType::In ? CheckDistanceType::Out : CheckDistanceType::In;
    if (++_cleanedAttemptsCount >= _attemptsToClean) {
        _isCleaned = true;
        TweenScale(_toothpaste, Vec3(_cleanedToothpasteScale), ToothpasteGrowSeconds);
    }
    return true;
}

// Also true for a crocodile without any teeth to clean, which sends OnStartScenario straight to
// the finish.
bool CleanedTeethCrocodile::AreAllTeethCleaned() const
{
    return std::ranges::all_of(_teethToClean, &CleanableTooth::IsCleaned);
}

void CleanedTeethCrocodile::Initialize()
{
    for (CleanableTooth& tooth : _teethToClean)
        tooth.Initialize();
}

// Takes the first dirty tooth in list order within reach, not the nearest, and null when there is
// none. The reach is the same squared distance that Crossed uses.
CleanableTooth* CleanedTeethCrocodile::GetToothByPos(Vec2 point)
{
    for (CleanableTooth& tooth : _teethToClean) {
        const Vec2 offset = point - tooth.Position();
        if (!tooth.IsCleaned() && glm::dot(offset, offset) < _minCleaningDelta)
            return &tooth;
    }
    return nullptr;
}

// The pointers lead into _teethToClean itself, so that list must not grow or shrink while one is
// held; the scenario keeps one for its whole tutorial.
std::vector<CleanableTooth*> CleanedTeethCrocodile::GetUncleanedTeeth()
{
    std::vector<CleanableTooth*> dirty;
    for (CleanableTooth& tooth : _teethToClean)
        if (!tooth.IsCleaned())
            dirty.push_back(&tooth);
    return dirty;
}

// Gives the same tooth until that one is clean, so the tutorial and the finger hint agree on where
// to brush.
CleanableTooth* CleanedTeethCrocodile::GetHelpedTooth()
{
    const std::vector<CleanableTooth*> dirty = GetUncleanedTeeth();
    return dirty.empty() ? nullptr : dirty.front();
}

void CleanedTeethCrocodile::PrepareToCleaning()
{
    for (CleanableTooth& tooth : _teethToClean)
        tooth.PrepareToCleaning();
}

bool CleanedTeethCrocodile::Crossed(CleanableTooth& tooth, Vec2 headPosition)
{
    if (!tooth.CheckDistance(headPosition, _minCleaningDelta))
        return false;
    // A clean tooth never gets past CheckDistance again, so this is reached once for each tooth,
    // on the stroke that finishes it. The callback can be empty, as Win clears it.
    if (tooth.IsCleaned()) {
        OnCleanedToothReaction();
        if (OnToothCleaned)
            OnToothCleaned(tooth.Position());
    }
    return true;
}

bool CleanedTeethCrocodile::CleanTooth(CleanableTooth& tooth, Vec2 headPosition)
{
    return !tooth.IsCleaned() && Crossed(tooth, headPosition);
}

bool CleanedTeethCrocodile::CleanTeeth(Vec2 headPosition)
{
    bool crossed = false;
    // The call stands before the "or" on purpose: the other way round, teeth after the first
    // crossed one would be skipped and miss their stroke.
    for (CleanableTooth& tooth : _teethToClean)
        crossed = CleanTooth(tooth, headPosition) || crossed;
    return crossed;
}

bool CleanedTeethCrocodile::IsCrocodileTouched(const Node* collider) const
{
    return collider != nullptr && std::ranges::find(_touchableColliders, collider) != _touchableColliders.end();
}

void CleanedTeethCrocodile::OnCleanedToothReaction() const
{
    _animator->Play(Head::Sit_Open_mouth_hand);
    _animator->Queue(Head::Sit_Open_mouth, {.Loop = true});
}

void CleanedTeethCrocodile::TapReaction() const
{
    // Further taps during the reaction are dropped, so it plays to its end and does not start over
    // each time.
    if (_animator->CurrentAnimation() == NameOf(Head::Tap))
        return;
    _animator->Play(Head::Tap);
    _animator->Queue(Head::Sit_Open_mouth, {.Loop = true});
}

// Three animations in a row: the mouth closes at double speed, opens at normal speed, and stays
// open in a loop. The teeth change when the closing ends, while they are hidden, and the time
// scale goes back to 1 there, or the opening would be rushed too. onDone runs once the mouth is
// open again.
void CleanedTeethCrocodile::ShakeOffToothpaste(Action onDone)
{
    _animator->SetTimeScale(2);
    _animator->Play(Head::Close_mouth).Completed.Add(this, [this](Playback&) {
        for (const CleanableTooth& tooth : _teethToClean)
            tooth.CleanTooth();
        _usedToothpaste->Play();
        _animator->SetTimeScale(1);
    });
    _animator->Queue(Head::Open_mouth).Completed.Add(this, [onDone = std::move(onDone)](Playback&) {
        if (onDone)
            onDone();
    });
    _animator->Queue(Head::Sit_Open_mouth, {.Loop = true});
}

void CleanedTeethCrocodile::PulseTeeth()
{
    for (CleanableTooth* tooth : GetUncleanedTeeth())
        tooth->Pulse();
}

void Toothbrush::OnFirstFrame()
{
    GetNode()->SetPosition(_hiddenPoint->Position());
    // How far the brush's own position lies from its head. With the brush at (10, 2) and the head
    // at (7, 4) it is (3, -2); MoveTo then sends the brush to (4, -1) for a tooth at (1, 1), and
    // the head lands on the tooth.
    _headOffset = Vec2(GetNode()->Position()) - HeadPosition();
}

// Moves at an even speed, so the time follows from the distance: 10 units at a speed of 5 take 2
// seconds. That speed must be above 0. Earlier tweens are killed first, so that two moves do not
// pull the brush to different places.
void Toothbrush::MoveTo(Vec2 target, bool useHeadOffset, Action onDone)
{
    if (useHeadOffset)
        target += _headOffset;
    Node* brush = GetNode();
    KillTweens(brush);
    const float seconds = glm::distance(Vec2(brush->Position()), target) / _movingSpeed;
    TweenMove(brush, target, seconds).OnComplete([onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    });
}

void Toothbrush::Show(Action onDone)
{
    MoveTo(Vec2(_shownPoint->Position()), false, [this, onDone = std::move(onDone)] {
        // Saved on arrival and not before, as this is the place the brush is later returned to.
        _draggableComponent->SaveDefaultData();
        if (onDone)
            onDone();
    });
}

void Toothbrush::Hide(Action onDone)
{
    _draggableComponent->SetInteractive(false);
    MoveTo(Vec2(_hiddenPoint->Position()), false, std::move(onDone));
}

// A brush still at its start just shakes, and onDone runs at once without waiting for that.
// Otherwise the return is handed to the shake as its callback, and onDone goes along to the
// return.
void Toothbrush::ReturnToStartPosition(Action onDone)
{
    if (!_draggableComponent->HasLeftStartPosition()) {
        _draggableComponent->ShakeScale(ShakeSeconds, ShakeStrength);
        if (onDone)
            onDone();
        return;
    }
    _draggableComponent->ShakeScale(
        ShakeSeconds, ShakeStrength,
        [this, onDone = std::move(onDone)] { _draggableComponent->ReturnToStartPosition(onDone, ReturnSpeed); },
        {.BlockInteractive = true, .ForcePlay = true});
}

void Toothbrush::PlayToothpasteParticle()
{
    // Each stroke starts the countdown afresh. With a duration of 1 second and strokes at 0 and
    // 0.6, the particles stop at 1.6; the first timer would have stopped them at 1.
    _toothpasteParticleTimer.Kill();
    if (!_toothpasteParticle->IsPlaying())
        _toothpasteParticle->Play();
    _toothpasteParticleTimer = Delay(this, _toothpasteParticleDuration, [this] { _toothpasteParticle->Stop(); });
}

void CleanCrocodilesTeeth::OnStartScenario()
{
    _crocodile->Initialize();
    BaseInput.IsLock = true;
    _crocodile->OnToothCleaned = [this](Vec2 position) { OnToothCleaned(position); };
    ListenTo(&CleanCrocodilesTeeth::OnFingerDown, &CleanCrocodilesTeeth::OnDrag, &CleanCrocodilesTeeth::OnFingerUp);
    // The brush comes in as the mother speaks, and the first tooth is shown as she gives the task; the child may
    // begin when both are done.
    Say(AudioNames::CD_MOM_16, [this] {
        _toothbrush->Show({});
        Say(AudioNames::CD_MOM_16_2, [this] {
            // Waits for two calls, one from the voice and one from the tutorial, and the child's
            // input stays locked until both have come. So StartTutorial must call its callback
            // even when it has no tooth to show.
            const Action ready = AfterAll(2, [this] {
                CurrentTaskSound = ClipOf(AudioNames::CD_MOM_16_1);
                // A crocodile whose teeth are all clean has nothing left to brush.
                if (_crocodile->AreAllTeethCleaned())
                    return FinishCleaning();
                BaseInput.IsLock = false;
                TimeHelpInvoker.Reset();
            });
            Say(AudioNames::CD_MOM_16_1, ready);
            // Show is called a second time to learn when the brush is in place: it goes on from
            // wherever the first call has brought it.
            _toothbrush->Show([this, ready] { StartTutorial(ready); });
        });
    });
}

void CleanCrocodilesTeeth::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

void CleanCrocodilesTeeth::StartTutorial(Action onShown)
{
    _tutorialTooth = _crocodile->GetHelpedTooth();
    // With nothing to teach, the child goes straight on.
    if (_tutorialTooth == nullptr) {
        onShown();
        return;
    }
    // Set after _tutorialTooth is known not to be null, because OnDrag and PulseHelp use that
    // pointer unchecked whenever this flag is on.
    _isTutorialPlaying = true;
    _tutorialEffect->FadeIn(_tutorialTooth->Position(), TutorialFadeSeconds, std::move(onShown));
}

void CleanCrocodilesTeeth::StopTutorial()
{
    _isTutorialPlaying = false;
    _tutorialEffect->FadeOut(TutorialFadeSeconds);
}

void CleanCrocodilesTeeth::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock || HasEnded())
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    const Node* touched = hit.Hit2D.GetNode();
    const bool onBrush = touched != nullptr && touched == _toothbrush->GetNode();
    // A touch beside the brush does not start brushing. During the tutorial it is a wrong move; on
    // a dirty tooth it sends the brush there, with input locked for the flight; elsewhere on the
    // crocodile it sends the brush home. The tooth is tried before the body, or the body's
    // collider could claim the tap.
    if (!onBrush) {
        if (_isTutorialPlaying)
            return MisTap();
        if (CleanableTooth* tooth = _crocodile->GetToothByPos(point)) {
            BaseInput.IsLock = true;
            _toothbrush->MoveTo(tooth->Position(), true, [this] { BaseInput.IsLock = false; });
        } else if (_crocodile->IsCrocodileTouched(touched)) {
            _crocodile->TapReaction();
            StopCleaningByToothbrush();
            MisTap();
        }
        return;
    }
    _previousDragPosition = point;
    _isCleaning = true;
    _hasCleanedInTouch = false;
}

void CleanCrocodilesTeeth::OnDrag(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_isCleaning || HasEnded())
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    Node* brush = _toothbrush->GetNode();
    // The brush moves by as much as the finger did, not to the finger, so it does not jump when
    // gripped at its edge: a finger going from (2, 1) to (3, 1.5) shifts it by (1, 0.5).
    brush->SetPosition(Vec2(brush->Position()) + point - _previousDragPosition);
    _previousDragPosition = point;
    const Vec2 head = _toothbrush->HeadPosition();
    // While the tutorial runs, strokes count for the shown tooth alone. The stroke that finishes a
    // tooth calls OnToothCleaned from in here, so the tutorial, or the whole game, may be over by
    // the next line.
    const bool crossed =
        _isTutorialPlaying ? _crocodile->CleanTooth(*_tutorialTooth, head) : _crocodile->CleanTeeth(head);
    if (crossed)
        _toothbrush->PlayToothpasteParticle();
}

void CleanCrocodilesTeeth::OnFingerUp(const FingerHit&)
{
    // A touch that never gripped the brush ends here, and so does the one that cleaned the last
    // tooth, since FinishCleaning has locked the input by then.
    if (BaseInput.IsLock || !_isCleaning || HasEnded())
        return;
    StopCleaningByToothbrush();
    // Letting go of the brush before a tooth is clean is a wrong move; letting go once one is, is not.
    if (!_hasCleanedInTouch)
        MisTap();
}

// Input stays locked until the brush is home. If the game has ended in the meantime, the lock is
// left on.
void CleanCrocodilesTeeth::StopCleaningByToothbrush()
{
    _isCleaning = false;
    BaseInput.IsLock = true;
    _crocodile->PrepareToCleaning();
    _toothbrush->ReturnToStartPosition([this] {
        if (!HasEnded())
            BaseInput.IsLock = false;
    });
}

void CleanCrocodilesTeeth::OnToothCleaned(Vec2 position)
{
    if (_isTutorialPlaying)
        StopTutorial();
    // Tells OnFingerUp that this grip of the brush has succeeded, so letting go is no wrong move.
    _hasCleanedInTouch = true;
    ResetHelpers();
    PlayActionSound(ActionSound::RightAction);
    PlayShortParticlesAtPoint(position);
    if (!_crocodile->AreAllTeethCleaned())
        return;
    FinishCleaning();
}

void CleanCrocodilesTeeth::FinishCleaning()
{
    if (HasEnded())
        return;
    // The game is over for the child here; the brush and the crocodile play its last part before the praise.
    EndPlayRunningOn();
    _isCleaning = false;
    BaseInput.IsLock = true;
    // Each part starts the next: the brush leaves, the paste is shaken off, then the game is won.
    // If a callback were not passed on, the game would stop before its praise.
    _toothbrush->Hide([this] { _crocodile->ShakeOffToothpaste([this] { Win(); }); });
}

void CleanCrocodilesTeeth::PulseHelp()
{
    if (_isTutorialPlaying)
        CleanedTeethCrocodile::PulseTooth(*_tutorialTooth);
    else
        _crocodile->PulseTeeth();
}

void CleanCrocodilesTeeth::FingerHelp()
{
    Finger* finger = HintFinger();
    CleanableTooth* tooth = _crocodile->GetHelpedTooth();
    if (finger == nullptr || tooth == nullptr)
        return;
    KillTweens(finger->GetNode());
    // From the brush to the tooth, then two strokes through it, a unit to either side.
    const Vec2 brush(_toothbrush->GetNode()->Position());
    const Vec2 target = tooth->Position();
    // The direction from brush to tooth, of length 1. A brush exactly on the tooth has none, and
    // normalizing a zero vector would divide by zero, so the strokes then go sideways.
    const Vec2 along = glm::distance(brush, target) > 0 ? glm::normalize(target - brush) : Vec2(1, 0);
    const std::vector<Vec2> route{brush, target - along, target + along, target - along, target + along};
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i)
        length += glm::distance(route[i - 1], route[i]);
    // The time is the route's length over the finger's speed. With the brush at (0, 0) and a tooth
    // at (3, 4), the way in is 4 and the three strokes are 2 each, 10 in all, so a speed of 5
    // gives 2 seconds.
    finger->ShowStroke(route, length / _fingerSpeed);
}

void CleanCrocodilesTeeth::Win()
{
    StopListening();
    // The callback holds a pointer to this scenario, so it is dropped once no more teeth are to be
    // reported.
    _crocodile->OnToothCleaned = nullptr;
    End({.Seconds = EndAfterPraiseSeconds});
}

} // namespace content::crocodile
