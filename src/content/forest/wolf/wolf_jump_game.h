#pragma once

#include "content/cast/wolf.h"
#include "content/forest/wolf/audio_names.h"
#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"
#include "templates/follow_line/follow_line_game.h"

namespace content::wolf {

using namespace minigame;

struct JumpGameData {
    SkeletonRenderer* Puppy = nullptr;
    /// Built already.
    templates::LineHelper* LineHelper = nullptr;
    /// The task, repeated as a hint.
    AudioNames Quest{};
};

/// The child traces the cub's way over the lying wolf; the tracing is the line game's, whose wrong touches count on
/// this game's own hints.
class WolfJumpGame : public SteppedMiniGame<JumpGameData, JumpGameData> {
private:
    void OnCreate() override
    {
        SteppedMiniGame::OnCreate();
        BaseInput.OnClick.Add(this, &WolfJumpGame::OnClick);
        TimeHelpInvoker.OnReset.Add(this, [this] { HideLine(); });
        MisTapHelpInvoker.OnReset.Add(this, [this] { HideLine(); });
    }

    /// Beside the usual hints of the scene's ladders: the wrong-action sound, the mother's try-again and the task, both
    /// only while nobody speaks, and the cub's sadness.
    void OnInitializeHelpers() override
    {
        NameHint("WrongSound", [this] { PlayActionSound(ActionSound::WrongAction, true); });
        NameHint("TryAgainIfQuiet", [this] {
            if (VoiceIsFree() && AudioList)
                AudioList->PlayIncorrectAudio(VoiceSource());
        });
        NameHint("TaskIfQuiet", [this] {
            if (VoiceIsFree())
                Say(Data.Quest);
        });
        NameHint("Sad", [this] { Sad(); });
    }

    void OnInitialize() override
    {
        if (!Data.Puppy || !Data.LineHelper)
            throw std::invalid_argument("a turn of the jump game needs its cub and its line");
        Data.LineHelper->Initialize();
        Data.LineHelper->Hide(false);
        GameSteps.push_back(Data);
    }

    /// The turn leaves the queue as it begins, so that the next start plays the next turn however this one ends.
    void OnStartScenario() override
    {
        Data = CurrentStep();
        ToNextStep();
        InitializeStep();
    }

    void GameOver() override
    {
        Unlink();
        SteppedMiniGame::GameOver();
    }

    void InitializeSteps() override {}
    void InitializeStep() override
    {
        // Each wrong touch of the tracing is one here too, and its count starting again starts this one again. The
        // trace's moves start the idle count again: a child who traces is not idle, and the hints come again once the
        // child stops. The tracing's own round of idle hints, which begins again by itself, leaves this one running.
        minigame::MisTapHelpInvoker& tracing = _followLineGame->MisTapHelp();
        _linkedMisTap = tracing.OnMisTap.Add(this, [this](int) { MisTapHelpInvoker.MisTap(); });
        _linkedReset = tracing.OnReset.Add(this, [this] { MisTapHelpInvoker.Reset(); });
        _linkedIdle = _followLineGame->TraceMoved.Add(this, [this] { TimeHelpInvoker.Reset(); });
        _isLinked = true;
        IGameScenario* trace = _followLineGame->Initialize({*CommonData, Data.LineHelper});
        trace->StartScenario([this] { GameOver(); });
    }

    void ToNextStep() override
    {
        if (!GameSteps.empty())
            GameSteps.pop_front();
    }

    /// The tracing's ladders are its own again.
    void Unlink()
    {
        if (!std::exchange(_isLinked, false))
            return;
        minigame::MisTapHelpInvoker& tracing = _followLineGame->MisTapHelp();
        tracing.Reset();
        tracing.OnReset.Remove(_linkedReset);
        tracing.OnMisTap.Remove(_linkedMisTap);
        _followLineGame->TraceMoved.Remove(_linkedIdle);
    }

    void OnFrame() override
    {
        TimeHelpInvoker.Update();
        BaseInput.Update();
    }

    void OnClick(const FingerHit& hit)
    {
        if (auto* clicked = hit.Hit3D.Attached<IClickedObject>())
            clicked->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
    }

    // The scene's ladders show the line and say the task.
    void FingerHelp() override { ShowLine(); }
    void TaskHelp() override { Say(Data.Quest); }

    void ShowLine() const
    {
        if (Data.LineHelper)
            Data.LineHelper->Show(0.1f);
    }

    void HideLine() const
    {
        if (Data.LineHelper)
            Data.LineHelper->Hide(true);
    }

    void Sad() const
    {
        if (Data.Puppy)
            PlayAnimationOnce(Data.Puppy, AnimationWolfing::Sad, NameOf(AnimationWolfing::Idle));
    }

    /// Unless somebody is speaking.
    bool VoiceIsFree() const
    {
        const AudioSource* voice = VoiceSource();
        return voice && !voice->IsPlaying();
    }

    templates::FollowLineGame* _followLineGame = nullptr;
    Subscription _linkedMisTap = Subscription::None;
    Subscription _linkedReset = Subscription::None;
    Subscription _linkedIdle = Subscription::None;
    bool _isLinked = false;

    FIELDS(SteppedMiniGame, Required(_followLineGame))
};

REGISTER_TYPE(WolfJumpGame);

} // namespace content::wolf
