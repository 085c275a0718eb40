#pragma once

#include "engine/ui/ui_image.h"
#include "foundation/scene/pool_controller.h"
#include "minigame/finger.h"
#include "scenario/audio/action_sounds.h"
#include "scenario/audio/audio_list.h"
#include "standalone_games/minigame_controller.h"
#include "standalone_games/sort_garbage/garbage_conveyor.h"
#include "toolkit/effects/poolable_particle.h"

namespace standalone_games::sort_garbage {

/// One row of the difficulty table.
struct DifficultySettings {
    float ConveyorSpeed = 0;
    /// Kinds on the belt, the target among them.
    int LevelGarbageTypesCount = 3;
    float TaskProbability = 0.5f;

    RECORD_FIELDS(ConveyorSpeed, LevelGarbageTypesCount, TaskProbability)
};

/// Draws each level: a target kind in turn, how many of it, and which other kinds come along.
class LevelConfigurator : public Component {
public:
    LevelSettings GetNext(int levelGarbageCount, float targetProbability);

    void CheckFields() const override;

private:
    void OnCreate() override;

    GarbageDataStorage* _garbageDataStorage = nullptr;
    int _minItemsToCollect = 5;
    int _maxItemsToCollect = 10;

    std::vector<const GarbageData*> _availableGarbage;
    foundation::RandomList<const GarbageData*> _randomizedGarbageTasks;

    FIELDS(Component, Required(_garbageDataStorage), _minItemsToCollect, _maxItemsToCollect)
};

/// Rubbish rides the belt into the X-ray, which wants one kind: the child taps away every other piece. Enough of the
/// wanted kind wins the level; too many others let in lose it. Either way a new level with a new kind follows.
class SortGarbageController : public MinigameController {
public:
    static constexpr std::string_view IntroLine = "M13_MOM_1";

    /// The belt runs and the child may tap.
    bool IsRunning() const { return !BaseInput.IsLock; }
    int MistakesCount() const { return _mistakesCount; }
    int ItemsLeft() const { return _itemsLeft; }
    int DifficultyIndex() const { return _currentDifficultyIndex; }
    const LevelSettings& CurrentLevel() const { return _levelSettings; }
    const GarbageConveyor& Conveyor() const { return *_garbageConveyor; }

    void CheckFields() const override;

private:
    void OnInitializeGame(bool forceStart) override {}
    void OnGameEnded(int timesPlayed) override {}
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlayNextLevel();
    void UpdateUI();
    void SetMistakesCount(int count);
    void PlayIntro();
    void TurnOnConveyor(Action onTargetShown);
    void OnTouch(const minigame::FingerHit& hit);
    void PlayCorrectParticle(Vec3 position);
    void OnGarbageChecked(bool checkResult);
    void RightCheck();
    void WrongCheck();
    void EndGame(XRayState state);
    void FingerHelper();
    Routine FollowHelpedGarbage();
    void StopFinger();

    std::vector<DifficultySettings> _difficultySettings;
    LevelConfigurator* _levelConfigurator = nullptr;
    Renderer* _fadeScreen = nullptr;
    CanvasGroup* _taskCanvas = nullptr;
    UiText* _itemsCountText = nullptr;
    UiImage* _targetGarbageImage = nullptr;
    int _maxMistakesCount = 3;
    Color _startBoilingProgressColor{0.56f, 0.82f, 0.31f};
    Color _endBoilingProgressColor{0.95f, 0.33f, 0.24f};
    CanvasGroup* _mistakesViewCanvas = nullptr;
    UiImage* _mistakesView = nullptr;
    scenario::VoiceLines _gameAudio;
    scenario::ActionSoundsPlayer* _actionSounds = nullptr;
    AudioSource* _audioSource = nullptr;
    AudioSource* _conveyorAudioSource = nullptr;
    float _conveyorSoundVolume = 0.4f;
    GarbageConveyor* _garbageConveyor = nullptr;
    Node* _correctActionParticlePrefab = nullptr;
    Node* _correctParticlesContainer = nullptr;
    minigame::Finger* _fingerHelper = nullptr;

    float _currentParallaxSpeed = 0;
    std::unique_ptr<foundation::PoolFactory> _correctParticlesPool;
    RoutineHandle _fingerMovingCoroutine;
    bool _isFingerShown = false;
    LevelSettings _levelSettings;
    DifficultySettings _currentDifficultySettings;
    int _currentDifficultyIndex = 0;
    int _itemsLeft = 0;
    bool _isTutorialEnd = false;
    Garbage* _helpedGarbage = nullptr;
    int _mistakesCount = 0;

    FIELDS(MinigameController, _difficultySettings, Required(_levelConfigurator), Required(_fadeScreen),
           Required(_taskCanvas), Required(_itemsCountText), Required(_targetGarbageImage), _maxMistakesCount,
           _startBoilingProgressColor, _endBoilingProgressColor, Required(_mistakesViewCanvas), Required(_mistakesView),
           _gameAudio, Required(_actionSounds), Required(_audioSource), Required(_conveyorAudioSource),
           _conveyorSoundVolume, Required(_garbageConveyor), Required(_correctActionParticlePrefab),
           Required(_correctParticlesContainer), Required(_fingerHelper))
};

} // namespace standalone_games::sort_garbage
