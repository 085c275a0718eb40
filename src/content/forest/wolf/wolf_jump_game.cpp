/*
 * Plays one turn of tracing a line over the wolf by handing the trace to a separate line game and
 * keeping the hints here. OnCreate fills two hint ladders, one climbed by wrong touches and one by
 * idle time; resetting either hides the line. OnInitialize queues the turn, OnStartScenario takes
 * it from the front, and InitializeStep ties the line game's wrong touches and resets to this
 * game's before starting it. When the trace is done, GameOver unties them and drops the turn.
 */
#include "content/forest/wolf/wolf_jump_game.h"

#include "scenario/companion/tap_reactions.h"

namespace content::wolf {

REGISTER_TYPE(WolfJumpGame);

void WolfJumpGame::OnCreate()
{
    SteppedMiniGame::OnCreate();
    BaseInput.OnClick.Add(this, &WolfJumpGame::OnClick);
    MisTapHelpInvoker.ActionRegistration(
        2, [this] { PlayActionSound(ActionSound::WrongAction, true); }, HintRepeat::Looped);
    MisTapHelpInvoker.ActionRegistration(3, [this] { ShowLine(); });
    MisTapHelpInvoker.ActionRegistration(
        5,
        [this] {
            if (VoiceIsFree() && AudioList)
                AudioList->PlayIncorrectAudio(VoiceSource());
        },
        HintRepeat::Looped);
    // The count starts again before the voice is tested, so the ladder begins anew even when
    // somebody is speaking and the task goes unsaid.
    MisTapHelpInvoker.ActionRegistration(7, [this] {
        MisTapHelpInvoker.Reset();
        if (VoiceIsFree())
            Say(Data.Quest);
    });
    TimeHelpInvoker.ActionRegistration(4, [this] { Sad(); });
    TimeHelpInvoker.ActionRegistration(7, [this] { Say(Data.Quest); });
    TimeHelpInvoker.ActionRegistration(9, [this] { ShowLine(); });
    TimeHelpInvoker.OnReset.Add(this, [this] { HideLine(); });
    MisTapHelpInvoker.OnReset.Add(this, [this] { HideLine(); });
}

void WolfJumpGame::OnInitialize()
{
    if (!Data.Puppy || !Data.LineHelper)
        throw std::invalid_argument("a turn of the jump game needs its cub and its line");
    Data.LineHelper->Initialize();
    Data.LineHelper->Hide(false);
    GameSteps.push_back(Data);
}

void WolfJumpGame::OnStartScenario()
{
    Data = CurrentStep();
    InitializeStep();
}

void WolfJumpGame::InitializeStep()
{
    // Each wrong touch of the tracing is one here too, and its count starting again starts this one again.
    minigame::MisTapHelpInvoker& tracing = _followLineGame->MisTapHelp();
    tracing.ActionRegistration(
        1, [this] { MisTapHelpInvoker.MisTap(); }, HintRepeat::Looped);
    // The links are made before the trace starts, so its first wrong touch already counts here.
    _linkedReset = tracing.OnReset.Add(this, [this] { MisTapHelpInvoker.Reset(); });
    _isLinked = true;
    IGameScenario* trace = _followLineGame->Initialize({*CommonData, Data.LineHelper});
    trace->StartScenario([this] { GameOver(); });
}

void WolfJumpGame::ToNextStep()
{
    // Reset runs while the link is still in place, so this game's wrong-touch count starts again
    // too and the line is hidden. The exchange clears the flag, so a second call does not remove
    // the links twice.
    if (std::exchange(_isLinked, false)) {
        minigame::MisTapHelpInvoker& tracing = _followLineGame->MisTapHelp();
        tracing.Reset();
        tracing.OnReset.Remove(_linkedReset);
        tracing.ActionUnregistration(1);
    }
    if (!GameSteps.empty())
        GameSteps.pop_front();
}

void WolfJumpGame::GameOver()
{
    ToNextStep();
    SteppedMiniGame::GameOver();
}

void WolfJumpGame::OnFrame()
{
    TimeHelpInvoker.Update();
    BaseInput.Update();
}

void WolfJumpGame::OnClick(const FingerHit& hit)
{
    if (auto* clicked = hit.Hit3D.Attached<IClickedObject>())
        clicked->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
}

void WolfJumpGame::ShowLine() const
{
    if (Data.LineHelper)
        Data.LineHelper->Show(0.1f);
}

void WolfJumpGame::HideLine() const
{
    if (Data.LineHelper)
        Data.LineHelper->Hide(true);
}

void WolfJumpGame::Sad() const
{
    if (Data.Puppy)
        PlayAnimationOnce(Data.Puppy, AnimationWolfing::Sad, NameOf(AnimationWolfing::Idle));
}

// A missing voice source counts as busy, so the hints that ask here stay silent.
bool WolfJumpGame::VoiceIsFree() const
{
    const AudioSource* voice = VoiceSource();
    return voice && !voice->IsPlaying();
}

} // namespace content::wolf
