#pragma once

#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"

namespace templates {

using namespace minigame;

/// How the idle hints behave, whichever rungs give them: `idleHints: {autoTapSeconds: 1.7, duringActions: true}`.
struct ActionHints {
    /// How long after the finger's own tap (`AutoTap`) the animal's action starts.
    float AutoTapSeconds = 1;
    /// Whether the idle seconds count while an action runs; else from the end of the last one.
    bool DuringActions = false;

    RECORD_FIELDS(AutoTapSeconds, DuringActions)
};

/// Free play for a fixed time, counted from the child's first tap on an animal: a tap on an animal starts its dance or
/// song. Each animal has an `AnimationDescriptor`. The finger points at an animal, tapping; the game's own hints are
/// `Sad` (the animals look sad), `AutoTap` (the finger taps an animal itself, whose action then starts the idle time
/// again) and `TaskOverVoices` (the task again, over any other voice). A scene that gives no hints has the finger with
/// the sad animals at 5 idle seconds and the finger's own tap at 10, and the finger at the fifth wrong tap.
class AnimalActionsRules : public HintedGame {
public:
    struct CharacterAction {
        /// A tap on any of them starts it.
        std::vector<Node*> Characters;
        /// Makes a new run at each call; a null run (say, with every voice busy) leaves the animal as it is.
        std::function<IGameScenario*()> ActionScenario;

        bool ContainsCharacter(const Node* character) const { return std::ranges::count(Characters, character) > 0; }
    };

    const std::vector<const CharacterAction*>& ActiveCharacterActions() const { return _activeActions; }

protected:
    void OnInitialize() override;
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void MisTap() override { MisTapHelpInvoker.MisTap(); }
    void FingerHelp() override { ShowFinger(); }
    bool IdleClockRuns() const override { return _idleHints.DuringActions || _activeActions.empty(); }

    virtual void OnFingerDown(const FingerHit& hit);

    virtual float GameTime() const { return 40; }
    /// When `GameTime` has run out: by default the game is over at once.
    virtual void TimeIsUp() { GameOver(); }
    /// The list stays as it is during play.
    virtual const std::vector<CharacterAction>& AnimalActions() const = 0;
    virtual bool Use3dColliders() const { return true; }
    /// The least time for which an action counts as running.
    virtual float ActionDuration() const { return _actionSeconds; }
    virtual void PlaySadAnimation();
    virtual void PlayIdleAnimation();

    /// Null when all are playing.
    AudioSource* GetFreeAudioSource() const;
    /// An animal says `line` on a free voice, looping `talk` while it is heard and `idle` after it, and the run lasts
    /// as long as the line. With every voice busy the line is left out: `talk` plays once, and then `silentIdle` loops,
    /// or, if that is empty, the animal stays as `talk` leaves it.
    IGameScenario* TalkOnFreeVoice(SkeletonRenderer* who, AnimationId talk, Name idle, const Line& line,
                                   Name silentIdle = {});
    /// The finger goes, and the idle seconds count again from the next frame.
    void RestartHints();

private:
    /// Null when the character has no action, or that is running.
    const CharacterAction* FindIdleAction(const Node* character) const;
    void PlayAnimalScenario(const CharacterAction& action);
    void PlayMood(AnimationDescriptor::DefaultAnimationType mood);
    Tween PointAtAnimal();
    void ShowFinger();
    void AutoClickAnimal();
    void FinishAutoClick(const Node* character);

    Node* _audioSourcesContainer = nullptr;
    ActionHints _idleHints;
    /// Whether the game says its task first, over any voice, and takes taps and counts its time once that is said.
    bool _taskFirst = false;
    float _actionSeconds = 2;

    std::vector<const CharacterAction*> _activeActions;
    std::vector<AudioSource*> _voiceSources;
    std::vector<AnimationDescriptor*> _animationDescriptors;
    Node* _pointedCharacter = nullptr;
    float _timer = 0;
    /// The child has tapped an animal since the start, and the time of play runs.
    bool _hasPlayed = false;
    bool _isSadAnimation = false;
    bool _hintsRestarted = false;

    FIELDS(HintedGame, Required(_audioSourcesContainer), _idleHints, _taskFirst, _actionSeconds)
};

template <class TData = NoGameData>
using AnimalActionsGame = MiniGame<TData, AnimalActionsRules>;

} // namespace templates
