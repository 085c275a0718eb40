/*
 * Runs a game of turns in which one animal calls and the child taps the one that called.
 * InitializeSteps queues the animals and groups them by camera stop. InitializeStep then moves the
 * camera, lets the animal call and opens the input, and OnFingerDown passes a tap on to MisTap,
 * WrongReaction or RightReaction. A find leads through the spoken line to ToNextStep, which starts
 * the next turn or ends the game. Input stays locked from a find until the next turn opens.
 */
#include "content/farm/donkey/select_animal_by_sound.h"

#include "scenario/steps/sound_steps.h"

namespace content::donkey {
namespace {

constexpr float FirstTurnDelay = 1;
constexpr float SameStopDelay = 0.8f;
constexpr int FindsBetweenPraise = 3;

} // namespace

REGISTER_TYPE(SelectAnimalBySound);

void SelectAnimalBySound::CheckFields() const
{
    if (_selectionSteps.empty())
        throw std::invalid_argument("there is no animal to find");
    // The comparison is exact, so a stop at z = -9.99 is refused too.
    for (const AnimalSelectionStep& step : _selectionSteps) {
        // The camera goes to the stop itself, and would otherwise be put in front of the pictures or behind them.
        if (step.CameraTarget()->Position().z != -10)
            throw std::invalid_argument("a camera stop stands at z = -10");
    }
}

void SelectAnimalBySound::OnInitializeHelpers()
{
    // The hints grow stronger with the waiting: a pulse at 4, the finger at 7, the call and the
    // task at 14. The last one resets the invoker, so the ladder starts again from the pulse.
    TimeHelpInvoker.ActionRegistration(4, [this] { PulseHelp(); });
    TimeHelpInvoker.ActionRegistration(7, [this] { FingerHelp(); });
    TimeHelpInvoker.ActionRegistration(14, [this] {
        PlayAnimalTask();
        TimeHelpInvoker.Reset();
    });
    MisTapHelpInvoker.ActionRegistration(5, [this] { PulseHelp(); });
    MisTapHelpInvoker.ActionRegistration(7, [this] { PlayAnimalTask(); });
    MisTapHelpInvoker.ActionRegistration(9, [this] {
        FingerHelp();
        MisTapHelpInvoker.Reset();
    });
    BaseInput.OnFingerDown.Add(this, &SelectAnimalBySound::OnFingerDown);
}

void SelectAnimalBySound::InitializeSteps()
{
    // Both containers are emptied first, so a second call does not queue the animals twice. They
    // hold pointers into _selectionSteps, which must therefore not grow or shrink while the game
    // runs.
    GameSteps.clear();
    _selectionGroups.clear();
    for (const AnimalSelectionStep& step : _selectionSteps) {
        GameSteps.push_back(&step);
        // Animals that name the same camera node fall into one group, and those are the ones that
        // can be tapped at that stop.
        _selectionGroups[step.CameraTarget()].push_back(&step);
    }
}

void SelectAnimalBySound::OnStartScenario()
{
    AllowInput(false);
    for (const AnimalSelectionStep& step : _selectionSteps)
        step.Initialize();
    Delay(this, FirstTurnDelay, [this] { InitializeStep(); });
}

void SelectAnimalBySound::InitializeStep()
{
    _animalHelperLocked = false;
    AllowInput(false);
    // The callbacks below keep their own copy of the number. If another turn has begun by the time
    // one arrives, the numbers differ and the late callback neither changes the group nor opens
    // the input.
    const int turn = ++_turn;
    MoveCameraToTarget(CurrentStep()->CameraTarget(), [this, turn] {
        const auto open = [this, turn] {
            if (turn != _turn)
                return;
            _currentSelectionGroup = &_selectionGroups.at(_currentCameraTarget);
            for (const AnimalSelectionStep* step : *_currentSelectionGroup)
                step->Initialize();
            // The waiting time for hints counts from here, so the camera's way and the animal's
            // call do not use it up.
            TimeHelpInvoker.Reset();
            AllowInput(true);
        };
        // The exchange is true from the second turn on, when the call alone opens the input. In
        // the first turn the call is followed by the full task MOM_13, and then MOM_13_1 becomes
        // the task that later hints repeat.
        if (std::exchange(_isTutorialPlayed, true))
            return PlayAnimalSound(open);
        CurrentTaskSound = ClipOf(AudioNames::MOM_13);
        PlayAnimalSound([this, open] {
            PlayTaskSound(true, [this, open] {
                CurrentTaskSound = ClipOf(AudioNames::MOM_13_1);
                open();
            });
        });
    });
}

void SelectAnimalBySound::MoveCameraToTarget(Node* target, Action onComplete)
{
    Node* camera = CommonData->Camera->GetNode();
    const Vec3 to = target->Position();
    const float distance = glm::distance(camera->Position(), to);
    const auto arrive = [this, target, onComplete = std::move(onComplete)] {
        // Must be set before onComplete runs, because the turn looks up its group by this stop.
        _currentCameraTarget = target;
        onComplete();
    };
    // Two turns in a row at one stop give a distance of zero and so a move without length. A fixed
    // pause of 0.8 takes its place. Otherwise the time follows from the speed: 10 units at speed 5
    // take 2 seconds.
    if (distance * distance <= std::numeric_limits<float>::min()) {
        Delay(this, SameStopDelay, arrive);
        return;
    }
    TweenMove(camera, to, distance / _cameraSpeed).SetEase(Ease::Linear).OnComplete(arrive);
}

void SelectAnimalBySound::OnFingerDown(const FingerHit& hit)
{
    if (IsInputLocked || !_currentSelectionGroup)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    const auto touched = std::ranges::find_if(
        *_currentSelectionGroup, [point](const AnimalSelectionStep* step) { return step->IsAnimalTouched(point); });
    if (touched == _currentSelectionGroup->end())
        return MisTap();
    // The right animal is tested first and adds no mistake. With a limit of 3, the first and
    // second wrong animals raise the count to 1 and 2 and get the wrong reaction, and the third
    // reaches 3 and is treated as a find.
    if (*touched == CurrentStep() || ++_currentMistakesCount >= _maxMistakesCount)
        return RightReaction();
    WrongReaction();
}

void SelectAnimalBySound::RightReaction()
{
    AllowInput(false);
    ResetHelpers();
    // Takes the animal that was asked for, not the one touched, so after the last allowed mistake
    // the right one is still shown. It stays at the head of the queue until its line has been
    // said.
    const AnimalSelectionStep* found = CurrentStep();
    PlayActionSound(ActionSound::RightAction, true);
    PlayShortParticlesAtPoint(found->Position());
    found->Select();
    Say(found->SelectedAnimalSoundName(), [this] { ToNextStep(); });
}

void SelectAnimalBySound::WrongReaction()
{
    for (const AnimalSelectionStep* step : *_currentSelectionGroup)
        step->MistakeReaction();
    MisTap();
}

void SelectAnimalBySound::ResetHelpers()
{
    _currentMistakesCount = 0;
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

void SelectAnimalBySound::ToNextStep()
{
    if (!GameSteps.empty())
        GameSteps.pop_front();
    // The end is checked before the praise, so the last find gets the closing celebration alone.
    // With 7 animals, praise comes after the third and sixth finds, and the next turn waits for as
    // long as PlayPraise returns.
    if (GameSteps.empty())
        return CelebrateAndEnd(SecondsOfPraiseAtTheEnd);
    if (++_selectedAnimalsCount % FindsBetweenPraise == 0) {
        Delay(this, PlayPraise(), [this] { InitializeStep(); });
        return;
    }
    InitializeStep();
}

void SelectAnimalBySound::PulseHelp() const
{
    CurrentStep()->Pulse(HintPulseValue, HintPulseSeconds);
}

void SelectAnimalBySound::FingerHelp() const
{
    ShowFingerAtPoint(CurrentStep()->Position());
}

void SelectAnimalBySound::PlayAnimalSound(Action onComplete) const
{
    const AnimalSelectionStep* step = CurrentStep();
    step->PlaySound(ClipOf(step->AnimalSoundName()), std::move(onComplete));
}

void SelectAnimalBySound::PlayAnimalTask(Action onComplete)
{
    // While a call and its task are still running, a further request returns at once and its
    // onComplete is dropped. InitializeStep clears the lock for a new turn.
    if (std::exchange(_animalHelperLocked, true))
        return;
    PlayAnimalSound([this, onComplete = std::move(onComplete)] {
        const bool heard = PlayTaskSound(false, [this, onComplete] {
            _animalHelperLocked = false;
            if (onComplete)
                onComplete();
        });
        // A task that another sound kept from being heard would leave the hint dead for the rest of the turn.
        if (!heard)
            _animalHelperLocked = false;
    });
}

} // namespace content::donkey
