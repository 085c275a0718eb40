#pragma once

#include "content/farm/donkey/audio_names.h"
#include "content/farm/donkey/sound_playing_animal.h"
#include "minigame/mini_game.h"
#include "scenario/steps/sound_steps.h"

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
    void Select() const { _animal->RightChoiceReaction(); }
    void MistakeReaction() const { _animal->WrongChoiceReaction(); }

private:
    Node* _cameraTarget = nullptr;
    /// Said when the animal is found.
    AudioNames _onSelectedAnimalSoundName{};
    AudioNames _animalSoundName{};

    FIELDS(PlacedAnimal, Required(_cameraTarget), _onSelectedAnimalSoundName, _animalSoundName)
};

/// The camera goes from group to group of animals. At each stop one animal calls, and the child taps the one that made
/// the sound. The third wrong animal in a turn counts as found, so that no child is stuck. The scene's hints pulse the
/// animal, point at it, and let it call again with the task.
class SelectAnimalBySound : public SteppedMiniGame<SelectAnimalBySoundGameData, const AnimalSelectionStep*> {
public:
    void CheckFields() const override
    {
        if (_selectionSteps.empty())
            throw std::invalid_argument("there is no animal to find");
        for (const AnimalSelectionStep& step : _selectionSteps) {
            // The camera goes to the stop itself, and would otherwise be put in front of the pictures or behind them.
            if (step.CameraTarget()->Position().z != -10)
                throw std::invalid_argument("a camera stop stands at z = -10");
        }
    }

    /// Every animal of the game at its place, as it is found when the game begins.
    void PlaceAnimals() const
    {
        for (const AnimalSelectionStep& step : _selectionSteps)
            step.Initialize();
    }

private:
    static constexpr float FirstTurnDelay = 1;
    static constexpr float SameStopDelay = 0.8f;
    static constexpr int FindsBetweenPraise = 3;

    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override { BaseInput.OnFingerDown.Add(this, &SelectAnimalBySound::OnFingerDown); }

    void InitializeSteps() override
    {
        GameSteps.clear();
        _selectionGroups.clear();
        for (const AnimalSelectionStep& step : _selectionSteps) {
            GameSteps.push_back(&step);
            _selectionGroups[step.CameraTarget()].push_back(&step);
        }
    }

    void OnStartScenario() override
    {
        AllowInput(false);
        PlaceAnimals();
        Delay(this, FirstTurnDelay, [this] { InitializeStep(); });
    }

    void InitializeStep() override
    {
        _animalHelperLocked = false;
        AllowInput(false);
        const int turn = ++_turn;
        MoveCameraToTarget(CurrentStep()->CameraTarget(), [this, turn] {
            const auto open = [this, turn] {
                if (turn != _turn)
                    return;
                _currentSelectionGroup = &_selectionGroups.at(_currentCameraTarget);
                for (const AnimalSelectionStep* step : *_currentSelectionGroup)
                    step->Initialize();
                TimeHelpInvoker.Reset();
                AllowInput(true);
            };
            if (std::exchange(_isTutorialPlayed, true))
                return PlayAnimalSound(open);
            CurrentTaskSound = ClipOf(AudioNames::MOM_13);
            PlayAnimalSound([this, open] {
                PlayTaskSound(true, [this, open] {
                    CurrentTaskSound = ClipOf(AudioNames::MOM_13_1);
                    open();
                });
            });
        });
    }

    void ToNextStep() override
    {
        if (!GameSteps.empty())
            GameSteps.pop_front();
        if (GameSteps.empty())
            return CelebrateAndEnd(SecondsOfPraiseAtTheEnd);
        if (++_selectedAnimalsCount % FindsBetweenPraise == 0) {
            Delay(this, PlayPraise(), [this] { InitializeStep(); });
            return;
        }
        InitializeStep();
    }

    void MoveCameraToTarget(Node* target, Action onComplete)
    {
        Node* camera = CommonData->Camera->GetNode();
        const Vec3 to = target->Position();
        const float distance = glm::distance(camera->Position(), to);
        const auto arrive = [this, target, onComplete = std::move(onComplete)] {
            _currentCameraTarget = target;
            onComplete();
        };
        if (distance * distance <= std::numeric_limits<float>::min()) {
            Delay(this, SameStopDelay, arrive);
            return;
        }
        TweenMove(camera, to, distance / _cameraSpeed).SetEase(Ease::Linear).OnComplete(arrive);
    }

    void OnFingerDown(const FingerHit& hit)
    {
        if (IsInputLocked || !_currentSelectionGroup)
            return;
        TimeHelpInvoker.Reset();
        const AnimalSelectionStep* touched =
            TouchedAmong(hit.Point(), *_currentSelectionGroup, &AnimalSelectionStep::Touched);
        if (!touched)
            return MisTap();
        if (touched == CurrentStep() || ++_currentMistakesCount >= _maxMistakesCount)
            return RightReaction();
        WrongReaction();
    }

    void RightReaction()
    {
        AllowInput(false);
        ResetHelpers();
        const AnimalSelectionStep* found = CurrentStep();
        PlayActionSound(ActionSound::RightAction, true);
        PlayShortParticlesAtPoint(found->Position());
        found->Select();
        Say(found->SelectedAnimalSoundName(), [this] { ToNextStep(); });
    }

    void WrongReaction()
    {
        for (const AnimalSelectionStep* step : *_currentSelectionGroup)
            step->MistakeReaction();
        MisTap();
    }

    void ResetHelpers() override
    {
        _currentMistakesCount = 0;
        SteppedMiniGame::ResetHelpers();
    }

    void PulseHelp() override { CurrentStep()->Pulse(HintPulseValue, HintPulseSeconds); }
    void FingerHelp() override { ShowFingerAtPoint(CurrentStep()->Position()); }
    void TaskHelp() override { PlayAnimalTask(); }

    void PlayAnimalSound(Action onComplete) const
    {
        const AnimalSelectionStep* step = CurrentStep();
        step->PlaySound(ClipOf(step->AnimalSoundName()), std::move(onComplete));
    }

    /// The animal calls, and then the task is said.
    void PlayAnimalTask()
    {
        if (std::exchange(_animalHelperLocked, true))
            return;
        PlayAnimalSound([this] {
            const bool heard = PlayTaskSound(false, [this] { _animalHelperLocked = false; });
            // A task that another sound kept from being heard would leave the hint dead for the rest of the turn.
            if (!heard)
                _animalHelperLocked = false;
        });
    }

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

REGISTER_TYPE(SelectAnimalBySound);

} // namespace content::donkey
