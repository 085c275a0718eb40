#pragma once

#include "content/holidays/new_year/fireworks_game.h"
#include "engine/collision/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace content::new_year {

struct SnowballsGameData {
    /// Tumo's friends, who hide behind their snow walls and throw back.
    std::vector<SkeletonRenderer*> Enemies;
    CustomAudioSourcePool* AudioSourcesPool = nullptr;
};

/// One of the friends in the snowball fight, in the order of the game's `Enemies`.
struct SnowballsGameEnemy {
    /// Where a tap hits the friend: on only while the friend stands.
    Collider2D* Collider = nullptr;
    Node* SnowballThrowPoint = nullptr;

    SkeletonRenderer* Skeleton = nullptr;
    RoutineHandle Cycle;

    RECORD_FIELDS(Required(Collider), Required(SnowballThrowPoint))
};

/// The snowballs, made from one template as they are needed.
struct SnowballsPool {
    Node* Snowballprefab = nullptr;
    std::vector<Node*> BusySnowballs;
    std::vector<Node*> FreeSnowballs;

    /// Neither shown nor hidden.
    Node* Get();
    void Return(Node* snowball);

    RECORD_FIELDS(Required(Snowballprefab))
};

/// A snowball fight: each friend lies behind a wall of snow for a while, stands up for a few seconds and throws a
/// snowball at the screen. Every tap throws one of the child's from the bottom of the view to the finger, and one that
/// hits a standing friend sends it back behind its wall. The bar fills a little with every throw, more with every
/// hit, and the game is won when it is full. No tap is wrong.
class SnowballsGame : public MiniGame<SnowballsGameData> {
public:
    void CheckFields() const override;

private:
    static constexpr float TaskAfterSeconds = 15;
    static constexpr float BarFadeSeconds = 1;
    static constexpr float PulseEverySeconds = 8;
    static constexpr float FingerEverySeconds = 12;
    static constexpr float EnemyThrowDelay = 0.3f;
    static constexpr float EnemySnowballShowDelay = 0.2f;
    static constexpr float EndSeconds = 2;

    void OnInitialize() override;
    void OnStartScenario() override;
    void OnFrame() override;
    void GameOver() override;
    void Win();

    void Activate(SnowballsGameEnemy& enemy);
    void Deactivate(SnowballsGameEnemy& enemy);
    Routine EnemyCycle(SnowballsGameEnemy& enemy);
    void ScaleItem(Node* enemy);
    void UpdateGameView() { _progressView->SetFillAmount(_progress); }
    void OnFingerDown(const FingerHit& hit);
    void ResetHelpers();
    void ThrowBall(Vec2 target, Action onComplete);
    void UpdateProgress(float increase);
    void OnEnemyThrew(const Node* throwPoint);
    void OnEnemyIsAvailable(const SnowballsGameEnemy& enemy);
    void PlayEffect(AudioClip* clip, float volume) const;
    void Burst(foundation::PoolFactory* pool, Vec2 at) const;

    /// Progress for a snowball that hits nobody, and for one that hits a friend.
    float _progressPerTap = 0.05f;
    float _progressPerEnemy = 0.15f;
    float _enemyStandTime = 3;
    float _enemyMinHideTime = 3;
    float _enemyMaxHideTime = 10;
    CanvasGroup* _canvasGroup = nullptr;
    UiImage* _progressView = nullptr;
    std::vector<SnowballsGameEnemy> _enemies;
    AudioClip* _enemyThrowSound = nullptr;
    float _enemyThrowSoundVolume = 0.5f;
    AudioClip* _hitSound = nullptr;
    float _hitSoundVolume = 0.5f;
    AudioClip* _enemyMisSound = nullptr;
    float _enemyMisSoundVolume = 0.5f;
    AudioClip* _enemyHitSound = nullptr;
    float _enemyHitSoundVolume = 0.5f;
    AudioClip* _playerHitSound = nullptr;
    float _playerHitSoundVolume = 0.5f;
    SnowballsPool _snowballsPool;
    toolkit::PoolableParticle* _screenParticlePrefab = nullptr;
    toolkit::PoolableParticle* _worldParticlePrefab = nullptr;
    Node* _startPlayerThrowPoint = nullptr;
    float _throwDuration = 1;
    float _screenSnowballScale = 1;
    float _enemySnowballScale = 1;
    /// The least time between two throws that hit nobody.
    float _timeBetweenThrows = 1;
    /// The share of the view in which the friends' snowballs land.
    float _screenThrowZoneFactor = 0.5f;

    foundation::PoolFactory* _screenParticlesPool = nullptr;
    foundation::PoolFactory* _worldParticlesPool = nullptr;
    /// The least and the most offsets from the camera at which the friends' snowballs land.
    Vec2 _targetMin{0};
    Vec2 _targetMax{0};
    std::optional<float> _lastThrowTime;
    float _progress = 0;
    std::optional<float> _lastFingerHelperTime;
    std::optional<float> _lastScaleHelperTime;
    std::map<const Node*, Vec3> _enemyDefaultScales;
    Subscription _fingerDown = Subscription::None;

    FIELDS(MiniGame, _progressPerTap, _progressPerEnemy, _enemyStandTime, _enemyMinHideTime, _enemyMaxHideTime,
           Required(_canvasGroup), Required(_progressView), Required(_enemies), Required(_enemyThrowSound),
           _enemyThrowSoundVolume, Required(_hitSound), _hitSoundVolume, Required(_enemyMisSound), _enemyMisSoundVolume,
           Required(_enemyHitSound), _enemyHitSoundVolume, Required(_playerHitSound), _playerHitSoundVolume,
           _snowballsPool, Required(_screenParticlePrefab), Required(_worldParticlePrefab),
           Required(_startPlayerThrowPoint), _throwDuration, _screenSnowballScale, _enemySnowballScale,
           _timeBetweenThrows, _screenThrowZoneFactor)
};

} // namespace content::new_year
