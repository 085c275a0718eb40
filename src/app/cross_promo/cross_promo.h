#pragma once

#include "app/game_structure.h"
#include "engine/formats/json.h"
#include "foundation/random_list.h"

namespace engine {
class Sprite;
}

// Buttons among the episodes that tell a parent of the maker's other apps. As the game ships there are none.
namespace app {

/// One promoted app of the remote record.
struct CrossPromoItem {
    app::Topic Topic = app::Topic::MiniGames;
    /// It takes the place of the episode at its index, instead of coming before it.
    bool ShowInsteadLevel = false;
    int IndexInTopic = 0;
    std::vector<std::string> IconsNames;
    std::string PopUpName;
    std::string PromotedAppId;

    static CrossPromoItem FromJson(const Json& json);
};

/// The remote record "CrossPromoItems".
struct CrossPromoRemoteSettings {
    std::vector<CrossPromoItem> CrossPromoItems;
    std::string SplitGroup;
    std::string SplitName;

    static CrossPromoRemoteSettings FromJson(const Json& json);
};

/// The asset path of an icon or a pop-up. A name that would lead out of their folder is logged, and gives none.
std::optional<std::string> CrossPromoResourcePath(std::string_view name);

class ICrossPromoItem {
public:
    virtual ~ICrossPromoItem() = default;
    virtual std::string Group() const = 0;
    virtual std::string IconName() const = 0;
    virtual std::string PopUpName() const = 0;
    virtual std::string PromotedAppId() const = 0;
};

/// A promoted app with its place in a topic's list of episodes. The place is the server's word: it may not exist.
class CartoonCrossPromoItem final : public ICrossPromoItem {
public:
    explicit CartoonCrossPromoItem(const CrossPromoItem& record);

    const app::Topic Topic;
    const bool ShowInsteadLevel;
    const int IndexInCategory;
    std::string CurrentIconName;

    std::string Group() const override { return NameOf(Topic); }
    std::string IconName() const override { return CurrentIconName; }
    std::string PopUpName() const override { return _popUpName; }
    std::string PromotedAppId() const override { return _promotedAppId; }

    /// Every icon has its turn before one comes again.
    void SwitchCurrentIcon() { CurrentIconName = _iconsNames.Get(); }
    /// Null when the game has no such picture.
    const Sprite* LoadCurrentIcon() const;

private:
    foundation::RandomList<std::string> _iconsNames;
    std::string _popUpName;
    std::string _promotedAppId;
};

/// What a pop-up needs of the menu around it. The menu's root component implements it.
class ICrossPromoWindows {
public:
    virtual ~ICrossPromoWindows() = default;
    virtual void ShowParentalGate(std::function<void(bool passed)> onResult) = 0;
    virtual void ShowNoInternet() = 0;
};

/// Any of them may be empty.
struct CrossPromoActions {
    Action OnDownloadClicked;
    /// A grown-up has passed the gate, and the store can be reached.
    Action OnSuccess;
    Action OnClosed;
};

class ICrossPromoController {
public:
    virtual ~ICrossPromoController() = default;
    virtual void Show(const ICrossPromoItem& item, CrossPromoActions actions) = 0;
};

class CrossPromoPopUpView;

/// Shows an item's pop-up over the menu. There is at most one.
class CrossPromoController final : public ICrossPromoController {
public:
    /// An item whose pop-up the game does not have is logged, and counts as closed.
    void Show(const ICrossPromoItem& item, CrossPromoActions actions) override;

private:
    CrossPromoPopUpView* GetPopUp(const std::string& name);

    Ref<Component> _currentPopUpView;
};

using CrossPromoItems = std::vector<std::unique_ptr<ICrossPromoItem>>;

class ICrossPromoProvider {
public:
    virtual ~ICrossPromoProvider() = default;
    virtual const CrossPromoItems& GetCrossPromoItems() const = 0;
    virtual void ShowCrossPromo(const ICrossPromoItem* item, Action onShown = {}, Action onClosed = {}) = 0;
};

/// Has the pop-ups shown, reports what becomes of them, and opens the store.
class CrossPromoProvider final : public ICrossPromoProvider {
public:
    CrossPromoProvider(CrossPromoItems items, std::unique_ptr<ICrossPromoController> controller)
        : _crossPromoItems(std::move(items)), _crossPromoController(std::move(controller))
    {
    }

    const CrossPromoItems& GetCrossPromoItems() const override { return _crossPromoItems; }
    void ShowCrossPromo(const ICrossPromoItem* item, Action onShown = {}, Action onClosed = {}) override;

private:
    CrossPromoItems _crossPromoItems;
    std::unique_ptr<ICrossPromoController> _crossPromoController;
};

} // namespace app
