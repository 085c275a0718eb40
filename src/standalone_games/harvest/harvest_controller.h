#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/ui_image.h"
#include "scenario/audio/action_sounds.h"
#include "scenario/audio/audio_list.h"
#include "standalone_games/harvest/harvest_field.h"
#include "standalone_games/minigame_controller.h"

namespace standalone_games::harvest {

ENUM(EnvironmentType, Field, Garden);

/// One level: the food asked for, the spoken task, how many to pick (none: as many as the child can in 40 s), and
/// where it grows.
struct LevelSettings {
    const food::FoodData* FoodData = nullptr;
    std::vector<AudioClip*> TaskSoundSet;
    std::optional<int> ItemsToCollect;
    EnvironmentType Environment = EnvironmentType::Field;
};

/// One row of the difficulty list.
class DifficultySettings {
public:
    int LevelsCount() const { return _levelsCount; }
    float LevelSpeed() const { return _levelSpeed; }
    bool ItemsCounting() const { return _itemsCounting; }

private:
    int _levelsCount = 5;
    /// The camera's speed, in units a second.
    float _levelSpeed = 5;
    /// Levels ask for a number.
    bool _itemsCounting = true;

    RECORD_FIELDS(_levelsCount, _levelSpeed, _itemsCounting)
};

/// The rows in their order, then rows drawn at random from the whole list.
class DifficultyConfigurator : public Component {
public:
    DifficultyConfigurator() { SkipFrameHooks(); }

    const DifficultySettings& GetNext();

    void CheckFields() const override;

private:
    std::vector<DifficultySettings> _difficultySettings;
    size_t _cursor = 0;

    FIELDS(Component, _difficultySettings)
};

/// Draws each level: where, which food, how many.
class LevelConfigurator : public Component {
public:
    LevelConfigurator() { SkipFrameHooks(); }

    LevelSettings GetNext(const DifficultySettings& difficulty);

    void CheckFields() const override;

private:
    food::TaskSoundGenerator _taskSoundGenerator;
    food::FoodDataStorage* _foodDataStorage = nullptr;
    int _minItemsToCollect = 2;
    int _maxItemsToCollect = 10;
    std::vector<EnvironmentType> _environments{EnvironmentType::Field, EnvironmentType::Garden};
    std::vector<FoodType> _gardenFood{FoodType::Apple,     FoodType::Pear,       FoodType::Peach,     FoodType::Plum,
                                      FoodType::Raspberry, FoodType::Strawberry, FoodType::Blueberry, FoodType::Cherry};
    std::vector<FoodType> _fieldFood{FoodType::Carrot,   FoodType::Cabbage,  FoodType::Tomato,
                                     FoodType::Cucumber, FoodType::Eggplant, FoodType::Watermelon,
                                     FoodType::Melon,    FoodType::Pepper,   FoodType::Corn};

    FIELDS(Component, _taskSoundGenerator, Required(_foodDataStorage), _minItemsToCollect, _maxItemsToCollect,
           _environments, _gardenFood, _fieldFood)
};

struct HarvestMinigamePointsContext {
    /// Where Tumo stands while the child picks.
    Node* TumoPoint = nullptr;
    /// Where picked foods fly to.
    Node* BasketPoint = nullptr;

    RECORD_FIELDS(Required(TumoPoint), Required(BasketPoint))
};

/// The camera travels over a field or a garden, and Tumo walks along with his basket. Each level asks for one food,
/// a number of them or as many as the child can pick in 40 seconds; a tap on one of that kind picks it, a tap on
/// another shakes it and Tumo says no. Levels follow one another, harder after each block, until the child leaves.
class HarvestMinigameController : public MinigameController {
public:
    static constexpr float UncountableLevelTime = 40;
    static constexpr std::string_view StartSpeech = "START_SPEECH";

    bool IsLevelStarted() const { return _isLevelStarted; }
    const LevelSettings& CurrentLevel() const { return _levelSettings; }
    int ItemsLeft() const { return _itemsLeft; }
    float LevelTimer() const { return _levelTimer; }
    const std::vector<MovableEnvironmentPart*>& Environment(EnvironmentType type) const
    {
        return _environments.at(type);
    }

private:
    void OnInitializeGame(bool forceStart) override;
    void OnGameEnded(int timesPlayed) override {}
    void OnFirstFrame() override;
    void OnFrame() override;

    void SwitchEnvironment(EnvironmentType type, std::optional<FoodType> target, bool active);
    void NextDifficulty();
    void NextLevel();
    Routine Introduce();
    void StartLevel();
    void OnTouch(const minigame::FingerHit& hit);
    void WrongAction();
    void CountPick();
    void UpdateCounter();
    void FinishLevel();

    DifficultyConfigurator* _difficultyConfigurator = nullptr;
    LevelConfigurator* _levelConfigurator = nullptr;
    scenario::VoiceLines _gameAudio;
    scenario::ActionSoundsPlayer* _actionSounds = nullptr;
    AudioSource* _audioSource = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Node* _itemsTextCountContainer = nullptr;
    UiText* _itemsCountText = nullptr;
    UiImage* _itemImage = nullptr;
    HarvestMinigamePointsContext _pointsContext;
    std::vector<MovableEnvironmentPart*> _fieldSpawnControllers;
    std::vector<MovableEnvironmentPart*> _gardenSpawnControllers;
    SkeletonRenderer* _tumo = nullptr;
    Renderer* _fadeScreen = nullptr;
    Camera* _camera = nullptr;
    ParticleSystem* _finalBasketParticles = nullptr;
    /// The least time between two answers to wrong taps.
    float _wrongActionDuration = 2;

    const DifficultySettings* _difficultySettings = nullptr;
    LevelSettings _levelSettings;
    int _levelsCompletedCount = 0;
    std::map<EnvironmentType, std::vector<MovableEnvironmentPart*>> _environments;
    bool _isFirstLevel = true;
    int _itemsLeft = 0;
    float _levelTimer = 0;
    bool _isLevelStarted = false;
    float _levelSpeed = 0;
    float _lastWrongActionTime = -1000;

    FIELDS(MinigameController, Required(_difficultyConfigurator), Required(_levelConfigurator), _gameAudio,
           Required(_actionSounds), Required(_audioSource), Required(_canvasGroup), Required(_itemsTextCountContainer),
           Required(_itemsCountText), Required(_itemImage), _pointsContext, _fieldSpawnControllers,
           _gardenSpawnControllers, Required(_tumo), Required(_fadeScreen), _camera, Required(_finalBasketParticles),
           _wrongActionDuration)
};

} // namespace standalone_games::harvest
