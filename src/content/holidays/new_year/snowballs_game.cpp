/*
 * Runs a snowball fight in which friends come up from hiding and taps throw balls at them until a
 * bar is full. Each friend has its own EnemyCycle, which hides, stands up, can be hit and throws
 * back; a hit stops the cycle, and the ball's landing starts it again. Taps go through
 * OnFingerDown to ThrowBall and UpdateProgress, and a full bar calls Win. Cycles and flying balls
 * keep references into _enemies, so that list must not change its size during the fight. Balls of
 * both sides share one pool.
 */
#include "content/holidays/new_year/snowballs_game.h"

#include "scenario/companion/tumo_skeleton_extensions.h"
#include "scenario/steps/awaited_step.h"

namespace content::new_year {

REGISTER_TYPE(SnowballsGame);

Node* SnowballsPool::Get()
{
    // The pool grows when it runs dry, so a ball can be had however many are in the air. Place,
    // size and activity are left to the caller, who must set them before the ball is seen.
    if (FreeSnowballs.empty())
        FreeSnowballs.push_back(Clone(Snowballprefab, Snowballprefab->Parent()));
    Node* snowball = FreeSnowballs.front();
    FreeSnowballs.erase(FreeSnowballs.begin());
    BusySnowballs.push_back(snowball);
    return snowball;
}

void SnowballsPool::Return(Node* snowball)
{
    std::erase(BusySnowballs, snowball);
    FreeSnowballs.push_back(snowball);
    snowball->SetActive(false);
}

void SnowballsGame::CheckFields() const
{
    MiniGame::CheckFields();
    if (_enemyMinHideTime < 0 || _enemyMaxHideTime < _enemyMinHideTime)
        throw ContentError("the friends' hiding times must be 0 or more, the least first");
    if (_progressPerTap <= 0 || _progressPerEnemy <= 0)
        throw ContentError("every snowball must fill the bar a little");
}

void SnowballsGame::OnInitialize()
{
    _screenParticlesPool =
        Make<foundation::PoolFactory>(_screenParticlePrefab->GetNode(), 2, _screenParticlePrefab->GetNode()->Parent());
    _worldParticlesPool =
        Make<foundation::PoolFactory>(_worldParticlePrefab->GetNode(), 4, _worldParticlePrefab->GetNode()->Parent());
    for (const SnowballsGameEnemy& enemy : _enemies)
        enemy.Collider->SetEnabled(false);
}

void SnowballsGame::OnStartScenario()
{
    if (Data.Enemies.size() != _enemies.size())
        throw ContentError("the snowball fight needs one record for each friend");
    _progress = 0;
    _lastThrowTime.reset();
    _lastFingerHelperTime.reset();
    _lastScaleHelperTime.reset();
    BaseInput.IsLock = true;

    // Half the view, cut down by the factor and measured from the camera: a view of 16 by 9 and a
    // factor of 0.5 give -4 to 4 across and -2.25 to 2.25 up. OnEnemyThrew adds the camera's
    // position.
    const Vec2 half = CommonData->Camera->ViewSize() * 0.5f * _screenThrowZoneFactor;
    _targetMin = -half;
    _targetMax = half;
    for (size_t i = 0; i < _enemies.size(); ++i) {
        SnowballsGameEnemy& enemy = _enemies[i];
        enemy.Skeleton = Data.Enemies[i];
        // Noted before the pulse, because ScaleItem looks the size up with at(), which throws for
        // a node that has no entry.
        _enemyDefaultScales[enemy.Skeleton->GetNode()] = enemy.Skeleton->GetNode()->LocalScale();
        ScaleItem(enemy.Skeleton->GetNode());
    }
    PlayTaskSound(true, [this] {
        if (HasEnded())
            return;
        for (SnowballsGameEnemy& enemy : _enemies)
            Activate(enemy);
        TweenFade(_canvasGroup, 1, BarFadeSeconds);
        BaseInput.IsLock = false;
        TimeHelpInvoker.Reset();
    });
    UpdateGameView();
    _fingerDown = BaseInput.OnFingerDown.Add(this, &SnowballsGame::OnFingerDown);
}

void SnowballsGame::ScaleItem(Node* enemy)
{
    // A pulse cut short would leave an odd size, so the noted one is put back before the next
    // grows from it. The two loops go up to 1.25 times and back, 0.8 seconds in all.
    KillTweens(enemy);
    const Vec3 size = _enemyDefaultScales.at(enemy);
    enemy->SetLocalScale(size);
    TweenScale(enemy, size * 1.25f, 0.4f).SetLoops(2, Loop::Yoyo);
}

void SnowballsGame::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

void SnowballsGame::Activate(SnowballsGameEnemy& enemy)
{
    enemy.Collider->SetEnabled(false);
    // Without the stop, a friend already in a cycle would get a second one, and both would switch
    // his collider.
    enemy.Cycle.Stop();
    enemy.Cycle = StartRoutine(EnemyCycle(enemy));
}

void SnowballsGame::Deactivate(SnowballsGameEnemy& enemy)
{
    enemy.Collider->SetEnabled(false);
    enemy.Cycle.Stop();
    LoopAnimation(enemy.Skeleton, AnimationTumo::Idle);
}

Routine SnowballsGame::EnemyCycle(SnowballsGameEnemy& enemy)
{
    // Hidden behind the wall, then up for a while, and a throw; and round again.
    for (;;) {
        enemy.Collider->SetEnabled(false);
        LoopAnimation(enemy.Skeleton, AnimationTumo::Lie);
        co_await Seconds(Random::Range(_enemyMinHideTime, _enemyMaxHideTime));
        LoopAnimation(enemy.Skeleton, AnimationTumo::Idle);
        OnEnemyIsAvailable(enemy);
        // The collider stays on through the standing time and the throw, until the next round
        // turns it off, so a friend can still be hit while throwing.
        enemy.Collider->SetEnabled(true);
        co_await Seconds(_enemyStandTime);
        OnEnemyThrew(enemy.SnowballThrowPoint);
        co_await PerformAnimation(enemy.Skeleton, AnimationTumo::Snowball_Shoot);
    }
}

void SnowballsGame::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    TerminateTaskSound();
    const Node* tapped = hit.Hit2D.GetNode();
    const auto enemy = std::ranges::find_if(_enemies, [tapped](const SnowballsGameEnemy& enemy) {
        return tapped && enemy.Collider->GetNode() == tapped && enemy.Collider->IsEnabled();
    });
    if (enemy != _enemies.end()) {
        SnowballsGameEnemy& hitEnemy = *enemy;
        // Turns the collider off before the ball flies, so the same friend can't be hit again
        // until the landing starts his cycle anew.
        Deactivate(hitEnemy);
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
        ResetHelpers();
        ThrowBall(hitEnemy.Collider->GetNode()->Position(), [this, &hitEnemy] {
            Activate(hitEnemy);
            PlayEffect(_enemyHitSound, _enemyHitSoundVolume);
        });
        UpdateProgress(_progressPerEnemy);
        return;
    }
    // The pause between throws holds back misses but not hits, though a hit also sets
    // _lastThrowTime and so delays a miss after it. A miss fills the bar too.
    if (_lastThrowTime && Time::Now() <= *_lastThrowTime + _timeBetweenThrows)
        return;
    ThrowBall(hit.Point(), [this] { PlayEffect(_enemyMisSound, _enemyMisSoundVolume); });
    UpdateProgress(_progressPerTap);
}

void SnowballsGame::ResetHelpers()
{
    HideFinger();
    TerminateTaskSound();
    // Counts as if both hints had just been given, so after a hit they wait out their full
    // intervals again.
    _lastFingerHelperTime = Time::Now();
    _lastScaleHelperTime = Time::Now();
}

void SnowballsGame::PlayEffect(AudioClip* clip, float volume) const
{
    if (Data.AudioSourcesPool)
        Data.AudioSourcesPool->PlaySound(clip, volume, false);
}

void SnowballsGame::Burst(foundation::PoolFactory* pool, Vec2 at) const
{
    if (auto* burst = dynamic_cast<toolkit::PoolableParticle*>(pool->GetFreeObject())) {
        burst->GetNode()->SetPosition(at);
        burst->Play(true);
    }
}

void SnowballsGame::ThrowBall(Vec2 target, Action onComplete)
{
    Node* snowball = _snowballsPool.Get();
    snowball->SetPosition(_startPlayerThrowPoint->Position());
    snowball->SetAngle(0);
    snowball->SetLocalScale(_screenSnowballScale);
    snowball->SetActive(true);
    _lastThrowTime = Time::Now();

    TweenScale(snowball, _enemySnowballScale, _throwDuration);
    TweenRotate(snowball, 90, _throwDuration, Turn::Beyond360);
    TweenJump(snowball, Vec3(target, 0), _throwDuration, {.Power = 1})
        .SetEase(Ease::OutSine)
        .OnComplete([this, snowball, target, onComplete = std::move(onComplete)] {
            Burst(_worldParticlesPool, target);
            PlayEffect(_hitSound, _hitSoundVolume);
            _snowballsPool.Return(snowball);
            // A snowball that lands after the end no longer wakes its friend.
            if (!HasEnded() && onComplete)
                onComplete();
        });
}

void SnowballsGame::UpdateProgress(float increase)
{
    // Kept within 0 to 1: at 0.95 a step of 0.1 gives 1, and the win follows.
    _progress = std::clamp(_progress + increase, 0.0f, 1.0f);
    UpdateGameView();
    if (_progress >= 1)
        Win();
    else
        BaseInput.IsLock = false;
}

void SnowballsGame::OnEnemyThrew(const Node* throwPoint)
{
    Node* snowball = _snowballsPool.Get();
    // The ball is taken now but stays hidden until the delay is over. Its start and target are
    // fixed now as well, so what the friend does meanwhile doesn't move the throw.
    snowball->SetActive(false);
    PlayEffect(_enemyThrowSound, _enemyThrowSoundVolume);
    const Vec2 camera = CommonData->Camera->GetNode()->Position();
    const Vec2 target =
        camera + Vec2(Random::Range(_targetMin.x, _targetMax.x), Random::Range(_targetMin.y, _targetMax.y));
    const Vec2 from = throwPoint->Position();
    After(EnemyThrowDelay + EnemySnowballShowDelay, [this, snowball, from, target] {
        snowball->SetPosition(from);
        snowball->SetAngle(0);
        snowball->SetLocalScale(_enemySnowballScale);
        snowball->SetActive(true);
        TweenScale(snowball, _screenSnowballScale, _throwDuration);
        TweenRotate(snowball, 40, _throwDuration, Turn::Beyond360);
        TweenJump(snowball, Vec3(target, 0), _throwDuration, {.Power = 1})
            .SetEase(Ease::InSine)
            .OnComplete([this, snowball, target] {
                Burst(_screenParticlesPool, target);
                PlayEffect(_playerHitSound, _playerHitSoundVolume);
                _snowballsPool.Return(snowball);
            });
    });
}

void SnowballsGame::OnEnemyIsAvailable(const SnowballsGameEnemy& enemy)
{
    const float now = Time::Now();
    // OnStartScenario leaves both times empty, so the first friend to stand up can get the pulse
    // and the finger at once; after that each hint keeps its own interval.
    if (!_lastScaleHelperTime || now > *_lastScaleHelperTime + PulseEverySeconds) {
        _lastScaleHelperTime = now;
        ScaleItem(enemy.Skeleton->GetNode());
    }
    if (!_lastFingerHelperTime || now > *_lastFingerHelperTime + FingerEverySeconds) {
        _lastFingerHelperTime = now;
        ShowFingerAtPoint(enemy.Collider->GetNode()->Position());
    }
}

void SnowballsGame::GameOver()
{
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    MiniGame::GameOver();
}

void SnowballsGame::Win()
{
    BaseInput.IsLock = true;
    TweenFade(_canvasGroup, 0, BarFadeSeconds);
    // The cycles must stop before the win animation starts, or a running one would put its own
    // animation over it.
    for (SnowballsGameEnemy& enemy : _enemies)
        Deactivate(enemy);
    for (SkeletonRenderer* friendOfTumo : Data.Enemies)
        PlayAnimationOnce(friendOfTumo, AnimationTumo::Win, NameOf(AnimationTumo::Idle));
    HideFinger();
    End({.Seconds = EndSeconds});
}

} // namespace content::new_year
