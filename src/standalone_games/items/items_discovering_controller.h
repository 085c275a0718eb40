#pragma once

#include "engine/ui/button.h"
#include "standalone_games/items/discoverable_item_views.h"
#include "standalone_games/minigame_controller.h"

namespace standalone_games::items {

/// One symbol of the series and the picture that goes with it.
struct DiscoverableItemDescriptor {
    std::string Symbol;
    Color SymbolColor = Color::White;
    /// The symbol's name.
    AudioClip* SymbolSound = nullptr;
    /// The background while the symbol is shown.
    Color EnvironmentColor = Color::White;
    /// Picture templates; the first is shown.
    std::vector<BaseDiscoverableItemView*> Viewes;

    BaseDiscoverableItemView* View() const { return Viewes.at(0); }

    RECORD_FIELDS(Symbol, SymbolColor, SymbolSound, EnvironmentColor, Viewes)
};

/// Symbols come one after another: each is named, then its picture comes up with its sound and reaction, and a few
/// seconds later the next follows; next and back step through them by hand. The place in the series is kept between
/// visits, and each symbol seen for the first time in a visit earns a tenth of a star.
class ItemsDiscoveringController : public MinigameController {
public:
    int Progress() const { return _progress; }
    void SetProgress(int value);
    int ItemsCount() const { return static_cast<int>(_itemDescriptors.size()); }
    /// The buttons take presses.
    bool AreButtonsOn() const { return _nextButton->IsInteractable(); }

    void OnNext();
    void OnPrevious();

    void CheckFields() const override;

private:
    void OnInitializeGame(bool forceStart) override;
    void OnGameEnded(int timesPlayed) override;

    Routine Opening();
    void ShowItem(int index);
    void ClearScene();
    void SetupScene();
    Routine Introduce(BaseDiscoverableItemView* view);
    Routine PlayToEnd(AudioClip* clip);
    void SetButtonsOn(bool on);

    std::string _discoveringProgressKey = "ABCMinigameProgress";
    float _nextItemCountdown = 3;
    AudioClip* _startSpeech = nullptr;
    AudioClip* _bindingSpeech = nullptr;
    AudioSource* _audioSource = nullptr;
    SpriteRenderer* _background = nullptr;
    Button* _nextButton = nullptr;
    Button* _backButton = nullptr;
    CanvasGroup* _nextButtonCanvas = nullptr;
    CanvasGroup* _backButtonCanvas = nullptr;
    UiText* _symbolView = nullptr;
    std::vector<DiscoverableItemDescriptor> _itemDescriptors;
    Node* _itemsViewRoot = nullptr;

    int _progress = 0;
    std::vector<int> _discoveredSymbols;
    const DiscoverableItemDescriptor* _currentItem = nullptr;
    BaseDiscoverableItemView* _currentItemView = nullptr;
    Tween _nextItemTimer;

    FIELDS(MinigameController, _discoveringProgressKey, _nextItemCountdown, Required(_startSpeech),
           Required(_bindingSpeech), Required(_audioSource), Required(_background), Required(_nextButton),
           Required(_backButton), Required(_nextButtonCanvas), Required(_backButtonCanvas), Required(_symbolView),
           _itemDescriptors, Required(_itemsViewRoot))
};

} // namespace standalone_games::items
