#pragma once

#include "engine/ui/ui_image.h"
#include "foundation/random_list.h"
#include "minigame/finger.h"
#include "minigame/help_invoker.h"
#include "minigame/hint_plan.h"
#include "scenario/audio/action_sounds.h"
#include "scenario/audio/audio_list.h"
#include "standalone_games/minigame_controller.h"
#include "standalone_games/oil_spots/oil_spots_objects.h"
#include "templates/movers/objects_mover.h"
#include "templates/movers/spawn_points.h"
#include "toolkit/effects/poolable_particle.h"
#include "toolkit/parallax/parallax.h"

namespace standalone_games::oil_spots {

/// One row of the difficulty table.
struct DifficultySettings {
    /// Most spots drifting at once.
    int MaxOilSpotsCount = 2;
    /// Spots to burst to win.
    int TargetDestroySpots = 5;
    /// Of the spots and the background, in units a second.
    float GameSpeed = 2;
    /// Least seconds between two spots.
    float SpawnDelta = 1.5f;

    RECORD_FIELDS(MaxOilSpotsCount, TargetDestroySpots, GameSpeed, SpawnDelta)
};

/// Hands out the rows in order, then any but the first at random.
class DifficultyConfigurator : public Component {
public:
    DifficultySettings GetNext();

    void CheckFields() const override;

private:
    std::vector<DifficultySettings> _difficultySettings;
    size_t _next = 0;

    FIELDS(Component, _difficultySettings)
};

/// A kind of spot and how many of it the pool makes at first.
class ObstaclesPoolTask : public foundation::IPoolTask {
public:
    Name ItemKey() const override { return foundation::PoolKeyOf(_itemPrefab->GetNode()); }
    const Node* ItemPrefab() const override { return _itemPrefab->GetNode(); }
    int DefaultPoolCapacity() const override { return _defaultPoolCapacity; }

private:
    OilSpot* _itemPrefab = nullptr;
    int _defaultPoolCapacity = 3;

    RECORD_FIELDS(Required(_itemPrefab), _defaultPoolCapacity)
};

/// Fish swim in under water while spots of oil drift at them from the right: the child bursts the spots before they
/// touch a fish, and taps a dirty fish to clean it. Enough spots burst win the level, and the fish swim into their
/// castle; three dirty fish at once lose it, and it is played again.
class DestroyOilSpots : public MinigameController {
public:
    static constexpr std::string_view HintLine = "M10_FISH_1";
    static constexpr std::string_view OpeningLine = "M10_MOM_1";

    bool IsPlayOpen() const { return !BaseInput.IsLock; }
    int LeftSpots() const { return _leftSpots; }
    int DirtyCount() const { return static_cast<int>(_dirtyReceivers.size()); }
    const DifficultySettings& Difficulty() const { return _difficultySettings; }
    const SpotsReceiversGroup* Formation() const { return _receiversGroup; }
    const std::vector<OilSpot*>& ActiveSpots() const { return _activeOilSpots; }
    /// Levels drawn in this load of the scene, lost ones too.
    int LevelsDrawn() const { return _levelsDrawn; }

    void CheckFields() const override;

private:
    using DirtyReceiver = std::pair<SpotsReceiver*, OilSpot*>;

    void OnInitializeGame(bool forceStart) override {}
    void OnGameEnded(int timesPlayed) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Gives the rungs of the scene's ladders their hints: the finger and the pulse on the spot to burst next, the
    /// fish's line (`HintLine`), and the finger put away (`HideFinger`).
    void RegisterLadders();
    void PrepareSpawnGeometry();
    void NextLevel(bool withNextDifficulty);
    void ClearSpots();
    void ChangeFormation();
    void Introduction();
    void BeginPlay();
    virtual void SpawnProcess();
    void OnSpotEnd(OilSpot* spot);
    void OnTouch(const minigame::FingerHit& hit);
    void PlayTapParticle(Vec3 position);
    void OnReceiverTap(SpotsReceiver* receiver, Vec3 position);
    void OnSpotReceived(SpotsReceiver* receiver, OilSpot* spot);
    void WinLevel();
    void LoseLevel();
    void StopPlay();
    void ReceiversLeave(Action onGone);
    void SwimToCastle(SpotsReceiver* receiver, float delay, Action onArrived);
    void ClosingCheck();
    /// The one way out of a level: it fades and draws the next one, once, however many paths ask for it.
    void FinishLevel(float delay, bool withNextDifficulty);
    OilSpot* HelpedSpot() const;

    CanvasGroup* _targetSpotsCanvasGroup = nullptr;
    UiText* _targetSpotsCountText = nullptr;
    UiImage* _fadeImage = nullptr;
    minigame::Finger* _fingerHelper = nullptr;
    scenario::VoiceLines _gameAudio;
    scenario::ActionSoundsPlayer* _actionSounds = nullptr;
    AudioSource* _audioSource = nullptr;
    DifficultyConfigurator* _difficultyConfigurator = nullptr;
    std::vector<SpotsReceiversGroup> _availableReceiversRanks;
    toolkit::Parallax* _backgroundParallax = nullptr;
    Node* _startPoint = nullptr;
    Node* _gamePoint = nullptr;
    std::vector<Node*> _finalRoute;
    Node* _castle = nullptr;
    float _castleCameraOffset = 18;
    foundation::PoolController* _obstaclesPool = nullptr;
    std::vector<ObstaclesPoolTask> _availableSpots;
    Node* _minHeightSpawnAnchor = nullptr;
    Node* _maxHeightSpawnAnchor = nullptr;
    float _destroyObstaclesOffset = 2;
    float _spawnObstaclesOffset = 2;
    float _spawnCellSize = 1.5f;
    toolkit::PoolableParticle* _tapParticlePrefab = nullptr;
    float _hideReceiversDuration = 3;
    minigame::HintPlan _hints;

    Camera* _camera = nullptr;
    DifficultySettings _difficultySettings;
    foundation::RandomList<SpotsReceiversGroup*> _randomizedReceiversGroups;
    SpotsReceiversGroup* _receiversGroup = nullptr;
    Vec3 _castleHiddenPosition;
    Vec3 _castleShownPosition;
    std::unique_ptr<foundation::PoolFactory> _particlesPool;
    std::unique_ptr<templates::HorizontalObstaclesMover<OilSpot>> _oilSpotsMover;
    std::unique_ptr<templates::HorizontalSpawnPointsProvider> _pointsProvider;
    foundation::RandomList<const ObstaclesPoolTask*> _oilSpotsSpawnKeys;
    std::vector<OilSpot*> _activeOilSpots;
    /// In the order in which they were hit.
    std::vector<DirtyReceiver> _dirtyReceivers;
    float _spawnTimer = 0;
    float _lastSpawnTime = 0;
    float _currentSpeed = 0;
    int _leftSpots = 0;
    bool _isSpawnAllowed = false;
    bool _isFirstLaunch = false;
    bool _isAnyDirtyReceiver = false;
    bool _allTaskSpotsDestroyed = false;
    bool _allReceiversChecked = false;
    /// Won or lost: no hit counts any more, and the spots stand still.
    bool _isLevelDecided = false;
    bool _isLevelFinishing = false;
    int _levelsDrawn = 0;

    FIELDS(MinigameController, Required(_targetSpotsCanvasGroup), Required(_targetSpotsCountText), Required(_fadeImage),
           Required(_fingerHelper), _gameAudio, Required(_actionSounds), Required(_audioSource),
           Required(_difficultyConfigurator), _availableReceiversRanks, Required(_backgroundParallax),
           Required(_startPoint), Required(_gamePoint), _finalRoute, Required(_castle), _castleCameraOffset,
           Required(_obstaclesPool), _availableSpots, Required(_minHeightSpawnAnchor), Required(_maxHeightSpawnAnchor),
           _destroyObstaclesOffset, _spawnObstaclesOffset, _spawnCellSize, Required(_tapParticlePrefab),
           _hideReceiversDuration, Required(_hints))
};

} // namespace standalone_games::oil_spots
