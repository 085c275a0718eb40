#pragma once

#include "content/farm/donkey/audio_names.h"
#include "content/farm/donkey/sound_playing_animal.h"
#include "minigame/mini_game.h"

namespace content::donkey {

using namespace minigame;

struct SelectAnimalBySoundGameData {};

/// One animal to find, and the camera stop from which it is seen with the others of its group.
class AnimalSelectionStep : public PlacedAnimal {
public:
    Node* CameraTarget() const { return _cameraTarget; }
    AudioNames SelectedAnimalSoundName() const { return _onSelectedAnimalSoundName; }
    AudioNames AnimalSoundName() const { return _animalSoundName; }

    void PlaySound(AudioClip* clip, Action onComplete) const { _animal->Talk(clip, std::move(onComplete)); }
    void Select(Action onComplete = {}) const { _animal->RightChoiceReaction(std::move(onComplete)); }
    void MistakeReaction() const { _animal->WrongChoiceReaction(); }

private:
    Node* _cameraTarget = nullptr;
    /// Said when the animal is found.
    AudioNames _onSelectedAnimalSoundName{};
    AudioNames _animalSoundName{};

    FIELDS(PlacedAnimal, Required(_cameraTarget), _onSelectedAnimalSoundName, _animalSoundName)
};

/// The camera goes from group to group of animals. At each stop one animal calls, and the child taps the one that made
/// the sound. The third wrong animal in a turn counts as found, so that no child is stuck.
class SelectAnimalBySound : public SteppedMiniGame<SelectAnimalBySoundGameData, const AnimalSelectionStep*> {
public:
    void CheckFields() const override;

private:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    void OnStartScenario() override;
    void InitializeSteps() override;
    void InitializeStep() override;
    void ToNextStep() override;

    void MoveCameraToTarget(Node* target, Action onComplete);
    void OnFingerDown(const FingerHit& hit);
    void RightReaction();
    void WrongReaction();
    void ResetHelpers();
    void PulseHelp() const;
    void FingerHelp() const;
    void PlayAnimalSound(Action onComplete) const;
    void PlayAnimalTask(Action onComplete = {});

    std::vector<AnimalSelectionStep> _selectionSteps;
    std::map<const Node*, std::vector<const AnimalSelectionStep*>> _selectionGroups;
    const std::vector<const AnimalSelectionStep*>* _currentSelectionGroup = nullptr;
    float _cameraSpeed = 5;
    Node* _currentCameraTarget = nullptr;
    bool _animalHelperLocked = false;
    bool _isTutorialPlayed = false;
    int _selectedAnimalsCount = 0;
    int _maxMistakesCount = 3;
    int _currentMistakesCount = 0;
    /// Tells the current turn from one that was left.
    int _turn = 0;

    FIELDS(MiniGameBase, _selectionSteps, _cameraSpeed, _maxMistakesCount)
};

} // namespace content::donkey
