/*
 * Runs a tapping game in which pooled stars cross the camera's view and are either caught or lost.
 * OnFrame drives the spawn timer, and StarFallProcess takes a star from the pool, listens for its
 * loss and sends it off. A lost star raises OnStarFallen and goes back to the pool at the end of
 * its path; a tapped one has its fall stopped and stays in the sky. Each catch speaks the next
 * counting clip, and the game is won from the callback of a clip once enough stars are caught.
 */
#include "content/weather/star/star_fall.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/feature.h"
#include "scenario/steps/flow_steps.h"

namespace content::star {

using enum AudioNames;

namespace {

constexpr float LostShrinkSeconds = 0.7f;
constexpr float CaughtGlowSeconds = 0.5f;
constexpr float CaughtGlideSeconds = 0.5f;
constexpr float RockingSeconds = 3;
constexpr float StarFallPraiseSeconds = 2;

} // namespace

void FallingStar::InitializeItem()
{
    _collider = Attached<Collider2D>();
}

// Clears what the last fall left behind, tweens included. The scale lock is opened by hand,
// because otherwise only the end of a punch opens it.
void FallingStar::ResetPoolItem()
{
    _isScaleLocked = false;
    _isDestroyed = false;
    _fallingParticle->Stop();
    _fallingParticle->Clear();
    KillTweens(GetNode());
}

void FallingStar::Fall(AudioClip* fallingSound, AudioSource* fallingSoundSource, Vec3 start, Vec3 target,
                       float autoDestroyHeight, float scale, float fallingSpeed, float rotation)
{
    _starColorSetter->ShuffleColor();
    _fallingParticle->SetStartColor(_starColorSetter->GetColor());
    _collider->SetEnabled(true);
    Node* node = GetNode();
    node->SetPosition(start);
    node->SetAngle(0);
    node->SetLocalScale(Vec3(scale));
    _drift = target.x < start.x ? -1.f : 1.f;
    // The time comes from the distance, so that the speed holds on any slant: 14 units at 3.5
    // units a second take 4 seconds.
    const float seconds = glm::distance(start, target) / fallingSpeed;
    _fallingParticle->Clear();
    _fallingParticle->Play();
    _fallingParticle->Emit(20);
    // A pooled star may still hold the sound of an earlier fall. Without this, catching it during
    // a silent fall would terminate that old scenario.
    _fallingSound = nullptr;
    if (fallingSound && fallingSoundSource) {
        _fallingSound = Make<scenario::PlaySoundScenario>(
            scenario::PlaySoundScenarioData{.Clip = fallingSound, .Source = fallingSoundSource});
        _fallingSound->StartScenario({});
    }
    TweenMove(node, Vec2(target), seconds)
        .SetEase(Ease::Linear)
        .OnUpdate([this, node, rotation, autoDestroyHeight] {
            node->SetAngle(node->Angle() + rotation * Time::Delta());
            // The star keeps moving below this height until it reaches the target, so the flag is
            // what limits Lose to one call a fall.
            if (!_isDestroyed && node->Position().y < autoDestroyHeight)
                Lose();
        })
        .OnComplete([this] { ReturnToPool(); });
}

// The move tween is left running: the star goes on down while it shrinks, and the end of that
// tween returns it to the pool. The flag is set before the event, so listeners already see the
// star as destroyed.
void FallingStar::Lose()
{
    _collider->SetEnabled(false);
    _fallingParticle->Stop();
    _isDestroyed = true;
    TweenScale(GetNode(), 0, LostShrinkSeconds);
    OnStarFallen.Raise(this);
}

void FallingStar::StopFalling(const Rect& sky)
{
    if (IGameScenario* sound = std::exchange(_fallingSound, nullptr))
        sound->TerminateScenario();
    // Caught counts as destroyed too, so a second tap on this star is a miss and the help passes
    // it by.
    _isDestroyed = true;
    Node* node = GetNode();
    KillTweens(node);
    _fallingParticle->Stop();
    const Rect star = _collider->WorldShape().Bounds();
    // Capping the size at that of the sky keeps the clamp's lower bound from passing its upper
    // one; a star wider than the sky is simply centred.
    const Vec2 half = glm::min(star.Size(), sky.Size()) / 2.f;
    // In a sky from -8 to 8, a star 2 wide centred at 7.6 may have its centre between -7 and 7, so
    // it glides 0.6 to the left. The shift is added to the node's position, as the collider's
    // centre may lie elsewhere.
    const Vec2 middle = glm::clamp(star.Center(), sky.Min + half, sky.Max - half);
    if (middle != star.Center())
        TweenMove(node, Vec2(node->Position()) + middle - star.Center(), CaughtGlideSeconds).SetEase(Ease::OutQuad);
    _collider->SetEnabled(false);
    const float angle = Random::Range(MinIdleRotation, MaxIdleRotation);
    TweenFade(_backLight, 1, CaughtGlowSeconds);
    // Rocks without end between the angle at the catch and one 60 to 90 degrees away. From 20
    // degrees, with a drift of -1 and a draw of 70, the far end is -50.
    TweenRotate(node, node->Angle() + angle * _drift, RockingSeconds).SetEase(Ease::Linear).SetLoops(-1, Loop::Yoyo);
}

void FallingStar::PunchScale(float value, float duration, int vibrato)
{
    // A punch asked for during another is dropped, not queued; it would take its strength from a
    // scale in mid-swing.
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* node = GetNode();
    engine::PunchScale(node, node->LocalScale() * value, duration, {.Vibrato = vibrato, .Elasticity = 1})
        .OnComplete([this] { _isScaleLocked = false; });
}

void StarFall::CheckFields() const
{
    HintedGame::CheckFields();
    // Both speeds end up as divisors, in Fall and in the spin of a new star, and std::clamp needs
    // its bounds in order.
    if (_minFallingSpeed <= 0 || _maxFallingSpeed < _minFallingSpeed)
        throw std::invalid_argument("the falling speeds must be above 0, the least first");
}

void StarFall::OnInitialize()
{
    _activeStars.clear();
    _activeStars.reserve(static_cast<size_t>(_defaultStarsCount));
    _currentFallingSpeed = _minFallingSpeed;
    _currentCaughtStars = 0;
    _starFallTimer = 0;
    Moves.Needed = static_cast<int>(_counterClips.size());
    _starsPool = Make<foundation::PoolFactory>(_starPrefab->GetNode(), _defaultStarsCount, _starsContainer);
}

void StarFall::OnStartScenario()
{
    _starFallTimer += _currentFallingSpeed;
    const Camera* camera = CommonData->Camera;
    const Vec3 eye = camera->GetNode()->Position();
    const float height = camera->Size();
    const float width = camera->ViewSize().x / 2;
    // Size is taken as half the view's height: with the camera at y 0 and a size of 5, stars start
    // at 7 and aim for -9, both out of sight. Sideways, both ends of the path keep 2 units inside
    // the view's edges.
    _spawnStarsHeight = eye.y + height + SpawnStartCameraOffset;
    _destroyStarsHeight = eye.y - height - DestroyStarsCameraOffset;
    _leftSpawnBound = eye.x - width + SideSpawnOffset;
    _rightSpawnBound = eye.x + width - SideSpawnOffset;

    ListenTo(&StarFall::OnFingerDownHandler);
    // The lock holds back the stars as well as the touches, since OnFrame spawns nothing under it.
    // The tutorial lifts it after a second, before the first line is spoken.
    BaseInput.IsLock = true;
    _isTutorialPlaying = true;

    const auto say = [this](AudioNames line) {
        return Make<PlaySoundScenario>(PlaySoundScenarioData{
            .Clip = ClipOf(line), .Source = VoiceSource(), .ParentComponent = this, .WaitForEnd = true});
    };
    SequenceScenarioData tutorial;
    tutorial.Append(Make<WaitScenario>(WaitScenarioData{.WaitTime = 1}));
    tutorial.Append(CustomScenario::Immediate([this] {
        BaseInput.IsLock = false;
        Moves.Done = _currentCaughtStars;
        Moves.Show();
    }));
    tutorial.Append(say(STAR_MOM_11));
    tutorial.Append(say(STAR_MOM_12));
    _tutorialSequence = Make<SequenceScenario>(std::move(tutorial));
    _tutorialSequence->StartScenario([this] { _isTutorialPlaying = false; });
}

void StarFall::OnFrame()
{
    // ReadTouches stands first so that it is called on locked frames too.
    if (!ReadTouches() || BaseInput.IsLock)
        return;
    StarFallProcess();
    if (IdleClockRuns())
        TimeHelpInvoker.Update();
}

void StarFall::StarFallProcess()
{
    _starFallTimer += Time::Delta();
    if (BaseInput.IsLock || _starFallTimer < _spawnDelta)
        return;
    // When no star is free the timer keeps its value, so the next frame tries again instead of
    // waiting another _spawnDelta.
    auto* star = dynamic_cast<FallingStar*>(_starsPool->GetFreeObject());
    if (!star)
        return;
    _starFallTimer = 0;

    const float startX = Random::Range(_leftSpawnBound, _rightSpawnBound);
    const float targetX = Random::Range(_leftSpawnBound, _rightSpawnBound);
    const float scale = Random::Range(_minStarScale, _maxStarScale);
    const float speed = Random::Range(_minFallingSpeed, _maxFallingSpeed);
    const float side = startX - targetX < 0 ? -1.f : 1.f;
    // Faster stars spin faster, and the sign is opposite to the sideways travel: with the default
    // fields, a star going right at 2 units a second turns by 90 * 2 / 3.5, about -51 degrees a
    // second.
    const float rotation = side * _fallingRotation * speed / _maxFallingSpeed;

    // Taken off again at the loss or the catch; a reused star would otherwise have this handler
    // added twice.
    star->OnStarFallen.Add(this, &StarFall::OnStarFallenHandler);
    _activeStars.push_back(star);
    AudioClip* sound = _isTutorialPlaying ? nullptr : ClipOf(STAR_FALL);
    AudioSource* source = _isTutorialPlaying ? nullptr : Hub()->GetFreeCustomSource();
    star->Fall(sound, source, {startX, _spawnStarsHeight, 0}, {targetX, _destroyStarsHeight, 0},
               _autoDestroyStarBound->Position().y, scale, speed, rotation);
}

void StarFall::OnStarFallenHandler(FallingStar* star)
{
    std::erase(_activeStars, star);
    star->OnStarFallen.Remove(this, &StarFall::OnStarFallenHandler);
    _currentFallingSpeed = std::clamp(_currentFallingSpeed - _changingSpeedDelta, _minFallingSpeed, _maxFallingSpeed);
}

void StarFall::OnFingerDownHandler(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    auto* star = hit.Hit2D.Attached<FallingStar>();
    if (!star || star->IsDestroyed())
        return MisTap();
    ResetHelpers();
    star->StopFalling(CommonData->Camera->ViewBounds());
    // StopFalling raises no event, so the clean-up that OnStarFallenHandler does for a lost star
    // is done here by hand.
    star->OnStarFallen.Remove(this, &StarFall::OnStarFallenHandler);
    std::erase(_activeStars, star);
    _currentFallingSpeed = std::clamp(_currentFallingSpeed + _changingSpeedDelta, _minFallingSpeed, _maxFallingSpeed);
    PlayShortParticlesAtPoint(star->GetNode()->Position());
    PlayActionSound(ActionSound::RightAction, true);
    const int needed = static_cast<int>(_counterClips.size());
    // The index is the number of stars caught before this one, so the third catch speaks clip 2.
    // The lock set below at the last catch keeps later taps from running past the end of the list.
    Speak(_counterClips[static_cast<size_t>(_currentCaughtStars)], [this, needed] {
        // A number cut short by the next one is heard out with it, and the first to find them all caught wins.
        if (_currentCaughtStars >= needed && !HasEnded())
            Win();
    });
    ++_currentCaughtStars;
    Moves.Count();
    if (_currentCaughtStars >= needed)
        BaseInput.IsLock = true;
}

void StarFall::Win()
{
    Moves.Hide();
    StopListening();
    End({.ConfettiAt = _confettiPlayingPoint, .Seconds = StarFallPraiseSeconds});
}

void StarFall::ResetHelpers()
{
    _isTutorialPlaying = false;
    // The pointer is emptied before the call, so a later reset does not terminate the same
    // tutorial again.
    if (IGameScenario* tutorial = std::exchange(_tutorialSequence, nullptr))
        tutorial->TerminateScenario();
    HideFinger();
    TimeHelpInvoker.Reset();
}

std::vector<FallingStar*> StarFall::GetHelpedStars() const
{
    std::vector<FallingStar*> stars = _activeStars;
    std::erase_if(stars, std::mem_fn(&FallingStar::IsDestroyed));
    return stars;
}

void StarFall::PulseHelp()
{
    for (FallingStar* star : GetHelpedStars())
        star->PunchScale(0.5f, 0.5f, 4);
}

REGISTER_TYPE(FallingStar);
REGISTER_TYPE(StarFall);

} // namespace content::star
