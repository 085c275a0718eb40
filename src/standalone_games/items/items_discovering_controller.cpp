/*
 * Runs an endless round of symbols. Opening plays the start speech, then ShowItem takes each
 * symbol through SetupScene and Introduce, and the introduction ends by arming a timer that calls
 * OnNext; the buttons enter the same path by hand. _progress is the index handed to ShowItem,
 * while _currentItem and _currentItemView hold what is on screen. From the second symbol on,
 * ClearScene comes first and locks the buttons until the new introduction has ended, so a press
 * cannot start two introductions at once.
 */
#include "standalone_games/items/items_discovering_controller.h"

#include "engine/tween/tweens.h"
#include "foundation/storage/player_prefs.h"

namespace standalone_games::items {
namespace {

constexpr float OpeningPause = 0.5f;
constexpr float AfterOpeningPause = 1;
constexpr float FadeSeconds = 1;
/// From clearing one symbol to setting up the next.
constexpr float ChangeSeconds = 1;

} // namespace

REGISTER_TYPE(ItemsDiscoveringController);

void ItemsDiscoveringController::CheckFields() const
{
    MinigameController::CheckFields();
    if (_itemDescriptors.empty())
        throw std::runtime_error("The series needs at least one symbol");
    for (const DiscoverableItemDescriptor& item : _itemDescriptors) {
        if (item.Viewes.empty() || !item.Viewes.front())
            throw std::runtime_error(fmt::format("The symbol '{}' has no picture", item.Symbol));
    }
}

// A place reached for the first time in this load earns stars, and the one that completes the set
// reports completion, once. With three symbols and a stored place of 2, the visit runs 2, 0, 1 and
// completes at 1.
void ItemsDiscoveringController::SetProgress(int value)
{
    _progress = value;
    if (std::ranges::find(_discoveredSymbols, value) == _discoveredSymbols.end()) {
        _discoveredSymbols.push_back(value);
        IncreaseStars();
        if (_discoveredSymbols.size() == _itemDescriptors.size())
            OnAllLevelsCompleted();
    }
    foundation::PlayerPrefsInt(_discoveringProgressKey, 0).SetValue(_progress);
}

void ItemsDiscoveringController::OnInitializeGame(bool forceStart)
{
    _backButton->OnClick.Add(this, &ItemsDiscoveringController::OnPrevious);
    _nextButton->OnClick.Add(this, &ItemsDiscoveringController::OnNext);
    // Until the first symbol has been introduced, a press would start a second introduction.
    SetButtonsOn(false);
    _symbolView->SetAlpha(0);
    // A forced start does not read the stored place, so Opening shows whatever _progress holds,
    // which is 0 by default.
    if (!forceStart) {
        const int stored =
            foundation::PlayerPrefsInt(_discoveringProgressKey, 0, foundation::WhenAbsent::LeaveAbsent).Value();
        // A series that has grown shorter since starts again.
        SetProgress(stored >= 0 && stored < ItemsCount() ? stored : 0);
    }
    StartRoutine(Opening());
}

void ItemsDiscoveringController::OnGameEnded(int timesPlayed)
{
    _backButton->OnClick.Remove(this, &ItemsDiscoveringController::OnPrevious);
    _nextButton->OnClick.Remove(this, &ItemsDiscoveringController::OnNext);
}

Routine ItemsDiscoveringController::Opening()
{
    co_await Seconds(OpeningPause);
    co_await PlayToEnd(_startSpeech);
    co_await Seconds(AfterOpeningPause);
    ShowItem(_progress);
}

void ItemsDiscoveringController::OnNext()
{
    // Wraps at the end: with three symbols, 2 is followed by (2 + 1) % 3 = 0.
    SetProgress((_progress + 1) % ItemsCount());
    ShowItem(_progress);
}

void ItemsDiscoveringController::OnPrevious()
{
    // Swaps 0 for the count before subtracting, so with three symbols stepping back from 0 gives 2
    // and not -1.
    SetProgress((_progress == 0 ? ItemsCount() : _progress) - 1);
    ShowItem(_progress);
}

void ItemsDiscoveringController::ShowItem(int index)
{
    // A press may come while the countdown runs; left alive, the timer would skip a symbol soon
    // after.
    _nextItemTimer.Kill();
    _nextItemTimer = {};
    const DiscoverableItemDescriptor* item = &_itemDescriptors.at(index);
    if (!_currentItem) {
        _currentItem = item;
        SetupScene();
        return;
    }
    ClearScene();
    _currentItem = item;
    // The wait equals the fade time, so the old label is gone before SetupScene gives it new text.
    Delay(this, ChangeSeconds, [this] { SetupScene(); });
}

void ItemsDiscoveringController::ClearScene()
{
    SetButtonsOn(false);
    TweenFade(_nextButtonCanvas, 0, FadeSeconds);
    TweenFade(_backButtonCanvas, 0, FadeSeconds);
    // The field is emptied at once, while the old picture lives on in the callback until it has
    // hidden itself.
    if (BaseDiscoverableItemView* old = std::exchange(_currentItemView, nullptr))
        old->Hide([old] { Destroy(old->GetNode()); });
    TweenFade(_symbolView, 0, FadeSeconds);
    TweenScale(_symbolView->GetNode(), 0, FadeSeconds).SetEase(Ease::InBack);
}

void ItemsDiscoveringController::SetupScene()
{
    TweenColor(_background, _currentItem->EnvironmentColor, FadeSeconds);
    _symbolView->SetText(_currentItem->Symbol);
    _symbolView->SetColor(_currentItem->SymbolColor.WithAlpha(0));
    Node* view = Clone(_currentItem->View()->GetNode(), _itemsViewRoot);
    view->SetLocalPosition(Vec3(0));
    view->SetLocalRotation({});
    view->SetActive(false);
    _currentItemView = view->Attached<BaseDiscoverableItemView>();
    StartRoutine(Introduce(_currentItemView));
}

Routine ItemsDiscoveringController::Introduce(BaseDiscoverableItemView* view)
{
    Node* label = _symbolView->GetNode();
    label->SetLocalScale(Vec3(0));
    TweenFade(_symbolView, 1, FadeSeconds);
    const Tween grow = TweenScale(label, 1, FadeSeconds).SetEase(Ease::OutBack);
    co_await PlayToEnd(_currentItem->SymbolSound);
    // Voice and growth run side by side, so the picture waits for the longer one: a name of 0.4
    // seconds still waits the full second of growth.
    co_await grow;
    view->Show();
    co_await PlayToEnd(_bindingSpeech);
    co_await PlayToEnd(view->ViewSound());

    SetButtonsOn(true);
    TweenFade(_nextButtonCanvas, 1, FadeSeconds);
    TweenFade(_backButtonCanvas, 1, FadeSeconds);
    view->PlayReaction();
    _nextItemTimer = Delay(this, _nextItemCountdown, [this] { OnNext(); });
}

Routine ItemsDiscoveringController::PlayToEnd(AudioClip* clip)
{
    // A symbol may lack a sound; its step then takes no time.
    if (!clip)
        co_return;
    _audioSource->PlayClip(clip);
    // A paused source does not count as finished, or opening the pause screen would push the
    // introduction on.
    co_await While([this] { return _audioSource->IsPlaying() || _audioSource->IsPaused(); });
}

void ItemsDiscoveringController::SetButtonsOn(bool on)
{
    _nextButton->SetInteractable(on);
    _backButton->SetInteractable(on);
}

} // namespace standalone_games::items
