/*
 * Runs a sorting game in which hailstones are dragged into jars, step after step. GameSteps queues
 * pointers to the configured steps; a step opens by voicing its tasks with touches locked, and the
 * end of the last line unlocks them. Finger down, drag and up share _draggedObject, and the drop
 * is judged against the step's tasks. A right drop takes the hailstone off its task's list, and
 * when all lists of the step are empty the queue moves on.
 */
#include "content/weather/hail/hail_sorting.h"

#include "engine/tween/tweens.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/steps/sound_steps.h"

namespace content::hail {

using namespace scenario;

// Whatever still runs on the target is finished first, so the wobble starts from the rest pose and
// a right drop can cut a shake short. The flag is set after that, so no callback of the finished
// tween can clear it.
void JarForSorting::RightSortingReaction()
{
    CompleteTweens(_tweenTarget);
    _isMoving = true;
    PunchRotation(_tweenTarget, {0, 0, -7}, 1, {.Vibrato = 5, .Elasticity = 1}).OnComplete([this] {
        _isMoving = false;
    });
}

void JarForSorting::WrongSortingReaction()
{
    // The exchange tests and sets the flag in one go: a wrong drop during a shake or a wobble gets
    // no second shake.
    if (std::exchange(_isMoving, true))
        return;
    ShakeScale(_tweenTarget, Vec3(0.4f), 0.4f, {.Vibrato = 10, .Randomness = 90, .FadeOut = true}).OnComplete([this] {
        _isMoving = false;
    });
}

void JarForSorting::Pulse(float value, float duration, int vibrato)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    // The punch is proportional to the jar's own scale: at scale 0.5 a value of 0.4 adds 0.2. The
    // lock keeps a second pulse from measuring a scale that is already in motion.
    PunchScale(GetNode(), GetNode()->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1})
        .OnComplete([this] { _isScaleLocked = false; });
}

void HailSortingTask::Initialize() const
{
    for (toolkit::DraggableObject* hailstone : _objectsToSort)
        hailstone->SaveDefaultData();
}

void HailSortingTask::Pulse(float value, float duration) const
{
    constexpr int vibrato = 4;
    _sortingTarget->Pulse(value, duration, vibrato);
    for (toolkit::DraggableObject* hailstone : _objectsToSort)
        hailstone->PunchScale(value, duration, {}, vibrato);
}

bool HailSortingTask::IsObjectInTask(const toolkit::DraggableObject* hailstone) const
{
    return std::ranges::count(_objectsToSort, hailstone) > 0;
}

// Erasing is what marks progress, as a task is complete when its list is empty. The configured
// list itself shrinks, so InitializeSteps would not bring sorted hailstones back.
void HailSortingTask::RemoveObjectFromTask(const toolkit::DraggableObject* hailstone)
{
    std::erase(_objectsToSort, hailstone);
}

void HailSorting::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&HailSorting::OnFingerDown, &HailSorting::OnDrag, &HailSorting::OnFingerUp);
    InitializeStep();
}

void HailSorting::InitializeSteps()
{
    // The queue holds addresses of elements in _sortingSteps, so that vector must not grow or be
    // reassigned while the game runs.
    GameSteps.clear();
    for (HailSortingStep& step : _sortingSteps) {
        GameSteps.push_back(&step);
        for (const HailSortingTask& task : step.StepTasks)
            task.Initialize();
    }
}

void HailSorting::InitializeStep()
{
    PlayTask([this] { BaseInput.IsLock = false; });
}

// Voices one line for each task of the current step, one after another, whether its jar is already
// full or not. A call made while lines are playing is ignored, and its onSaid is never called.
void HailSorting::PlayTask(Action onSaid)
{
    if (_isTaskHelperLocked)
        return;
    _isTaskHelperLocked = true;
    SequenceScenarioData lines;
    for (const HailSortingTask& task : CurrentStep()->StepTasks)
        lines.Append(Make<PlaySoundScenario>(PlaySoundScenarioData{
            .Clip = task.TaskAudioClip(), .Source = VoiceSource(), .ParentComponent = this, .WaitForEnd = true}));
    _taskSequence = Make<SequenceScenario>(std::move(lines));
    _taskSequence->StartScenario([this, onSaid] {
        // Cleared before onSaid, so that the callback may itself ask for the lines again.
        _isTaskHelperLocked = false;
        if (onSaid)
            onSaid();
    });
}

void HailSorting::ResetHelpers()
{
    // A right move cuts the task short; whoever waited for its end is not called.
    if (IGameScenario* lines = std::exchange(_taskSequence, nullptr))
        lines->TerminateScenario();
    // A terminated sequence does not reach the callback that clears this flag, and with the flag
    // left set the next PlayTask would return at once and never unlock the touches.
    _isTaskHelperLocked = false;
    HintedGame::ResetHelpers();
}

JarForSorting* HailSorting::JarAt(Vec2 point) const
{
    // Searches the full list of jars, not only those of the current step, so a drop on a jar that
    // is not asked for is answered as wrong.
    return TouchedAmong(point, _availableSortingTargets);
}

void HailSorting::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    if (!hit.Hit2D) {
        if (JarForSorting* jar = JarAt(point))
            jar->WrongSortingReaction();
        return MisTap();
    }
    auto* hailstone = hit.Hit2D.Attached<toolkit::DraggableObject>();
    if (!hailstone)
        return MisTap();
    _draggedObject = hailstone;
    // Raised by 20 for the drag and lowered by 20 in OnFingerUp; the two must stay paired or the
    // order creeps.
    hailstone->ChangeOrder(20);
    _previousDragPosition = point;
}

void HailSorting::OnDrag(const FingerHit& hit)
{
    if (BaseInput.IsLock || !_draggedObject)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    Node* node = _draggedObject->GetNode();
    // Moves by the finger's step instead of jumping to the finger, which keeps the grip. A
    // hailstone at x 2 gripped at 2.3 goes to 3 when the finger reaches 3.3.
    node->SetPosition(Vec2(node->Position()) + point - _previousDragPosition);
    _previousDragPosition = point;
}

void HailSorting::OnFingerUp(const FingerHit&)
{
    if (BaseInput.IsLock || !_draggedObject)
        return;
    TimeHelpInvoker.Reset();
    toolkit::DraggableObject* hailstone = std::exchange(_draggedObject, nullptr);
    hailstone->ChangeOrder(-20);
    // Where the hailstone is, not the finger.
    if (JarForSorting* jar = JarAt(hailstone->GetNode()->Position()))
        return CheckSortResult(hailstone, jar);
    // A hailstone that was moved shakes and then travels back, closed to touches meanwhile; one
    // that was merely tapped shakes where it lies.
    if (hailstone->HasLeftStartPosition()) {
        hailstone->ShakeScale(ShakeSeconds, ShakeStrength,
                              [hailstone] { hailstone->ReturnToStartPosition({}, ReturnSpeed); },
                              {.BlockInteractive = true, .ForcePlay = true});
    } else {
        hailstone->ShakeScale(ShakeSeconds, ShakeStrength);
    }
    MisTap();
}

void HailSorting::CheckSortResult(toolkit::DraggableObject* hailstone, JarForSorting* jar)
{
    std::vector<HailSortingTask>& tasks = CurrentStep()->StepTasks;
    // Jar and hailstone must belong to the same task. A big hailstone over the little ones' jar
    // matches one task by jar and another by hailstone, so neither is found and the drop is wrong.
    const auto task = std::ranges::find_if(tasks, [hailstone, jar](const HailSortingTask& task) {
        return task.SortingTarget() == jar && task.IsObjectInTask(hailstone);
    });
    if (task == tasks.end()) {
        jar->WrongSortingReaction();
        hailstone->ShakeScale(ShakeSeconds, ShakeStrength,
                              [hailstone] { hailstone->ReturnToStartPosition({}, ReturnSpeed); },
                              {.BlockInteractive = true, .ForcePlay = true});
        return MisTap();
    }
    // Stops task lines still playing and frees their lock, which the next step's PlayTask relies
    // on.
    ResetHelpers();
    hailstone->GetNode()->SetActive(false);
    jar->RightSortingReaction();
    _tapOnHailSource->PlayAlongside(ClipOf(AudioNames::TAP_ON_HAIL));
    PlayShortParticlesAtPoint(hailstone->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
    task->RemoveObjectFromTask(hailstone);
    // The step's last hailstone locks the touches at once (`ToNextStep`), so a step is done once.
    if (std::ranges::all_of(tasks, &HailSortingTask::IsTaskComplete))
        ToNextStep();
}

void HailSorting::ToNextStep()
{
    BaseInput.IsLock = true;
    GameSteps.pop_front();
    if (GameSteps.empty()) {
        return End({.Closing = AudioNames::HAIL_MOM_28});
    }
    // PlayPraise gives the delay, so the next task is voiced after the praise. Touches stay locked
    // until those lines have ended.
    _pause = Delay(this, PlayPraise(), [this] { InitializeStep(); });
}

HailSortingTask* HailSorting::FirstOpenTask() const
{
    // The queue is empty after the last step, and help asked for then must find no task.
    if (GameSteps.empty())
        return nullptr;
    for (HailSortingTask& task : CurrentStep()->StepTasks) {
        if (!task.IsTaskComplete())
            return &task;
    }
    return nullptr;
}

void HailSorting::PulseHelp()
{
    if (const HailSortingTask* task = FirstOpenTask())
        task->Pulse(0.4f, 0.4f);
}

void HailSorting::FingerHelp()
{
    const HailSortingTask* task = FirstOpenTask();
    const toolkit::DraggableObject* hailstone = task ? task->FirstLeft() : nullptr;
    if (!hailstone)
        return;
    const Vec2 from = hailstone->GetNode()->Position();
    const Vec2 to = task->SortingTarget()->Position();
    // The stroke's time follows from its length: 10 units at the default speed of 5 take 2
    // seconds.
    CommonData->Finger->ShowStroke({from, to}, glm::distance(from, to) / _fingerSpeed);
}

REGISTER_TYPE(JarForSorting);
REGISTER_TYPE(HailSorting);

} // namespace content::hail
