/*
 * Runs the cooking game as a chain of levels: draw a food and a count, play the introduction and
 * countdown, open the input, then judge touches until the count reaches zero or the pan boils dry.
 * Both endings close the input, play an animation, fade the screen out and start the next level
 * from there. `BaseInput.IsLock` keeps touches out between levels, while `_canMakeWrongDecision`
 * suspends only the counting of mistakes within one. A finished level moves on in the difficulty
 * table; a lost one repeats its row with a newly drawn task.
 */
#include "standalone_games/cooking/cooking_controller.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/feature.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/sound_steps.h"

namespace standalone_games::cooking {
namespace {

using scenario::AnimationTumo;

/// Rows before this one are played once; then the game cycles from it to the last row.
constexpr int FirstRepeatedRow = 2;
constexpr float FadeSeconds = 1;
constexpr float PanelSeconds = 1;
constexpr float TutorialAlpha = 0.7f;
constexpr float AfterTaskLineSeconds = 0.3f;
constexpr float BeforeCountdownSeconds = 1;
constexpr float LabelInSeconds = 0.3f;
constexpr float LabelHoldSeconds = 0.3f;
constexpr float LabelOutSeconds = 0.5f;
// The mistake that reaches this number already fills the first segment of the gauge.
constexpr int WrongActionsBeforeBoiling = 3;
constexpr int PicksBeforeEating = 3;

/// Where a piece of the task panel stands when its middle is on that of a point, as its parent's layout places it.
Vec2 AnchoredPositionAt(Node* node, Node* point)
{
    const Node* parent = node->Parent();
    // Comparing the middles in the parent's space makes the result independent of the two anchors.
    // With middles at (10, 0) and (40, 20), an anchored position of (5, 5) becomes (35, 25).
    const Vec2 offset = parent->ToLocal(RectTransform::Of(point)->WorldRect().Center()) -
                        parent->ToLocal(RectTransform::Of(node)->WorldRect().Center());
    return RectTransform::Of(node)->AnchoredPosition() + offset;
}

/// Anchors a piece of the task panel where a point is, so that it stays there in a window of any shape.
void AnchorAt(Node* node, Node* point)
{
    RectTransform* rect = RectTransform::Of(node);
    // The anchors go first, because the anchored position is measured from them.
    rect->SetAnchors(RectTransform::Of(point)->GetAnchors());
    rect->SetAnchoredPosition(RectTransform::Of(point)->AnchoredPosition());
}

/// Moves a piece of the task panel to a point, turning it and giving it the point's scale.
Tween TweenToPoint(Component* host, Node* node, Node* point, float seconds)
{
    RectTransform* rect = RectTransform::Of(node);
    TweenRotate(node, ToEuler(point->Rotation()), seconds);
    TweenScale(node, point->LocalScale(), seconds);
    // The piece keeps its old anchors while it moves, so the target is expressed in those; the
    // point's own anchors are taken over only at the end. The returned tween covers the movement,
    // not the turn or the scale.
    return TweenValue(
               host, [rect] { return rect->AnchoredPosition(); }, [rect](Vec2 at) { rect->SetAnchoredPosition(at); },
               AnchoredPositionAt(node, point), seconds)
        .OnComplete([node, point] { AnchorAt(node, point); });
}

} // namespace

REGISTER_TYPE(LevelConfigurator);
REGISTER_TYPE(CookingMinigameController);

void LevelConfigurator::CheckFields() const
{
    if (_minItemsToCollect < 1 || _maxItemsToCollect < _minItemsToCollect)
        throw std::runtime_error("A level asks for one piece at least, and no more than its most");
    // `GetNext` can draw the maximum itself, so that number too must have a recording.
    if (_maxItemsToCollect > _taskSoundGenerator.LargestCount())
        throw std::runtime_error(fmt::format("A level may ask for {} pieces, but only {} numbers can be said",
                                             _maxItemsToCollect, _taskSoundGenerator.LargestCount()));
}

void LevelConfigurator::OnCreate()
{
    _availableFoodTypes = _foodDataStorage->Kinds();
}

LevelSettings LevelConfigurator::GetNext()
{
    LevelSettings settings;
    settings.FoodData = &_foodDataStorage->GetData(foundation::Feature::Some(_availableFoodTypes));
    // The upper bound is excluded, hence the added one: limits of 2 and 4 give 2, 3 or 4.
    settings.ItemsToCollect = Random::Range(_minItemsToCollect, _maxItemsToCollect + 1);
    settings.TaskSoundSet = _taskSoundGenerator.GetTaskSoundSet(*settings.FoodData, settings.ItemsToCollect);
    return settings;
}

void CookingMinigameController::CheckFields() const
{
    MinigameController::CheckFields();
    // The row that the cycle returns to must exist. Three rows are played as 0, 1, 2, 2, and four
    // as 0, 1, 2, 3, 2, 3.
    if (_difficultySettings.size() < FirstRepeatedRow + 1)
        throw std::runtime_error("The difficulty table needs at least three rows");
    if (_countdownAudioList.size() != _countdownTextList.size())
        throw std::runtime_error("The countdown needs a label for each of its lines");
}

void CookingMinigameController::OnFirstFrame()
{
    BaseInput.SetCamera(Camera::Main());
    BaseInput.OnFingerDown.Add(this, &CookingMinigameController::OnTouch);
    // Stays locked through the introduction and countdown; `StartLevel` opens it.
    BaseInput.IsLock = true;
    _ingredientSpawner->CorrectIngredientMissed.Add(this, &CookingMinigameController::OnIngredientMissed);
    SetBoilingProgress(0);
    UpdatePanSounds(true);
    auto* intro = Make<scenario::PlaySoundScenario>(scenario::PlaySoundScenarioData{
        .Clip = _gameAudio[Name(IntroLine)], .Source = _audioSource, .ParentComponent = this, .WaitForEnd = true});
    intro->StartScenario([this] {
        _currentDifficultyIndex = 0;
        PlayNextLevel();
    });
}

// Takes back the two subscriptions made in `OnFirstFrame`.
void CookingMinigameController::OnGameEnded(int)
{
    _ingredientSpawner->CorrectIngredientMissed.RemoveAll(this);
    BaseInput.OnFingerDown.RemoveAll(this);
}

void CookingMinigameController::OnFrame()
{
    MinigameController::OnFrame();
    if (!BaseInput.IsLock)
        BaseInput.Update();
}

void CookingMinigameController::UpdatePanSounds(bool boiling)
{
    AudioClip* clip = boiling ? _boilingSound : _burningSound;
    // Asking for the clip that is already set must not restart it, as happens when a new level
    // follows a finished one.
    if (_panAudioSource->Clip() == clip)
        return;
    _panAudioSource->SetClip(clip);
    _panAudioSource->Play();
}

void CookingMinigameController::SetBoilingProgress(int progress)
{
    _boilingProgress = progress;
    // The cast avoids integer division, which would give 0 until the gauge is full. The same
    // fraction blends the colour, so 0 shows the start colour and a full gauge the end colour.
    const float fill = static_cast<float>(progress) / BoilingSegments;
    _boilingProgressView->SetFillAmount(fill);
    _boilingProgressView->SetColor(_startBoilingProgressColor +
                                   (_endBoilingProgressColor - _startBoilingProgressColor) * fill);
}

void CookingMinigameController::PlayNextLevel()
{
    UpdatePanSounds(true);
    _currentDifficultySettings = _difficultySettings.at(static_cast<size_t>(_currentDifficultyIndex));
    _levelSettings = _levelConfigurator->GetNext();
    // The spawner gets its row and food here, before `StartLevel` activates it.
    _ingredientSpawner->SetData(_currentDifficultySettings, _levelSettings.FoodData->Type());
    _itemsLeft = _levelSettings.ItemsToCollect;
    _itemsCountText->SetColor(_levelSettings.FoodData->Color());
    _itemImage->SetSprite(_levelSettings.FoodData->Sprite());
    UpdateUI();
    StartRoutine(PlayIntro());
}

void CookingMinigameController::UpdateUI()
{
    _itemsCountText->SetText(fmt::format("{}", _itemsLeft));
}

Routine CookingMinigameController::PlayIntro()
{
    SetBoilingProgress(0);
    _correctActions = 0;
    _wrongActions = 0;
    Node* picture = _itemImage->GetNode();
    Node* counter = _itemsCountText->GetNode();
    const auto placeAt = [](Node* node, Node* point) {
        AnchorAt(node, point);
        node->SetRotation(point->Rotation());
        // The last level left both pieces at their end points; they start again from nothing, so
        // that the scale tweens below can grow them.
        node->SetLocalScale(0);
    };
    placeAt(picture, _pointsContext.FoodViewStartPoint);
    placeAt(counter, _pointsContext.FoodCountStartPoint);

    // Only this fade is awaited. The panel's tweens after it run together, and the voice starts
    // while they are still going.
    co_await TweenFade(_fadeScreen, 0, FadeSeconds);
    TweenFade(_canvasGroup, 1, PanelSeconds);
    TweenFade(_tutorialScreen, TutorialAlpha, PanelSeconds);
    TweenScale(picture, _pointsContext.FoodViewStartPoint->LocalScale(), PanelSeconds);
    TweenScale(counter, _pointsContext.FoodCountStartPoint->LocalScale(), PanelSeconds);

    // The loop refers to the list across waits, so `_levelSettings` must not be replaced while the
    // introduction runs.
    for (AudioClip* clip : _levelSettings.TaskSoundSet) {
        co_await scenario::PerformSound(clip, _audioSource, this);
        co_await Seconds(AfterTaskLineSeconds);
    }
    co_await Seconds(BeforeCountdownSeconds);
    for (size_t i = 0; i < _countdownAudioList.size(); ++i)
        co_await Countdown(i);

    TweenFade(_tutorialScreen, 0, PanelSeconds);
    TweenToPoint(this, picture, _pointsContext.FoodViewEndPoint, PanelSeconds);
    TweenToPoint(this, counter, _pointsContext.FoodCountEndPoint, PanelSeconds);
    TweenFade(_itemViewBackground, 1, PanelSeconds);
    // Awaiting the last of these equally long tweens holds the level back until the panel has
    // settled.
    co_await TweenFade(_boilingProgressCanvas, 1, PanelSeconds);
    StartLevel();
}

Routine CookingMinigameController::Countdown(size_t index)
{
    scenario::Completion said;
    auto* line = Make<scenario::PlaySoundScenario>(
        scenario::PlaySoundScenarioData{.Clip = _gameAudio[Name(_countdownAudioList[index])],
                                        .Source = _audioSource,
                                        .ParentComponent = this,
                                        .WaitForEnd = true});
    line->StartScenario(said.Callback());
    Node* label = _countdownText->GetNode();
    _countdownText->SetText(_countdownTextList[index]);
    co_await Sequence(this)
        .Append(TweenScale(label, 1, LabelInSeconds))
        .Join(TweenFade(_countdownText, 1, LabelInSeconds))
        .AppendPause(LabelHoldSeconds)
        .Append(TweenFade(_countdownText, 0, LabelOutSeconds))
        .Join(TweenScale(label, 0, LabelOutSeconds));
    co_await said.Wait();
}

void CookingMinigameController::StartLevel()
{
    // The pick that finished the previous level left this false.
    _canMakeWrongDecision = true;
    _ingredientSpawner->Activate();
    BaseInput.IsLock = false;
    ShowStarsCounter();
}

// A piece of the wanted food is picked once, and touching it again costs nothing. Other food,
// trash and empty space all count as mistakes; the first two also shake.
void CookingMinigameController::OnTouch(const minigame::FingerHit& hit)
{
    Node* touched = hit.Hit2D ? hit.Hit2D.GetNode() : nullptr;
    if (auto* ingredient = touched ? touched->Attached<Ingredient>() : nullptr) {
        if (ingredient->Type() == _levelSettings.FoodData->Type()) {
            if (ingredient->IsPicked())
                return;
            // The fall ends before `Pick` takes over, so that the two do not both move the piece.
            ingredient->Fall.Kill();
            _actionSounds->PlaySound(scenario::ActionSound::RightAction);
            // Mistakes are not counted from here until `RightDecision` allows them again. The
            // input stays open, so further pieces can be picked meanwhile.
            _canMakeWrongDecision = false;
            ingredient->Pick(_pointsContext.Pan->Position(), [this] { RightDecision(); });
            return;
        }
        ingredient->Shake();
    } else if (auto* trash = touched ? touched->Attached<Trash>() : nullptr) {
        trash->Shake();
    }
    WrongDecision(true);
}

void CookingMinigameController::PlayTumo(AnimationTumo animation, Action then)
{
    scenario::PlayAnimationOnce(_tumo, animation, Name(NameOf(AnimationTumo::Cook_Mini_G_Idle)), std::move(then));
}

// Without a right piece in between, the first two mistakes change nothing on the pan, the third
// starts the boiling and fills one segment, and each later one fills another. The pan is therefore
// dry at mistake `BoilingSegments` + 2.
void CookingMinigameController::WrongDecision(bool incorrectTap)
{
    if (!_canMakeWrongDecision)
        return;
    if (incorrectTap)
        _actionSounds->PlaySound(scenario::ActionSound::WrongAction, true);
    if (++_wrongActions < WrongActionsBeforeBoiling)
        return;
    if (_wrongActions == WrongActionsBeforeBoiling) {
        scenario::LoopAnimation(_tumo, AnimationTumo::Cook_Mini_G_Nervous);
        _boilingParticles->Play();
    }
    SetBoilingProgress(_boilingProgress + 1);
    if (_boilingProgress < BoilingSegments)
        return;
    UpdatePanSounds(false);
    _boilingParticles->Stop();
    _defaultParticles->Stop();
    _boiledAwayParticles->Play();
    StopLevel();
    // The difficulty index is left alone, so the same row is played again.
    PlayTumo(AnimationTumo::Cook_Mini_G_Sad, [this] { ResetScene([this] { PlayNextLevel(); }); });
}

void CookingMinigameController::RightDecision()
{
    // Several pieces can be on their way at once. With one left to collect and two picked, the
    // first finishes the level and the second must not finish it again.
    if (_itemsLeft == 0)
        return;
    ++_correctActions;
    // One right piece empties the whole gauge, however far it had risen.
    SetBoilingProgress(0);
    _vegetableFallAudioSource->Play();
    _dropIngredientParticles->Play();
    _boilingParticles->Stop();
    _itemsLeft = std::max(0, _itemsLeft - 1);
    UpdateUI();
    IncreaseStars();
    if (_itemsLeft > 0 && _correctActions != PicksBeforeEating) {
        _canMakeWrongDecision = true;
        if (_wrongActions > WrongActionsBeforeBoiling)
            scenario::LoopAnimation(_tumo, AnimationTumo::Cook_Mini_G_Idle);
        _wrongActions = 0;
        return;
    }
    // Every third piece is eaten unless it is the last one: a task of 7 pauses after 3 and 6,
    // while a task of 3 goes straight to the happy ending. Mistakes stay suspended during the
    // animation, unless another piece lands meanwhile.
    if (_itemsLeft > 0) {
        _correctActions = 0;
        PlayTumo(AnimationTumo::Cook_Mini_G_Eat, [this] {
            _canMakeWrongDecision = true;
            _wrongActions = 0;
        });
        return;
    }
    _gameAudio.PlayCorrectAudio(_audioSource);
    // After the last row the index wraps: with four rows, 3 becomes 4 and then 2.
    if (++_currentDifficultyIndex >= std::ssize(_difficultySettings))
        _currentDifficultyIndex = FirstRepeatedRow;
    OnLevelCompleted();
    StopLevel();
    PlayTumo(AnimationTumo::Cook_Mini_G_Happy, [this] { ResetScene([this] { PlayNextLevel(); }); });
    _wrongActions = 0;
}

// Reverses what `StartLevel` opened: the stars counter, the input and the spawner.
void CookingMinigameController::StopLevel()
{
    HideStarsCounter();
    BaseInput.IsLock = true;
    _ingredientSpawner->Deactivate();
}

void CookingMinigameController::ResetScene(Action onComplete)
{
    // The panel and particles are reset only once the screen is covered, so the change is not
    // seen. The callback comes last, because the next level's introduction fades the screen back
    // in and expects a hidden panel. It is moved into the lambda since it must outlive this call.
    TweenFade(_fadeScreen, 1, FadeSeconds).OnComplete([this, onComplete = std::move(onComplete)] {
        _itemViewBackground->SetColor(Color(1, 1, 1, 0));
        _canvasGroup->SetAlpha(0);
        _boilingProgressCanvas->SetAlpha(0);
        _defaultParticles->Play();
        _boilingParticles->Stop();
        _boiledAwayParticles->Stop();
        onComplete();
    });
}

} // namespace standalone_games::cooking
