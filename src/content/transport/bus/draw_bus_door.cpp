/*
 * Lets the child trace the outlines of the bus doors and fades each door in. Two spoken lines come
 * first, then InitializeStep unlocks the input. ToNextStep deals with a finished outline: it
 * leaves the input open while the door has outlines left, and otherwise locks it until AfterDoor
 * has waited out the praise, or ends the game. GameSteps counts the doors still to be finished,
 * and CurrentDrawer is the outline that both tracing and hints refer to.
 */
#include "content/transport/bus/draw_bus_door.h"

namespace content::bus {

REGISTER_TYPE(DrawBusDoor);

void DrawDoorTask::Initialize()
{
    _doorSlot->Fade(0);
    DrawContourTask::Initialize();
}

void DrawDoorTask::OnContourDrawn(ContourDrawer* drawnContour)
{
    DrawContourTask::OnContourDrawn(drawnContour);
    // The first finished outline brings the door; a later one of the same door fades to the same
    // full value.
    _doorSlot->Fade(1, DoorFadeSeconds);
}

ContourDrawer* DrawDoorTask::FirstUndrawn() const
{
    const auto open =
        std::ranges::find_if(Drawers(), [](const ContourDrawer* drawer) { return !drawer->AreAllSegmentsDrawn(); });
    return open == Drawers().end() ? nullptr : *open;
}

void DrawBusDoor::OnStartScenario()
{
    DrawContourMiniGame::OnStartScenario();
    // Every door is open to tracing from the start.
    for (DrawDoorTask& task : DrawLineTasks)
        task.Initialize();
    // Needs at least one door, and at least one outline in the first.
    CurrentDrawer = DrawLineTasks.front().Drawers().front();
    CurrentTaskSound = ClipOf(Line(AudioNames::MOM_02));
    // The game may end while a line is still being spoken, so each callback asks before it goes
    // on.
    PlayTaskSound(true, [this] {
        if (HasEnded())
            return;
        CurrentTaskSound = ClipOf(Line(AudioNames::MOM_03));
        PlayTaskSound(true, [this] {
            if (!HasEnded())
                InitializeStep();
        });
    });
}

void DrawBusDoor::InitializeStep()
{
    BaseInput.IsLock = false;
    LastDrawSegment = nullptr;
    ResetHelpers();
}

DrawDoorTask* DrawBusDoor::TaskOf(const ContourDrawer* drawer)
{
    const auto task = std::ranges::find_if(
        DrawLineTasks, [drawer](const DrawDoorTask& door) { return std::ranges::count(door.Drawers(), drawer) > 0; });
    return task == DrawLineTasks.end() ? nullptr : &*task;
}

ContourDrawer* DrawBusDoor::FirstUndrawn() const
{
    for (const DrawDoorTask& task : DrawLineTasks) {
        if (ContourDrawer* drawer = task.FirstUndrawn())
            return drawer;
    }
    return nullptr;
}

// CurrentDrawer must keep naming the finished outline until the particles have played at its
// place; only then may it move on. An outline that belongs to no door is ignored.
void DrawBusDoor::ToNextStep()
{
    DrawDoorTask* task = TaskOf(CurrentDrawer);
    if (!task)
        return;
    ResetHelpers();
    task->OnContourDrawn(CurrentDrawer);
    StopDrawingAttempt();
    PlayShortParticlesAtPoint(CurrentDrawer->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction);
    if (!task->AreAllContoursDrawn()) {
        CurrentDrawer = task->FirstUndrawn();
        return;
    }
    BaseInput.IsLock = true;
    // The finished door is still in the queue here. With three steps queued, the first two doors
    // find sizes 3 and 2 and go to AfterDoor, and the third finds 1 and ends the game.
    if (GameSteps.size() > 1)
        return void(StartRoutine(AfterDoor(PlayPraise())));
    // The last door's praise is the game's end; the confetti follows it.
    End({.Confetti = false,
         .LastPart = [this](float praise, Action over) { StartRoutine(AfterTheLastDoor(praise, std::move(over))); }});
}

Routine DrawBusDoor::AfterDoor(float praiseSeconds)
{
    co_await Seconds(praiseSeconds);
    if (!GameSteps.empty())
        GameSteps.pop_front();
    // The hints go on to a door still to be traced, not the one just finished.
    if (ContourDrawer* open = FirstUndrawn())
        CurrentDrawer = open;
    InitializeStep();
}

Routine DrawBusDoor::AfterTheLastDoor(float praiseSeconds, Action over)
{
    // The confetti waits for the praise, and the game is over only EndSeconds after the confetti,
    // when the action passed along is run.
    co_await Seconds(praiseSeconds);
    if (!GameSteps.empty())
        GameSteps.pop_front();
    EndingConfetti();
    StartRoutine(WaitingThen(EndSeconds, std::move(over)));
}

ContourDrawer* DrawBusDoor::GetHelpedDrawer()
{
    // Doors may be traced in any order, so the current outline can already be complete. The hint
    // then moves CurrentDrawer itself to the first open one, or leaves it if none is open.
    if (CurrentDrawer && CurrentDrawer->AreAllSegmentsDrawn())
        if (ContourDrawer* open = FirstUndrawn())
            CurrentDrawer = open;
    return CurrentDrawer;
}

} // namespace content::bus
