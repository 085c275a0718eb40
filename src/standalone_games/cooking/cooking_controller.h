#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "scenario/audio/action_sounds.h"
#include "scenario/audio/audio_list.h"
#include "standalone_games/cooking/cooking_items.h"
#include "standalone_games/minigame_controller.h"

namespace standalone_games::cooking {

/// One level: the food to catch, the spoken task, and how many.
struct LevelSettings {
    const food::FoodData* FoodData = nullptr;
    std::vector<AudioClip*> TaskSoundSet;
    int ItemsToCollect = 0;
};

/// Draws each level from the whole catalogue.
class LevelConfigurator : public Component {
public:
    LevelConfigurator() { SkipFrameHooks(); }

    LevelSettings GetNext();

    void CheckFields() const override;

private:
    void OnCreate() override;

    food::TaskSoundGenerator _taskSoundGenerator;
    food::FoodDataStorage* _foodDataStorage = nullptr;
    int _minItemsToCollect = 3;
    int _maxItemsToCollect = 20;

    std::vector<FoodType> _availableFoodTypes;

    FIELDS(Component, _taskSoundGenerator, Required(_foodDataStorage), _minItemsToCollect, _maxItemsToCollect)
};

/// Where the food's picture and its counter stand while the task is told, and during play; where caught pieces go.
struct CookingMinigamePointsContext {
    Node* FoodViewStartPoint = nullptr;
    Node* FoodViewEndPoint = nullptr;
    Node* FoodCountStartPoint = nullptr;
    Node* FoodCountEndPoint = nullptr;
    Node* Pan = nullptr;

    RECORD_FIELDS(Required(FoodViewStartPoint), Required(FoodViewEndPoint), Required(FoodCountStartPoint),
                  Required(FoodCountEndPoint), Required(Pan))
};

/// Tumo cooks at a pan, and food and rubbish fall from the top. The child taps the pieces of the food asked for,
/// which jump into the pan. From the third wrong action in a row on (a tap on anything else, or a wanted piece that
/// falls past) the pan boils a step higher; at six it boils over and the level is lost. Catching the number asked
/// for wins it. Either way a new level follows, until the child leaves.
class CookingMinigameController : public MinigameController {
public:
    static constexpr int BoilingSegments = 6;
    static constexpr std::string_view IntroLine = "MOM_1";

    int BoilingProgress() const { return _boilingProgress; }
    int ItemsLeft() const { return _itemsLeft; }
    int DifficultyIndex() const { return _currentDifficultyIndex; }
    const LevelSettings& CurrentLevel() const { return _levelSettings; }
    /// Things fall and the child may tap.
    bool IsPlaying() const { return !BaseInput.IsLock; }
    const IngredientSpawner& Spawner() const { return *_ingredientSpawner; }

    void CheckFields() const override;

private:
    void OnInitializeGame(bool forceStart) override {}
    void OnGameEnded(int timesPlayed) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetBoilingProgress(int progress);
    void UpdatePanSounds(bool boiling);
    void PlayNextLevel();
    void UpdateUI();
    Routine PlayIntro();
    Routine Countdown(size_t index);
    void StartLevel();
    void OnTouch(const minigame::FingerHit& hit);
    void WrongDecision(bool incorrectTap);
    void OnIngredientMissed() { WrongDecision(false); }
    void RightDecision();
    void StopLevel();
    void ResetScene(Action onComplete);
    void PlayTumo(scenario::AnimationTumo animation, Action then = {});

    CookingMinigamePointsContext _pointsContext;
    std::vector<DifficultySettings> _difficultySettings;
    LevelConfigurator* _levelConfigurator = nullptr;
    IngredientSpawner* _ingredientSpawner = nullptr;
    scenario::VoiceLines _gameAudio;
    scenario::ActionSoundsPlayer* _actionSounds = nullptr;
    AudioSource* _audioSource = nullptr;
    AudioSource* _vegetableFallAudioSource = nullptr;
    AudioSource* _panAudioSource = nullptr;
    AudioClip* _boilingSound = nullptr;
    AudioClip* _burningSound = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    UiImage* _itemViewBackground = nullptr;
    UiText* _itemsCountText = nullptr;
    UiText* _countdownText = nullptr;
    UiImage* _itemImage = nullptr;
    Renderer* _fadeScreen = nullptr;
    UiImage* _tutorialScreen = nullptr;
    ParticleSystem* _defaultParticles = nullptr;
    ParticleSystem* _dropIngredientParticles = nullptr;
    ParticleSystem* _boilingParticles = nullptr;
    ParticleSystem* _boiledAwayParticles = nullptr;
    SkeletonRenderer* _tumo = nullptr;
    CanvasGroup* _boilingProgressCanvas = nullptr;
    UiImage* _boilingProgressView = nullptr;
    Color _startBoilingProgressColor{0.4f, 0.8f, 0.3f};
    Color _endBoilingProgressColor{0.95f, 0.25f, 0.2f};
    std::vector<std::string> _countdownAudioList{"MOM_2", "MOM_3", "MOM_4", "MOM_5"};
    std::vector<std::string> _countdownTextList{"3", "2", "1", "GO!"};

    int _boilingProgress = 0;
    int _itemsLeft = 0;
    int _currentDifficultyIndex = 0;
    LevelSettings _levelSettings;
    DifficultySettings _currentDifficultySettings;
    int _correctActions = 0;
    int _wrongActions = 0;
    bool _canMakeWrongDecision = false;

    FIELDS(MinigameController, _pointsContext, _difficultySettings, Required(_levelConfigurator),
           Required(_ingredientSpawner), _gameAudio, Required(_actionSounds), Required(_audioSource),
           Required(_vegetableFallAudioSource), Required(_panAudioSource), Required(_boilingSound),
           Required(_burningSound), Required(_canvasGroup), Required(_itemViewBackground), Required(_itemsCountText),
           Required(_countdownText), Required(_itemImage), Required(_fadeScreen), Required(_tutorialScreen),
           Required(_defaultParticles), Required(_dropIngredientParticles), Required(_boilingParticles),
           Required(_boiledAwayParticles), Required(_tumo), Required(_boilingProgressCanvas),
           Required(_boilingProgressView), _startBoilingProgressColor, _endBoilingProgressColor, _countdownAudioList,
           _countdownTextList)
};

} // namespace standalone_games::cooking
