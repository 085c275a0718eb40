/*
 * Drives the harvest game as a loop: NextDifficulty takes a row, NextLevel draws and sets up a
 * level, Introduce speaks the task, StartLevel lets it run, and FinishLevel leads back to one of
 * the first two. While a level runs, OnFrame moves the camera and OnTouch turns taps into picks or
 * refusals. `_isLevelStarted` gates both, and whether ItemsToCollect holds a number decides if the
 * level ends by count or by time.
 */
#include "standalone_games/harvest/harvest_controller.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/sound_steps.h"

namespace standalone_games::harvest {
namespace {

using scenario::AnimationTumo;

constexpr float FadeSeconds = 1;
constexpr float PanelFadeSeconds = 0.5f;
constexpr float SpeedUpSeconds = 3;
constexpr float TumoWalkSpeed = 3;
constexpr float CameraDepth = 10;

} // namespace

REGISTER_TYPE(DifficultyConfigurator);
REGISTER_TYPE(LevelConfigurator);
REGISTER_TYPE(HarvestMinigameController);

// FinishLevel compares its count with LevelsCount after adding one, so a row with 0 levels would
// never be matched. The speed must be positive because the strips only jump ahead to the right.
void DifficultyConfigurator::CheckFields() const
{
    if (_difficultySettings.empty())
        throw std::runtime_error("The difficulty list is empty");
    for (const DifficultySettings& row : _difficultySettings) {
        if (row.LevelsCount() < 1 || row.LevelSpeed() <= 0)
            throw std::runtime_error("A difficulty needs one level at least, and a speed");
    }
}

// With three rows, the first three calls give rows 0, 1 and 2, and later calls draw from those
// three, repeats included. The caller keeps the address of the row, so the list must not change
// while the game runs.
const DifficultySettings& DifficultyConfigurator::GetNext()
{
    if (_cursor < _difficultySettings.size())
        return _difficultySettings[_cursor++];
    return _difficultySettings[static_cast<size_t>(Random::Range(0, static_cast<int>(_difficultySettings.size())))];
}

void LevelConfigurator::CheckFields() const
{
    if (_minItemsToCollect < 1 || _maxItemsToCollect < _minItemsToCollect)
        throw std::runtime_error("A level asks for one food at least, and no more than its most");
    // Caught here because GetNext passes the drawn number on to the sound generator.
    if (_maxItemsToCollect > _taskSoundGenerator.LargestCount())
        throw std::runtime_error(fmt::format("A level may ask for {} foods, but only {} numbers can be said",
                                             _maxItemsToCollect, _taskSoundGenerator.LargestCount()));
    if (_environments.empty() || _gardenFood.empty() || _fieldFood.empty())
        throw std::runtime_error("Levels need a place and foods that grow there");
}

LevelSettings LevelConfigurator::GetNext(const DifficultySettings& difficulty)
{
    LevelSettings settings;
    // The place comes first, since it decides which list the food is drawn from.
    settings.Environment = foundation::Feature::Some(_environments);
    const FoodType type =
        foundation::Feature::Some(settings.Environment == EnvironmentType::Garden ? _gardenFood : _fieldFood);
    settings.FoodData = &_foodDataStorage->GetData(type);
    // Without counting, ItemsToCollect stays empty, which marks a timed level for the controller.
    // The upper bound is exclusive, hence the + 1: limits of 2 and 10 give Range(2, 11), so 10 can
    // be drawn.
    if (difficulty.ItemsCounting())
        settings.ItemsToCollect = Random::Range(_minItemsToCollect, _maxItemsToCollect + 1);
    settings.TaskSoundSet = _taskSoundGenerator.GetTaskSoundSet(*settings.FoodData, settings.ItemsToCollect);
    return settings;
}

void HarvestMinigameController::OnInitializeGame(bool)
{
    // SwitchEnvironment looks places up with at(), which throws for a missing key, so both must be
    // entered before the first frame's setup.
    _environments[EnvironmentType::Field] = _fieldSpawnControllers;
    _environments[EnvironmentType::Garden] = _gardenSpawnControllers;
}

void HarvestMinigameController::OnFirstFrame()
{
    if (!_camera)
        _camera = Camera::Main();
    BaseInput.SetCamera(_camera);
    BaseInput.OnFingerDown.Add(this, &HarvestMinigameController::OnTouch);
    // Both places start switched off, so that NextLevel has only the chosen one to switch on.
    SwitchEnvironment(EnvironmentType::Field, {}, false);
    SwitchEnvironment(EnvironmentType::Garden, {}, false);
    NextDifficulty();
}

void HarvestMinigameController::SwitchEnvironment(EnvironmentType type, std::optional<FoodType> target, bool active)
{
    for (MovableEnvironmentPart* part : _environments.at(type)) {
        // Set before Activate, which refills the strip and reads the target to hand out markers.
        part->TargetFood = target;
        part->Activate(active);
    }
}

void HarvestMinigameController::NextDifficulty()
{
    _levelsCompletedCount = 0;
    _difficultySettings = &_difficultyConfigurator->GetNext();
    NextLevel();
}

void HarvestMinigameController::NextLevel()
{
    _levelSettings = _levelConfigurator->GetNext(*_difficultySettings);
    const food::FoodData& food = *_levelSettings.FoodData;
    // Only the value that can end this level is set; the other keeps what the last level left in
    // it.
    if (_levelSettings.ItemsToCollect) {
        _itemsLeft = *_levelSettings.ItemsToCollect;
        _itemsCountText->SetColor(food.Color());
    } else {
        _levelTimer = UncountableLevelTime;
    }
    _itemsTextCountContainer->SetActive(_levelSettings.ItemsToCollect.has_value());
    _itemImage->SetSprite(food.Sprite());
    UpdateCounter();

    SwitchEnvironment(_levelSettings.Environment, food.Type(), true);
    // The strips stay wherever their jumps have taken them, so the camera is brought to the first
    // strip instead of to a fixed start.
    const Vec3 start = _environments.at(_levelSettings.Environment).front()->GetNode()->Position();
    _camera->GetNode()->SetPosition(start - Vec3(0, 0, CameraDepth));
    StartRoutine(Introduce());
}

Routine HarvestMinigameController::Introduce()
{
    // Not awaited: the screen clears while the speech begins.
    TweenFade(_fadeScreen, 0, FadeSeconds);
    if (_isFirstLevel) {
        co_await scenario::PerformSound(_gameAudio[Name(StartSpeech)], _audioSource, this);
        Node* tumo = _tumo->GetNode();
        const Vec3 to = _pointsContext.TumoPoint->Position();
        scenario::LoopAnimation(_tumo, AnimationTumo::Walk_Basket);
        // Distance over speed gives a steady pace: 6 units at 3 units a second take 2 s.
        co_await TweenMove(tumo, to, glm::distance(tumo->Position(), to) / TumoWalkSpeed);
        scenario::LoopAnimation(_tumo, AnimationTumo::Idle_Basket);
        _isFirstLevel = false;
    }
    for (AudioClip* clip : _levelSettings.TaskSoundSet)
        co_await scenario::PerformSound(clip, _audioSource, this);
    scenario::LoopAnimation(_tumo, AnimationTumo::Walk_Basket);
    StartLevel();
}

void HarvestMinigameController::StartLevel()
{
    TweenFade(_canvasGroup, 1, PanelFadeSeconds);
    ShowStarsCounter();
    // The speed is ramped up from 0 over 3 s at each level, and OnFrame reads the current value.
    TweenValue(this, 0, _difficultySettings->LevelSpeed(), SpeedUpSeconds,
               [this](float speed) { _levelSpeed = speed; });
    _isLevelStarted = true;
}

void HarvestMinigameController::OnFrame()
{
    MinigameController::OnFrame();
    if (!_isLevelStarted)
        return;
    _camera->GetNode()->Translate(Vec3(_levelSpeed * Time::Delta(), 0, 0));
    if (!_levelSettings.ItemsToCollect) {
        _levelTimer -= Time::Delta();
        // A level that runs out of time returns before the input update, so no tap is handled
        // after its end.
        if (_levelTimer <= 0) {
            FinishLevel();
            return;
        }
    }
    BaseInput.Update();
}

void HarvestMinigameController::OnTouch(const minigame::FingerHit& hit)
{
    if (!_isLevelStarted)
        return;
    Node* touched = hit.GetFirstTransform();
    if (!touched)
        return;
    // The touched node may be a part of the plant, so its ancestors are searched too.
    auto* food = touched->Attached<FoodView>();
    if (!food)
        food = touched->FindAbove<FoodView>();
    if (food) {
        if (food->Type() != _levelSettings.FoodData->Type()) {
            food->Shake();
            // A plant of the right kind that is already picked gets no answer at all: it is
            // neither counted twice nor treated as a mistake.
            WrongAction();
        } else if (!food->IsPicked()) {
            _actionSounds->PlaySound(scenario::ActionSound::RightAction);
            food->Pick(_pointsContext.BasketPoint, [this] { CountPick(); });
        }
    }
    if (touched->IsWithin(_tumo->GetNode()))
        WrongAction();
}

void HarvestMinigameController::WrongAction()
{
    // Only answered taps move the time on. With the default of 2 s and an answer at 10 s, a wrong
    // tap at 11.5 s is ignored and one at 12 s is answered. The start value of -1000 lets the
    // first one through.
    if (Time::Now() - _lastWrongActionTime < _wrongActionDuration)
        return;
    scenario::PlayAnimationOnce(_tumo, AnimationTumo::Walk_Basket_No, Name(NameOf(AnimationTumo::Walk_Basket)));
    _actionSounds->PlaySound(scenario::ActionSound::WrongAction, true);
    _lastWrongActionTime = Time::Now();
}

void HarvestMinigameController::CountPick()
{
    // This runs 1.5 s after the tap, when the level may be over. If one food is left and two are
    // picked in quick succession, the first to arrive ends the level and the second adds neither
    // star nor count.
    if (!_isLevelStarted)
        return;
    IncreaseStars();
    if (_levelSettings.ItemsToCollect) {
        --_itemsLeft;
        UpdateCounter();
        if (_itemsLeft <= 0)
            FinishLevel();
    }
}

void HarvestMinigameController::UpdateCounter()
{
    if (_levelSettings.ItemsToCollect)
        _itemsCountText->SetText(fmt::format("X{}", _itemsLeft));
}

void HarvestMinigameController::FinishLevel()
{
    // Cleared first, which halts the camera, the timer and the taps, and keeps late picks from
    // finishing the level again.
    _isLevelStarted = false;
    OnLevelCompleted();
    _gameAudio.PlayCorrectAudio(_audioSource);
    _finalBasketParticles->Play();
    scenario::PlayAnimationOnce(_tumo, AnimationTumo::Happy_Basket, Name(NameOf(AnimationTumo::Idle_Basket)), [this] {
        _finalBasketParticles->Stop();
        TweenFade(_canvasGroup, 0, PanelFadeSeconds);
        HideStarsCounter();
        // The strips are swapped and the camera is moved only once the fade is complete, so the
        // jump is not seen.
        TweenFade(_fadeScreen, 1, FadeSeconds).OnComplete([this] {
            SwitchEnvironment(_levelSettings.Environment, {}, false);
            // With 5 levels in a row, the fifth finish makes the count 5 and moves on to the next
            // row, where NextDifficulty sets it back to 0.
            if (++_levelsCompletedCount == _difficultySettings->LevelsCount())
                NextDifficulty();
            else
                NextLevel();
        });
    });
}

} // namespace standalone_games::harvest
