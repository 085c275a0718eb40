#pragma once

#include "content/farm/cow/audio_names.h"
#include "engine/render/particle_system.h"
#include "minigame/mini_game.h"
#include "toolkit/button_behaviours.h"

namespace content::cow {

using namespace minigame;

/// The button that seems to play the question, with notes flying out of it.
class VoiceButton : public Component, public IClickedObject {
public:
    void OnClick(Entity* sender, const ClickArgs& args = {}) override;
    /// Without the notes.
    void Press() { _buttonBehaviour.OnClick(this); }

private:
    ParticleSystem* _notesParticle = nullptr;
    toolkit::ButtonClickBehaviour _buttonBehaviour;

    FIELDS(Component, Required(_notesParticle))
};

struct VoiceGameData {
    SkeletonRenderer* Cat = nullptr;
    SkeletonRenderer* Mouse = nullptr;
    SkeletonRenderer* Cow = nullptr;
    SkeletonRenderer* Dog = nullptr;
};

/// One turn of the voice game.
struct GameRecordingStep {
    SkeletonRenderer* Target = nullptr;
    /// The mother's answer.
    AudioNames RightPhrase{};
    /// The animal's call: first the question, then what it says when it is found.
    AudioNames VoiceRecord{};
    Name TalkAnimation;
    Name IdleAnimation;
};

/// The child hears a call, and taps the animal that makes it. Wrong answers add turns, for more practice.
class VoiceGame : public SteppedMiniGame<VoiceGameData, const GameRecordingStep*> {
    using ClickedAnimalArgs = AnimatedObjectClickBehaviour::AnimatedObjectClickArgs;

    void OnInitialize() override;
    void OnStartScenario() override { InitializeStep(); }
    void OnFrame() override;
    void GameOver() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void PlayRecordedClip(const GameRecordingStep* turn);
    void RepeatQuest(const GameRecordingStep* turn, float delay);
    void ShowButton();

    void OnAnimalTapped(AnimatedObjectClickBehaviour& animal);
    void AcceptAnswer(const GameRecordingStep* turn);
    void LetTheAnimalSpeak(const GameRecordingStep* turn);
    void RefuseAnswer(const GameRecordingStep* turn);
    void AddGameStep(const GameRecordingStep* turn);
    void MissTapReaction(const GameRecordingStep* turn);

    void HiderEnabled(bool isOn);
    void SetupHole(const Node* target);
    /// On the game's clock, so that nobody speaks under the pause menu.
    Tween After(float seconds, Action action) { return Delay(this, seconds, std::move(action)); }

    /// Dims all but what lies in the `_hole`.
    Renderer* _grayHider = nullptr;
    Node* _hole = nullptr;
    VoiceButton* _recordingButton = nullptr;
    std::vector<Reaction*> _negativeReactions;
    std::vector<Reaction*> _sadReactions;
    /// The most turns that wrong answers may add.
    int _addThreshold = 0;
    Finger* _finger = nullptr;

    ClickedAnimalArgs _animatedObjectClickArgs = ClickedAnimalArgs::DefaultClickEvent();
    Vec3 _recordingButtonStartPosition{};
    std::vector<GameRecordingStep> _allSteps;
    /// The mother's next line, which anything newer that she has to say cancels.
    Tween _voiceTween;
    /// Since the last right answer.
    int _wrongAnswerCount = 0;
    int _addedStepsCount = 0;
    /// Taps on nothing, since the last tap on anything.
    int _missTapCount = 0;

    FIELDS(MiniGameBase, Required(_grayHider), Required(_hole), Required(_recordingButton), _negativeReactions,
           _sadReactions, _addThreshold, Required(_finger))
};

} // namespace content::cow
