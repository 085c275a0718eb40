#pragma once

#include "minigame/hinted_game.h"

namespace minigame {

/// A game that is played with single taps, and that shuts the child out with `AllowInput` while it answers one.
class TapGame : public HintedGame {
protected:
    enum class RightSound { Restart, PlayOn };

    void OnStartScenario() override { ListenTo(&TapGame::OnFingerDown); }

    /// Called only while input is allowed; the idle time has started again.
    virtual void OnTap(const FingerHit& hit) = 0;

    /// Sparkles under the finger, and the sound of a right action.
    void RewardTap(const FingerHit& hit, RightSound sound = RightSound::Restart) const;
    /// After a right tap: takes back the hints and the task, and locks the input.
    void BeginAnswer();

private:
    void OnFingerDown(const FingerHit& hit);
};

/// A tap game of steps, each of which begins by asking its task (see `AskTask`). With the scene's `fingerOnStart` the
/// finger shows the way when the first task has been said, rather than at the start.
template <class TData, class TStep>
class TapStepsGame : public SteppedMiniGame<TData, TStep, TapGame> {
protected:
    /// The line that asks for the step.
    virtual Line TaskOf(const TStep& step) const = 0;
    // The hints for the current step. Once the last is done they give nothing.
    virtual void PulseHelp(const TStep&) {}
    virtual void FingerHelp(const TStep&) {}

    void InitializeStep() override
    {
        this->AskTask(TaskOf(this->CurrentStep()), [this] {
            if (this->FingerOnStart() && !std::exchange(_hasPointed, true))
                this->FingerHelp();
        });
    }

    void OnStarted() override {}
    void ToNextStep() override
    {
        this->AdvanceSteps([this] { AfterTheLastStep(); });
    }
    /// When every step is done: by default the game is over.
    virtual void AfterTheLastStep() { this->GameOver(); }

    void PulseHelp() final
    {
        if (!this->GameSteps.empty())
            PulseHelp(this->CurrentStep());
    }

    void FingerHelp() final
    {
        if (!this->GameSteps.empty())
            FingerHelp(this->CurrentStep());
    }

    /// No task is said again over what follows the last step, such as a closing line.
    void TaskHelp() override
    {
        if (!this->GameSteps.empty())
            this->PlayTaskSound();
    }

private:
    bool _hasPointed = false;
};

} // namespace minigame
