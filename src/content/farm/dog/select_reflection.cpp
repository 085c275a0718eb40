/*
 * Walks a group of characters to the lake, then asks for their reflections one by one. The intro
 * pans the camera, waits for the arrivals and fixes a touch rectangle per character; from then on
 * a tap is matched against those rectangles and the current step. Taps on the water splash as
 * well, drawing on a pool of reusable skeletons. When the steps run out, the characters dance and
 * the water alone responds until the closing line is over.
 */
#include "content/farm/dog/select_reflection.h"

#include "engine/skeleton/rig.h"
#include "scenario/steps/awaited_step.h"

namespace content::dog {
namespace {

constexpr float PanToLakeSeconds = 6;
constexpr float ReflectionPunch = 0.4f;
constexpr float ConfettiSeconds = 2;

} // namespace

REGISTER_TYPE(SelectReflection);

void SelectReflectionTask::PrepareToSelection()
{
    // Taken from where the character stands at the moment of the call, so it must come after the
    // walk. A character at (2, 1) with an offset of (0, -3) gets a rectangle around (2, -2).
    ValidSelectionRect = Rect::Around(Vec2(ReflectingObject->GetNode()->Position()) + ValidArrayOffset, ValidArraySize);
}

void SelectReflection::CheckFields() const
{
    if (_selectReflectionTasks.empty())
        throw std::invalid_argument("there is no reflection to ask for");
}

void SelectReflection::OnInitialize()
{
    InitializeSteps();
    InitializePool();
}

void SelectReflection::InitializeSteps()
{
    // Steps are addresses of elements in the task list, so that list must not grow or be reordered
    // afterwards.
    for (SelectReflectionTask& task : _selectReflectionTasks)
        GameSteps.push_back(&task);
}

void SelectReflection::OnInitializeHelpers()
{
    RegisterHints({.Pulse = 5, .Finger = 9, .TaskSound = 7, .Restart = 10}, UsualHints<int>);
}

void SelectReflection::OnStartScenario()
{
    // Has to precede the intro: enabling aligns each twin and switches its collider on.
    for (const SelectReflectionTask& task : _selectReflectionTasks)
        task.ReflectingObject->SetEnabled(true);
    AllowInput(false);
    TapGame::OnStartScenario();
    StartRoutine(Intro());
}

Routine SelectReflection::Intro()
{
    co_await Seconds(1);
    // Not awaited: the pan runs alongside the walks and the speech.
    TweenMove(CommonData->Camera, Vec2(_cameraSelectionPoint->Position()), PanToLakeSeconds).SetEase(Ease::InOutSine);
    // Sized in full before a callback is taken, so no element moves while walks are under way.
    std::vector<Completion> arrivals(_selectReflectionTasks.size());
    for (size_t i = 0; i < arrivals.size(); ++i) {
        const SelectReflectionTask& task = _selectReflectionTasks[i];
        task.ReflectingObject->Walk(task.ReflectingObjectPoint->Position())->StartScenario(arrivals[i].Callback());
    }
    co_await Saying(AudioNames::MOM_30);
    // Waiting in turn lasts as long as the slowest walk: for 4, 6 and 5 seconds, the loop is
    // through 6 seconds after the start, or at once if the line took longer.
    for (const Completion& arrival : arrivals)
        co_await arrival.Wait();
    co_await Saying(AudioNames::MOM_31);
    co_await Saying(AudioNames::MOM_32);

    for (SelectReflectionTask& task : _selectReflectionTasks)
        task.PrepareToSelection();
    InitializeStep();
}

void SelectReflection::InitializeStep()
{
    CurrentTaskSound = ClipOf(CurrentStep()->ReflectionTaskName);
    PlayTaskSound(true, [this] {
        if (!std::exchange(_isTutorialPlayed, true))
            FingerHelp();
        AllowInput(true);
    });
}

void SelectReflection::OnTap(const FingerHit& hit)
{
    // A splash does not use up the tap, which goes on to the selection below.
    if (hit.Hit2D.GetNode() == _water)
        WaterSplash(hit.Point());
    if (!_onlyTapOnWater)
        Select(hit);
}

void SelectReflection::Select(const FingerHit& hit)
{
    // Where rectangles overlap, the earlier task in the list wins.
    const auto tapped = std::ranges::find_if(_selectReflectionTasks, [&hit](const SelectReflectionTask& task) {
        return task.ValidSelectionRect.Contains(hit.Point());
    });
    if (tapped == _selectReflectionTasks.end()) {
        // Touching a character itself makes it react, yet still counts as a wrong move.
        if (ReflectingObject* character = hit.Get<ReflectingObject>())
            character->Tap();
        MisTap();
    } else if (&*tapped == CurrentStep()) {
        // Compares addresses, which works because the steps point into this same list.
        BeginAnswer();
        RewardTap(hit, RightSound::PlayOn);
        Delay(this, PlayPraise(), [this] { ToNextStep(); });
    } else {
        MisTap();
        for (const SelectReflectionTask& task : _selectReflectionTasks)
            task.ReflectingObject->WrongReaction();
    }
}

void SelectReflection::ToNextStep()
{
    AdvanceSteps([this] { StartRoutine(Finale()); });
}

Routine SelectReflection::Finale()
{
    // Set before input opens again, or taps during the closing line would be judged as answers.
    _onlyTapOnWater = true;
    for (const SelectReflectionTask& task : _selectReflectionTasks)
        task.ReflectingObject->Dance();
    AllowInput(true);
    co_await Saying(AudioNames::MOM_36);

    PlayWinParticles();
    AllowInput(false);
    co_await Seconds(ConfettiSeconds);
    GameOver();
}

void SelectReflection::PulseHelp()
{
    // There may be no current step, in which case no hint is given.
    if (const SelectReflectionTask* task = CurrentStep())
        Punch(task->ReflectingObject->Reflection(), ReflectionPunch);
}

void SelectReflection::FingerHelp()
{
    if (const SelectReflectionTask* task = CurrentStep())
        ShowFingerAtPoint(task->ValidSelectionRect.Center());
}

void SelectReflection::TaskHelp()
{
    // A task that is done must not cut into the closing line.
    if (CurrentStep())
        PlayTaskSound();
}

void SelectReflection::WaterSplash(Vec2 point)
{
    SpareSource()->PlayClip(ClipOf(AudioNames::WATER_SPLASH));
    SkeletonRenderer* splash = GetFreeObject();
    splash->GetNode()->SetPosition(point);
    splash->GetNode()->SetActive(true);
    // A reused splash may still hold its last animation, so its tracks are emptied before playing.
    splash->ClearTracks();
    // Plays the first animation in the rig, which must therefore have at least one. Completion
    // puts the splash back in the pool.
    splash->Play(splash->GetRig()->Animations().front().Name, {.Mix = 0}).Completed.Add(this, [this, splash] {
        ReturnObject(splash);
    });
}

void SelectReflection::InitializePool()
{
    // A starting stock, not a limit: GetFreeObject makes more when all are in use.
    for (int i = 0; i < _defaultPoolCapacity; ++i)
        AddObject(CreateItem());
}

SkeletonRenderer* SelectReflection::CreateItem() const
{
    return Clone(_waterSplashResource, _waterSplashContainer);
}

void SelectReflection::AddObject(SkeletonRenderer* splash)
{
    AllObjects.push_back(splash);
    // New splashes enter through the same path as used ones, so they start hidden and free.
    ReturnObject(splash);
}

void SelectReflection::RemoveObject(SkeletonRenderer* splash)
{
    // Drops the splash from both lists, but does not destroy its node.
    std::erase(AllObjects, splash);
    std::erase(NotInUseObjects, splash);
}

SkeletonRenderer* SelectReflection::GetFreeObject()
{
    if (NotInUseObjects.empty())
        AddObject(CreateItem());
    // Taken from the front and returned to the back, so the splash idle longest is used first.
    SkeletonRenderer* splash = NotInUseObjects.front();
    NotInUseObjects.erase(NotInUseObjects.begin());
    return splash;
}

void SelectReflection::ReturnObject(SkeletonRenderer* splash)
{
    // One return per taking: a second would list the splash twice and hand it to two taps.
    NotInUseObjects.push_back(splash);
    splash->GetNode()->SetLocalPosition(Vec3(0));
    splash->GetNode()->SetActive(false);
}

} // namespace content::dog
