#pragma once

#include "minigame/hinted_game.h"
#include "scenario/companion/tap_reactions.h"

namespace templates {

using namespace minigame;

/// Free play for a fixed time: a tap on an animal starts its dance or song. Each animal has an `AnimationDescriptor`.
class AnimalActionsRules : public HintedGame {
public:
    struct CharacterAction {
        /// A tap on any of them starts it.
        std::vector<Node*> Characters;
        /// Makes a new run at each call.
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

    virtual void OnFingerDown(const FingerHit& hit);

    virtual float GameTime() const { return 40; }
    /// The list stays as it is during play.
    virtual const std::vector<CharacterAction>& AnimalActions() const = 0;
    virtual bool Use3dColliders() const { return true; }
    /// The least time for which an action counts as running.
    virtual float ActionDuration() const { return 2; }
    virtual void PlaySadAnimation();
    virtual void PlayIdleAnimation();

    /// Null when all are playing.
    AudioSource* GetFreeAudioSource() const;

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

    std::vector<const CharacterAction*> _activeActions;
    std::vector<AudioSource*> _voiceSources;
    std::vector<AnimationDescriptor*> _animationDescriptors;
    Node* _pointedCharacter = nullptr;
    float _timer = 0;
    bool _isSadAnimation = false;

    FIELDS(HintedGame, Required(_audioSourcesContainer))
};

template <class TData = NoGameData>
using AnimalActionsGame = MiniGame<TData, AnimalActionsRules>;

} // namespace templates
