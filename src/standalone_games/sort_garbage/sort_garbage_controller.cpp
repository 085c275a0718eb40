/*
 * Runs the levels of a belt game in a loop: LevelConfigurator draws a target kind and some foreign
 * kinds, and the controller presents them, starts the belt and counts verdicts until the level is
 * won or lost. Control passes through callbacks, from PlayNextLevel to PlayIntro and
 * TurnOnConveyor, then through RightCheck or WrongCheck to EndGame, which calls PlayNextLevel
 * again. _currentParallaxSpeed links the tweens that change it with OnFrame, which moves the belt
 * by it. Input stays locked from EndGame until the next target has been shown.
 */
#include "standalone_games/sort_garbage/sort_garbage_controller.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/sound_steps.h"

namespace standalone_games::sort_garbage {
namespace {

constexpr int ParticlePoolCapacity = 5;
/// Rows before this one are played once; then the game cycles from it to the last row.
constexpr int FirstRepeatedRow = 2;
constexpr float FadeSeconds = 1;
constexpr float CanvasFadeSeconds = 0.5f;
// Also the time the belt takes to come to rest in EndGame.
constexpr float SpeedUpSeconds = 1;
constexpr float FingerHideDelay = 2;
constexpr float HideTappedSeconds = 0.5f;
constexpr float PunchSeconds = 0.4f;

} // namespace

REGISTER_TYPE(LevelConfigurator);
REGISTER_TYPE(SortGarbageController);

void LevelConfigurator::CheckFields() const
{
    // Equal bounds are allowed and give a fixed number of pieces.
    if (_minItemsToCollect < 1 || _maxItemsToCollect < _minItemsToCollect)
        throw std::runtime_error("A level needs at least one piece to let through, and no more than it allows");
}

void LevelConfigurator::OnCreate()
{
    // The list holds addresses of the storage's own records, and every LevelSettings passes them
    // on, so the storage must outlive the levels.
    for (GarbageType type : _garbageDataStorage->Kinds())
        _availableGarbage.push_back(&_garbageDataStorage->GetData(type));
    _randomizedGarbageTasks = foundation::RandomList<const GarbageData*>::Sharing(_availableGarbage);
}

LevelSettings LevelConfigurator::GetNext(int levelGarbageCount, float targetProbability)
{
    LevelSettings settings;
    settings.TargetGarbageData = _randomizedGarbageTasks.Get();
    std::vector<const GarbageData*> others;
    for (const GarbageData* data : _availableGarbage) {
        if (data->Type != settings.TargetGarbageData->Type)
            others.push_back(data);
    }
    // The upper bound of Range is exclusive, hence the + 1: with 5 and 10 the call is Range(5,
    // 11), which gives 5 to 10.
    settings.ItemsToCollect = Random::Range(_minItemsToCollect, _maxItemsToCollect + 1);
    // The target takes one of the level's kinds, so 3 kinds leave 2 foreign ones. A count of 1
    // would leave none and is raised to 1; a count beyond the catalogue is cut to what there is.
    const int count = std::clamp(levelGarbageCount - 1, 1, static_cast<int>(others.size()));
    // Shuffling before the cut makes the kept kinds a random choice without repeats.
    foundation::Feature::Shuffle(others);
    others.resize(count);
    settings.WrongGarbageData = foundation::RandomList<const GarbageData*>(others);
    settings.TargetProbability = targetProbability;
    return settings;
}

void SortGarbageController::CheckFields() const
{
    MinigameController::CheckFields();
    // RightCheck wraps the index to FirstRepeatedRow, so that row must exist: index 2 needs three
    // rows.
    if (_difficultySettings.size() < FirstRepeatedRow + 1)
        throw std::runtime_error("The difficulty table needs at least three rows");
    // SetMistakesCount divides by this limit, so zero must not get through.
    if (_maxMistakesCount < 1)
        throw std::runtime_error("A level is lost after one mistake at least");
}

void SortGarbageController::OnFirstFrame()
{
    BaseInput.SetCamera(Camera::Main());
    BaseInput.OnFingerDown.Add(this, &SortGarbageController::OnTouch);
    BaseInput.IsLock = true;
    _garbageConveyor->SetCameraSettings(Camera::Main());
    _garbageConveyor->PrepareConveyor();
    _garbageConveyor->OnTrashChecked.Add(this, &SortGarbageController::OnGarbageChecked);
    PlayNextLevel();
    // The pool may come after PlayNextLevel because only a tap uses it, and input stays locked
    // until the fade and the showing of the target are over.
    _correctParticlesPool = std::make_unique<foundation::PoolFactory>(_correctActionParticlePrefab,
                                                                      ParticlePoolCapacity, _correctParticlesContainer);
}

void SortGarbageController::OnFrame()
{
    MinigameController::OnFrame();
    BaseInput.Update();
    // Called every frame, even between levels; a speed of 0 is what keeps the belt still then.
    // Time::Delta makes the speed a distance per second.
    _garbageConveyor->MoveParallax(Vec3(1, 0, 0) * _currentParallaxSpeed * Time::Delta());
}

void SortGarbageController::PlayNextLevel()
{
    _conveyorAudioSource->SetVolume(0);
    _currentParallaxSpeed = 0;
    // RightCheck has already moved the index on after a win. A loss leaves it alone, so the same
    // row is played again with a newly drawn level.
    _currentDifficultySettings = _difficultySettings.at(_currentDifficultyIndex);
    _levelSettings = _levelConfigurator->GetNext(_currentDifficultySettings.LevelGarbageTypesCount,
                                                 _currentDifficultySettings.TaskProbability);
    _itemsLeft = _levelSettings.ItemsToCollect;
    _targetGarbageImage->SetSprite(_levelSettings.TargetGarbageData->Sprite);
    UpdateUI();
    SetMistakesCount(0);
    PlayIntro();
}

void SortGarbageController::UpdateUI()
{
    _itemsCountText->SetText(std::to_string(_itemsLeft));
}

void SortGarbageController::SetMistakesCount(int count)
{
    _mistakesCount = count;
    // The share of allowed mistakes drives both the bar's length and its colour. With 1 mistake of
    // 3 the fill is 0.33, and the default red channel goes from 0.56 to 0.56 + 0.39 / 3 = 0.69.
    const float fill = static_cast<float>(count) / static_cast<float>(_maxMistakesCount);
    _mistakesView->SetFillAmount(fill);
    _mistakesView->SetColor(_startBoilingProgressColor +
                            (_endBoilingProgressColor - _startBoilingProgressColor) * Color{fill, fill, fill, fill});
}

void SortGarbageController::PlayIntro()
{
    _mistakesViewCanvas->SetAlpha(0);
    _taskCanvas->SetAlpha(0);
    _garbageConveyor->SetGarbageSettings(_levelSettings);
    TweenFade(_fadeScreen, 0, FadeSeconds).OnComplete([this] {
        // exchange returns the old flag and sets it in one step: the first level gets false and
        // plays the spoken line with the finger hint, while later ones get true and start the belt
        // at once.
        if (std::exchange(_isTutorialEnd, true)) {
            TurnOnConveyor({});
            return;
        }
        auto* intro = Make<scenario::PlaySoundScenario>(scenario::PlaySoundScenarioData{
            .Clip = _gameAudio[Name(IntroLine)], .Source = _audioSource, .ParentComponent = this, .WaitForEnd = true});
        intro->StartScenario([this] { TurnOnConveyor([this] { FingerHelper(); }); });
    });
}

void SortGarbageController::TurnOnConveyor(Action onTargetShown)
{
    // Everything that lets the level run waits for the X-ray to finish showing its target. The
    // action is moved into the callback because this method has returned by then.
    _garbageConveyor->ShowXRayTarget([this, onTargetShown = std::move(onTargetShown)] {
        _conveyorAudioSource->Play();
        TweenVolume(_conveyorAudioSource, _conveyorSoundVolume, SpeedUpSeconds);
        // Each step writes the member that OnFrame reads, so the belt gathers speed gradually from
        // the 0 set in PlayNextLevel.
        TweenValue(this, _currentParallaxSpeed, _currentDifficultySettings.ConveyorSpeed, SpeedUpSeconds,
                   [this](float speed) { _currentParallaxSpeed = speed; })
            .SetEase(Ease::InQuad);
        _garbageConveyor->EnableTrashChecking(true, XRayState::Idle);
        TweenFade(_taskCanvas, 1, CanvasFadeSeconds);
        TweenFade(_mistakesViewCanvas, 1, CanvasFadeSeconds);
        BaseInput.IsLock = false;
        // Later levels pass an empty action, which must not be called.
        if (onTargetShown)
            onTargetShown();
    });
}

void SortGarbageController::OnTouch(const minigame::FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    // A tap on nothing only plays a sound. Mistakes are counted in WrongCheck alone, when a
    // foreign piece reaches the X-ray.
    if (!hit.Hit2D) {
        _gameAudio.PlayIncorrectAudio(_audioSource);
        return;
    }
    auto* garbage = hit.Hit2D.GetNode()->Attached<Garbage>();
    if (!garbage)
        return;
    if (garbage->Type() == _levelSettings.TargetGarbageData->Type) {
        _gameAudio.PlayIncorrectAudio(_audioSource);
        // Finishes a punch still running from an earlier tap, so that quick taps don't start the
        // next one from a half-changed scale.
        CompleteTweens(garbage->GetNode());
        PunchScale(garbage, Vec3(0.4f), PunchSeconds, {.Vibrato = 4, .Elasticity = 1});
        return;
    }
    // Any rightly tapped piece dismisses the finger, not just the one it points at.
    if (_isFingerShown)
        StopFinger();
    _actionSounds->PlaySound(scenario::ActionSound::RightAction);
    PlayCorrectParticle(Vec3(hit.Ray.Origin.x, hit.Ray.Origin.y, 0));
    garbage->Hide(HideTappedSeconds);
}

void SortGarbageController::PlayCorrectParticle(Vec3 position)
{
    auto* particle = dynamic_cast<toolkit::PoolableParticle*>(_correctParticlesPool->GetFreeObject());
    // If the pool has no particle to give, the tap still counts and merely goes without the
    // effect.
    if (!particle)
        return;
    particle->GetNode()->SetPosition(position);
    particle->GetNode()->SetLocalRotation(FromEuler({-90, 0, 0}));
    particle->Play(true);
}

void SortGarbageController::OnGarbageChecked(bool checkResult)
{
    if (checkResult)
        RightCheck();
    else
        WrongCheck();
}

void SortGarbageController::RightCheck()
{
    --_itemsLeft;
    UpdateUI();
    if (_itemsLeft >= 1)
        return;
    _gameAudio.PlayCorrectAudio(_audioSource);
    // With four rows, wins lead through the indices 0, 1, 2, 3, 2, 3 and so on.
    if (++_currentDifficultyIndex >= std::ssize(_difficultySettings))
        _currentDifficultyIndex = FirstRepeatedRow;
    OnLevelCompleted();
    EndGame(XRayState::Idle);
}

void SortGarbageController::WrongCheck()
{
    // The bar is updated before the limit is tested, so the last mistake shows it full: with a
    // limit of 3, the third sets the fill to 1 and ends the level.
    SetMistakesCount(_mistakesCount + 1);
    if (_mistakesCount < _maxMistakesCount)
        return;
    _gameAudio.PlayIncorrectAudio(_audioSource);
    EndGame(XRayState::RedIdle);
}

void SortGarbageController::EndGame(XRayState state)
{
    // Taps and checking are turned off before the belt slows down. A verdict arriving while it
    // rolls out would find the counter at its limit and call EndGame a second time.
    BaseInput.IsLock = true;
    _garbageConveyor->EnableTrashChecking(false, state);
    // The belt comes to rest first, then the screen is covered, and only then does PlayNextLevel
    // change the task, out of the child's sight. PlayIntro uncovers it again.
    Sequence(this)
        .Append(TweenValue(this, _currentParallaxSpeed, 0, SpeedUpSeconds,
                           [this](float speed) { _currentParallaxSpeed = speed; })
                    .SetEase(Ease::InQuad))
        .Join(TweenVolume(_conveyorAudioSource, _conveyorSoundVolume, SpeedUpSeconds))
        .Append(TweenFade(_fadeScreen, 1, FadeSeconds))
        .OnComplete([this] {
            _conveyorAudioSource->Stop();
            PlayNextLevel();
        });
}

void SortGarbageController::FingerHelper()
{
    _helpedGarbage = _garbageConveyor->GetHelpedGarbage();
    // With no foreign piece in play there is nothing to point at, and the level goes on without
    // the hint.
    if (!_helpedGarbage)
        return;
    _fingerMovingCoroutine.Stop();
    // Stays set until the finger has hidden itself, so that OnTouch knows whether there is one to
    // stop.
    _isFingerShown = true;
    _fingerMovingCoroutine = StartRoutine(FollowHelpedGarbage());
    const Vec3 at = _helpedGarbage->GetNode()->Position();
    _fingerHelper->InitInPoint({at.x, at.y}).OnComplete([this] {
        _fingerHelper->TapAnimation();
        _fingerHelper->Hide().SetDelay(FingerHideDelay).OnComplete([this] {
            _isFingerShown = false;
            _fingerMovingCoroutine.Stop();
        });
    });
}

Routine SortGarbageController::FollowHelpedGarbage()
{
    // The belt carries the piece along, so the finger is moved after it each frame, keeping its
    // own depth. The routine ends by itself once the piece is out of play.
    while (!_helpedGarbage->IsChecked()) {
        const Vec3 at = _helpedGarbage->GetNode()->Position();
        _fingerHelper->GetNode()->SetPosition(Vec3(at.x, at.y, _fingerHelper->GetNode()->Position().z));
        co_await NextFrame();
    }
}

void SortGarbageController::StopFinger()
{
    // The routine goes first, so that it no longer moves the finger while that is hiding.
    _fingerMovingCoroutine.Stop();
    _fingerHelper->Hide();
    _isFingerShown = false;
}

} // namespace standalone_games::sort_garbage
