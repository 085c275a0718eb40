#pragma once

#include "minigame/mini_game.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/skeleton_steps.h"

namespace templates {

using namespace minigame;

struct SteppedCharacterMiniGameStep {
    SkeletonRenderer* Character = nullptr;
    /// The line that opens the step.
    AudioClip* StartSound = nullptr;
};

/// Sorts presses by the 3D collider that they hit, and lets characters talk. `AllowInput` locks it.
class SteppedCharacterRules : public MiniGameBase {
protected:
    void OnStartScenario() override { AllowInput(false); }
    void OnFrame() override { OnUpdate(); }

    virtual void OnUpdate();
    virtual void HandleTapOnScreen() = 0;
    virtual void HandleTapOnObject(const Hit& hit) = 0;
    /// Also while input is locked, but not for a character that is both talking and blocked.
    virtual void HandleTapOnAnimatedObject(AnimatedObjectClick* animatedObjectClick) = 0;

    void BlockCharacter(SkeletonRenderer* character) { _busyCharacters.insert(character); }
    /// False when it was not blocked.
    bool UnblockCharacter(SkeletonRenderer* character) { return _busyCharacters.erase(character) > 0; }
    void PlayTalkAnimation(SkeletonRenderer* character, const Name& talkAnimation, const Name& idleAnimation,
                           AudioClip* sound, bool waitForEnd = true, const Action& onCompleted = {});

private:
    SkeletonRenderer* _talkingCharacter = nullptr;
    std::set<SkeletonRenderer*> _busyCharacters;
};

/// A game of steps, each about one character. Every step begins locked: the derived game starts the first with
/// `InitializeStep`, introduces each, and then allows input.
template <class TData = NoGameData, class TStep = SteppedCharacterMiniGameStep>
class SteppedCharacterMiniGame : public SteppedMiniGame<TData, TStep, SteppedCharacterRules> {
    static_assert(std::derived_from<std::remove_pointer_t<TStep>, SteppedCharacterMiniGameStep>);

protected:
    void OnInitialize() override { this->InitializeSteps(); }

    void InitializeStep() override { this->AllowInput(false); }
    void ToNextStep() override { this->AdvanceSteps(); }
};

} // namespace templates
