/*
 * Shows pop-ups for promoted apps and leads from them to the store. CrossPromoProvider sends the
 * statistics and packs its reactions into three actions, and CrossPromoController finds or creates
 * the pop-up and hands them on. The pop-up calls them as its buttons are pressed, with a parental
 * gate between the download button and the store. Names of icons and pop-ups come from config
 * records, so they pass through CrossPromoResourcePath before any asset is looked up.
 */
#include "app/cross_promo/cross_promo.h"

#include "app/analytics/statistic.h"
#include "delivery/web/internet_checker.h"
#include "engine/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "foundation/dev_log.h"
#include "foundation/storage/json_form.h"

namespace app {
namespace {

using foundation::DevLog;
using foundation::ReadMember;

constexpr std::string_view CrossPromoLogTag = "CrossPromo";

void CallIfSet(const Action& action)
{
    if (action)
        action();
}

} // namespace

/// Tells of one app. Its download button leads through the parental gate.
class CrossPromoPopUpView : public Component {
public:
    void Show(CrossPromoActions actions, ICrossPromoWindows* windows)
    {
        // The tap that opened the pop-up must not go on to press this.
        constexpr float ButtonDelay = 0.2f;

        // One pop-up can be shown many times, so each showing replaces the actions of the one
        // before.
        _actions = std::move(actions);
        _windows = windows;
        GetNode()->SetActive(true);
        // A reused pop-up may still be in its shown state; this puts it back to hidden before the
        // trigger.
        _animator->Play("HiddenIdle");
        _animator->SetTrigger("Show");
        _button->SetActive(false);
        Delay(this, ButtonDelay, [this] { _button->SetActive(true); });
    }

    // Also runs when the gate is passed. The canvas is enabled again because OnDownloadClicked had
    // disabled it, and the next showing needs it.
    void OnCloseButtonClicked()
    {
        CallIfSet(_actions.OnClosed);
        GetNode()->SetActive(false);
        _root->SetEnabled(true);
    }

    void OnDownloadClicked()
    {
        CallIfSet(_actions.OnDownloadClicked);
        // The sound plays and the pop-up's canvas stays off while the gate is up; OnGateResult
        // ends both.
        _parentCaller->Play();
        _root->SetEnabled(false);
        _windows->ShowParentalGate([this](bool passed) { OnGateResult(passed); });
    }

private:
    void OnGateResult(bool passed)
    {
        _parentCaller->Stop();
        // Failing the gate closes nothing: the pop-up returns in its idle state with its actions
        // kept, so the download can be tried again.
        if (!passed) {
            _root->SetEnabled(true);
            _animator->Play("ShownIdle");
            return;
        }

        // Closing comes first, so OnClosed is called before OnSuccess, and also when there is no
        // connection.
        OnCloseButtonClicked();
        if (delivery::InternetChecker::Game().IsInternetReachable())
            CallIfSet(_actions.OnSuccess);
        else
            _windows->ShowNoInternet();
    }

    Canvas* _root = nullptr;
    Animator* _animator = nullptr;
    AudioSource* _parentCaller = nullptr;
    Node* _button = nullptr;

    CrossPromoActions _actions;
    // Borrowed from the menu, and set by each Show before the buttons can use it.
    ICrossPromoWindows* _windows = nullptr;

    FIELDS(Component, Required(_root), Required(_animator), Required(_parentCaller), Required(_button))
    METHODS(Component, &CrossPromoPopUpView::OnCloseButtonClicked, &CrossPromoPopUpView::OnDownloadClicked)
};
REGISTER_TYPE(CrossPromoPopUpView);

CrossPromoItem CrossPromoItem::FromJson(const Json& json)
{
    CrossPromoItem item;
    ReadMember(json, "Topic", item.Topic);
    ReadMember(json, "ShowInsteadLevel", item.ShowInsteadLevel);
    ReadMember(json, "IndexInTopic", item.IndexInTopic);
    ReadMember(json, "IconsNames", item.IconsNames);
    ReadMember(json, "PopUpName", item.PopUpName);
    ReadMember(json, "PromotedAppId", item.PromotedAppId);
    return item;
}

CrossPromoRemoteSettings CrossPromoRemoteSettings::FromJson(const Json& json)
{
    CrossPromoRemoteSettings settings;
    ReadMember(json, "CrossPromoItems", settings.CrossPromoItems);
    ReadMember(json, "SplitGroup", settings.SplitGroup);
    ReadMember(json, "SplitName", settings.SplitName);
    return settings;
}

// The name "bear" becomes "CrossPromo/bear". Callers must handle the empty result, which stands
// for a refused name.
std::optional<std::string> CrossPromoResourcePath(std::string_view name)
{
    if (Files::IsSafeRelativePath(name))
        return fmt::format("CrossPromo/{}", name);
    DevLog::Error(CrossPromoLogTag, fmt::format("'{}' is no name of an icon or a pop-up", name));
    return std::nullopt;
}

CartoonCrossPromoItem::CartoonCrossPromoItem(const CrossPromoItem& record)
    : Topic(record.Topic), ShowInsteadLevel(record.ShowInsteadLevel), IndexInCategory(record.IndexInTopic),
      _iconsNames(record.IconsNames), _popUpName(record.PopUpName), _promotedAppId(record.PromotedAppId)
{
    // This has to wait for the constructor's body: CurrentIconName is declared before _iconsNames,
    // so an initializer for it would run before the list exists.
    SwitchCurrentIcon();
}

const Sprite* CartoonCrossPromoItem::LoadCurrentIcon() const
{
    const std::optional<std::string> path = CrossPromoResourcePath(CurrentIconName);
    return path ? Assets::Find<Sprite>(*path) : nullptr;
}

void CrossPromoController::Show(const ICrossPromoItem& item, CrossPromoActions actions)
{
    auto* windows = FindComponent<ICrossPromoWindows>();
    // Without a windows component no pop-up is even looked for, as its download button could not
    // open the gate.
    if (CrossPromoPopUpView* popUp = windows ? GetPopUp(item.PopUpName()) : nullptr) {
        popUp->Show(std::move(actions), windows);
    } else {
        DevLog::Error(CrossPromoLogTag, fmt::format("The pop-up '{}' cannot be shown", item.PopUpName()));
        // The actions have not been moved on this path, so whoever waits for the closing still
        // hears of it.
        CallIfSet(actions.OnClosed);
    }
}

CrossPromoPopUpView* CrossPromoController::GetPopUp(const std::string& name)
{
    if (auto* current = static_cast<CrossPromoPopUpView*>(_currentPopUpView.Get())) {
        // The node's name tells which pop-up this is, which works because a new instance is given
        // the requested name below. A different one is destroyed before its successor is made.
        if (current->GetNode()->GetName() == name)
            return current;
        DestroyNow(current->GetNode());
    }

    const std::optional<std::string> path = CrossPromoResourcePath(name);
    const Prefab* prefab = path ? Assets::Find<Prefab>(*path) : nullptr;
    if (!prefab)
        return nullptr;
    Node* instance = Instantiate(prefab);
    instance->SetName(name);
    auto* popUp = instance->Attached<CrossPromoPopUpView>();
    // A prefab without the view component is of no use, so its instance is removed and the stored
    // reference becomes null.
    if (!popUp)
        DestroyNow(instance);
    _currentPopUpView = popUp;
    return popUp;
}

void CrossPromoProvider::ShowCrossPromo(const ICrossPromoItem* item, Action onShown, Action onClosed)
{
    // A null item calls neither onShown nor onClosed.
    if (!item)
        return;
    // Built once and copied into the actions, so the view, click and close events carry the same
    // icon name even if the item switches its icon meanwhile.
    const Json parameters = Json::Object({
        {"icon_name", item->IconName()},
        {"popup_name", item->PopUpName()},
        {"app_id", item->PromotedAppId()},
        {"category_name", item->Group()},
    });
    Statistic::Send("cross_promo_popup_view", parameters);
    CallIfSet(onShown);

    // The id comes from the record; escaping keeps a character such as an ampersand from starting
    // another parameter of the link.
    const std::string storePage = "market://details?id=" + Url::Escape(item->PromotedAppId());
    const auto reportDownload = [parameters] { Statistic::Send("cross_promo_download_click", parameters); };
    const auto openStore = [storePage] { Host::Current().OpenLink(storePage); };
    // The pop-up keeps these actions after this method has returned, so they capture copies rather
    // than references.
    const auto reportClosing = [parameters, onClosed] {
        Statistic::Send("cross_promo_popup_close", parameters);
        CallIfSet(onClosed);
    };
    // The braces fill CrossPromoActions by position: download click, success, closing. Reordering
    // its fields would silently swap the reactions.
    _crossPromoController->Show(*item, {reportDownload, openStore, reportClosing});
}

} // namespace app
