/*
 * Brings broken buses to one repair point in turn and sends each off once its part is tapped. A
 * bus goes through PrepareToSearch, InitializeStep, OnDown, Mend with Repair beside it, and
 * DriveAway; then ToNextStep and NextBus fetch another, or LastBus closes the game. The bus at
 * work stays at the front of GameSteps until it has driven off. Input is locked from a right tap
 * until the next bus's task has been spoken.
 */
#include "content/transport/bus/repair_bus.h"

#include "engine/render/particle_system.h"

namespace content::bus {

REGISTER_TYPE(RepairBus);

namespace {

// Counted from the start of the steam, the mended part shows at 1 second, the steam stops at 1.5,
// and the bus is reported repaired at 2.5.
constexpr float SteamBeforeMend = 1;
constexpr float SteamAfterMend = 0.5f;
constexpr float SettleAfterSteam = 1;

} // namespace

// Takes the point's scale as well as its position, so buses of different sizes in the scene all
// stand at the repair point alike.
void RepairBusGameStep::PrepareToSearch(const Node* point) const
{
    BrokenAttachment->SetEnable(true);
    Separator->SetEnabled(true);
    Bus->GetNode()->SetPosition(point->Position());
    Bus->GetNode()->SetLocalScale(point->LocalScale());
}

Routine RepairBusGameStep::Repair(Action onRepaired) const
{
    SteamParticle->Play();
    co_await Seconds(SteamBeforeMend);
    RepairedAttachment->SetEnable(true);
    Separator->SetEnabled(false);
    co_await Seconds(SteamAfterMend);
    SteamParticle->Stop();
    co_await Seconds(SettleAfterSteam);
    onRepaired();
}

void RepairBus::OnInitialize()
{
    // The start reads the current step without a check, so an empty list has to be refused here.
    if (_busesToRepair.empty())
        throw ContentError("there is no bus to repair");
    InitializeSteps();
}

void RepairBus::InitializeSteps()
{
    // The queue holds pointers into _busesToRepair, so that vector must not grow or shrink during
    // play. Clearing first keeps a repeated call from queuing the buses twice.
    GameSteps.clear();
    for (const RepairBusGameStep& step : _busesToRepair)
        GameSteps.push_back(&step);
}

void RepairBus::OnStartScenario()
{
    AllowInput(false);
    CurrentStep()->PrepareToSearch(_repairPoint);
    StartRoutine(Begin());
}

Routine RepairBus::Begin()
{
    // The numbers of all the buses are hidden after 0.01 seconds, and the remaining 0.99 make up
    // the full StartDelay before taps are listened for.
    co_await Seconds(NumberDelay);
    for (const RepairBusGameStep& step : _busesToRepair)
        step.NumberSlot->Fade(0);
    co_await Seconds(StartDelay - NumberDelay);
    ListenTo(&RepairBus::OnDown);
    InitializeStep();
}

void RepairBus::InitializeStep()
{
    AllowInput(false);
    CurrentTaskSound = ClipOf(Line(CurrentStep()->TaskSpeechName));
    PlayTaskSound(true, [this] {
        if (HasEnded())
            return;
        CurrentTaskSound = ClipOf(Line(AudioNames::MOM_16));
        // The exchange gives false only for the first bus, which therefore hears the second line
        // before input opens. Later buses open it at once, yet the line is already set as the task
        // sound for them too.
        if (std::exchange(_isTutorialPlayed, true)) {
            AllowInput(true);
            return;
        }
        PlayTaskSound(true, [this] {
            if (!HasEnded())
                AllowInput(true);
        });
    });
}

const RepairBusGameStep* RepairBus::GetDetailByCollider(const Node* transform) const
{
    const auto found = std::ranges::find(_busesToRepair, transform, &RepairBusGameStep::Target);
    // A tap on nothing arrives as null and must not match, whatever the targets hold.
    return transform && found != _busesToRepair.end() ? &*found : nullptr;
}

void RepairBus::OnDown(const FingerHit& hit)
{
    if (IsInputLocked)
        return;
    // Reset before the target is looked up, so a miss also restarts the wait for help.
    TimeHelpInvoker.Reset();
    const RepairBusGameStep* found = GetDetailByCollider(hit.Hit2D ? hit.Hit2D.GetNode() : nullptr);
    if (!found)
        return MisTap();
    ResetHelpers();
    // Locked before the routine starts, so a second tap cannot begin another repair of the same
    // bus.
    AllowInput(false);
    StartRoutine(Mend(found, hit.Point()));
}

Routine RepairBus::Mend(const RepairBusGameStep* found, Vec2 at)
{
    PlayShortParticlesAtPoint(at);
    PlayActionSound(ActionSound::RightAction, true);
    // The repair runs beside the speech, so the bus may drive off while the mother is still
    // talking. MOM_18 follows the first mended bus only.
    StartRoutine(found->Repair([this] { DriveAway(); }));
    co_await Saying(Line(CurrentStep()->SuccessSpeechName));
    if (!std::exchange(_isFirstBusRepaired, true))
        co_await Saying(Line(AudioNames::MOM_18));
}

void RepairBus::DriveAway()
{
    // Counts this bus first: the first gives 1 and no praise, the second 2 and praise. Of three
    // buses the last goes unpraised.
    const bool praised = ++_repairedBusesCount % 2 == 0;
    SkeletonRenderer* bus = CurrentStep()->Bus;
    if (GameSteps.size() == 1) {
        // The last bus ends the game, with the praise of every second one: it drives off, and the confetti and the
        // closing line come after it.
        return End({.Confetti = false, .Praise = praised, .LastPart = [this, bus](float, Action over) {
                        StartRoutine(LastBus(bus, std::move(over)));
                    }});
    }
    if (praised)
        PlayPraise();
    // The lambda captures nothing on purpose: it is a temporary, and its captures would be gone
    // when the coroutine resumes. Parameters are copied into the coroutine's own frame and last as
    // long as it does.
    StartRoutine([](RepairBus* game, SkeletonRenderer* bus, Vec2 to) -> Routine {
        co_await game->Walking(bus, to, AnimationBus::Drive_Bus_1_2, NameOf(AnimationBus::Idle), DriveSpeed);
        game->ToNextStep();
    }(this, bus, _driveAwayPoint->Position()));
}

Routine RepairBus::LastBus(SkeletonRenderer* bus, Action over)
{
    // The closing order is the drive, the confetti and the last line, and only after that line is
    // the game reported over.
    co_await Walking(bus, _driveAwayPoint->Position(), AnimationBus::Drive_Bus_1_2, NameOf(AnimationBus::Idle),
                     DriveSpeed);
    if (!GameSteps.empty())
        GameSteps.pop_front();
    StopListening();
    EndingConfetti();
    StartRoutine(SayingThen(AudioNames::MOM_25, std::move(over)));
}

void RepairBus::ToNextStep()
{
    if (!GameSteps.empty())
        GameSteps.pop_front();
    if (!GameSteps.empty())
        StartRoutine(NextBus());
}

Routine RepairBus::NextBus()
{
    Renderer* cover = Data.FadeScreen;
    // Without a cover the buses change at once. With one, it is moved to the camera and the new
    // bus is set up only when the cover is fully opaque, so the change goes unseen.
    if (cover) {
        cover->GetNode()->SetPosition(Vec2(CommonData->Camera->GetNode()->Position()));
        co_await TweenFade(cover, 1, FadeSeconds);
    }
    CurrentStep()->PrepareToSearch(_repairPoint);
    if (cover)
        co_await TweenFade(cover, 0, FadeSeconds);
    InitializeStep();
}

void RepairBus::PulseHelp()
{
    // After the last bus has left the queue there is no step, and so nothing to point at.
    if (const RepairBusGameStep* step = CurrentStep()) {
        Punch(step->Target, 0.5f);
        PlayHighlightParticlesAtPoint(step->Target->Position());
    }
}

void RepairBus::FingerHelp()
{
    if (const RepairBusGameStep* step = CurrentStep())
        ShowFingerAtPoint(step->Target->Position());
}

} // namespace content::bus
