/*
 * Runs the onboarding pages one after another, collects the grown-up's choices and reports each
 * step to analytics. The controller fills a model from the remote settings and lends it to the
 * view, which plans a run from it, shows one page at a time and writes the pickers' choices back.
 * The view tells the controller of its steps through events, and the controller turns those into
 * analytics. Both a finished and a skipped run end in EndRun, which marks the profile as logged
 * in, hides the view and calls the closing action.
 */
#include "menu/onboarding/onboarding.h"

#include "app/analytics/statistic.h"
#include "app/config/remote_records.h"
#include "app/profile/profile_manager.h"
#include "engine/scene/scene.h"
#include "menu/remote_config.h"

namespace menu {
namespace {

using delivery::Language;

/// In the order of the picker's items.
constexpr std::array AvailableLanguages{
    Language::English, Language::Russian,   Language::Spanish,    Language::Chinese, Language::Japanese,
    Language::Arabic,  Language::French,    Language::Portuguese, Language::Italian, Language::Ukrainian,
    Language::Turkish, Language::Dutch,     Language::Swedish,    Language::German,  Language::Korean,
    Language::Finnish, Language::Norwegian, Language::Danish,     Language::Polish};

} // namespace

REGISTER_TYPE(OnBoardingView);

OnBoardingPageSettings OnBoardingPageSettings::FromJson(const Json& json)
{
    OnBoardingPageSettings page;
    foundation::ReadMember(json, "IsEnabled", page.IsEnabled);
    foundation::ReadMember(json, "OrderIndex", page.OrderIndex);
    foundation::ReadMember(json, "Data", page.Data);
    return page;
}

OnBoardingSettings OnBoardingSettings::Current()
{
    return RemoteConfig<OnBoardingSettings>(app::SettingsKeys::OnBoardingKey).value_or(OnBoardingSettings());
}

OnBoardingSettings OnBoardingSettings::FromJson(const Json& json)
{
    OnBoardingSettings settings;
    foundation::ReadMember(json, "IsEnabled", settings.IsEnabled);
    foundation::ReadMember(json, "IsSkipAvailable", settings.IsSkipAvailable);
    foundation::ReadMember(json, "PageSettings", settings.PageSettings);
    foundation::ReadMember(json, "SplitGroup", settings._splitGroup);
    foundation::ReadMember(json, "SplitName", settings._splitName);
    return settings;
}

void OnBoardingView::Initialize()
{
    for (OnBoardingVerticalScroll* picker : {_ageSelectionScroll, _experienceSelectionScroll, _languageSelectionScroll})
        picker->InitializeContent();
    // The scene has them all active, so that the pickers can measure their items.
    for (const OnBoardingPage& page : _defaultOnBoardingPages)
        page.Hide();
}

void OnBoardingView::Show()
{
    WindowView::Show();
    // The picker works with places in AvailableLanguages, not with enum values: English is item 0
    // and Russian item 1. The two other pickers cast the item straight to the enum, so their items
    // have to follow the order of its members.
    const auto language = std::ranges::find(AvailableLanguages, Model->SelectedLanguage) - AvailableLanguages.begin();
    Connect(_ageSelectionScroll, OnBoardingPageType::Age, static_cast<int>(Model->AgeCategory),
            [this](int item) { Model->AgeCategory = static_cast<AgeCategory>(item); });
    Connect(_experienceSelectionScroll, OnBoardingPageType::Mobile, static_cast<int>(Model->ExperienceType),
            [this](int item) { Model->ExperienceType = static_cast<ExperienceType>(item); });
    Connect(_languageSelectionScroll, OnBoardingPageType::Language, static_cast<int>(language),
            [this](int item) { Model->SelectedLanguage = AvailableLanguages.at(item); });

    _skipButton->SetActive(Model->EnableSkipButton);
    _onBoardingPages = PlanRun();
    _pageIndex = 0;
    ShowNextPage();
}

void OnBoardingView::Hide()
{
    // Show adds the handlers anew, so without this a second run would hear each change twice.
    for (OnBoardingVerticalScroll* picker : {_ageSelectionScroll, _experienceSelectionScroll, _languageSelectionScroll})
        picker->OnValueChanged.RemoveAll(this);
    WindowView::Hide();
    // Forgetting the page matters for the next run: ShowNextPage would otherwise take it for a
    // page just completed, and begin at the second entry.
    if (const OnBoardingPage* page = std::exchange(_currentPage, nullptr))
        page->Hide();
}

/// Puts the picker on an item, and hears of its changes while its own page is shown.
void OnBoardingView::Connect(OnBoardingVerticalScroll* picker, OnBoardingPageType page, int item,
                             std::function<void(int)> choose)
{
    // Set before the handler is added, so that the preset item is not taken for a choice.
    picker->SetItem(item);
    picker->OnValueChanged.Add(this, [this, page, choose = std::move(choose)](int chosen) {
        if (!_currentPage || _currentPage->PageType() != page)
            return;
        // Reached only by a change on the page's own picker while that page is current, so a
        // picker that moves elsewhere leaves the model alone.
        _currentPage->Interact();
        choose(chosen);
    });
}

// The run follows the order of the settings, and OrderIndex only picks the page. The same page may
// therefore appear twice, each time with its own data. The result can be empty, when every entry
// is disabled or out of range; the run then ends as soon as it starts.
std::vector<OnBoardingView::RunEntry> OnBoardingView::PlanRun()
{
    std::vector<RunEntry> run;
    const std::vector<OnBoardingPageSettings>& settings = Model->PageSettings;
    const auto pageCount = std::ssize(_defaultOnBoardingPages);
    if (settings.empty()) {
        for (OnBoardingPage& page : _defaultOnBoardingPages)
            run.push_back({.Page = &page});
    }
    // No more entries are read than there are pages, and disabled ones count towards that. With
    // three pages and the indices 2, 0 (disabled), 5 and 1, only page 2 is run: 0 is disabled, 5
    // is out of range, and the fourth entry is not read.
    for (const OnBoardingPageSettings& entry : std::span(settings).first(std::min(std::ssize(settings), pageCount))) {
        if (entry.IsEnabled && entry.OrderIndex >= 0 && entry.OrderIndex < pageCount)
            run.push_back({.Page = &_defaultOnBoardingPages[entry.OrderIndex], .Data = entry.Data});
    }
    return run;
}

// Both starts the run and moves it on. In a run of two, the first call finds no current page and
// shows entry 0, the second completes it and shows entry 1, and the third raises the index to 2
// and closes the run.
void OnBoardingView::ShowNextPage()
{
    CompletePage();
    if (_pageIndex >= _onBoardingPages.size())
        return OnClosed.Raise(_currentPage, true);

    // Only now, because a page may come twice, with different data.
    const RunEntry& entry = _onBoardingPages[_pageIndex];
    _currentPage = entry.Page;
    // The page gets this very method as its way out, so it can move on by itself, without a
    // button.
    _currentPage->Initialize({entry.Data, Action([this] { ShowNextPage(); })});
    _currentPage->Show();
    OnPageShown.Raise(_currentPage);
}

void OnBoardingView::CompletePage()
{
    if (!_currentPage)
        return;
    // The index moves only when a page is left, which keeps it at 0 for the first page of a run.
    ++_pageIndex;
    _currentPage->Hide();
    OnPageCompleted.Raise(_currentPage);
}

void OnBoardingAnalytics::SendEvent_ShownScreenView(const OnBoardingPage& page) const
{
    app::Statistic::Send(ShownScreenViewKey, GetScreenBaseData(page));
}

void OnBoardingAnalytics::SendEvent_ContinueClick(const OnBoardingPage& page, const OnBoardingModel& model) const
{
    // The choice is read from the model when the page is left, so an untouched picker reports its
    // preset value.
    Json data = GetScreenBaseData(page);
    if (const std::optional<JsonMember> choice = TryToGetScreenInteractionData(page, model))
        data.Set(choice->Key, choice->Value);
    app::Statistic::Send(ContinueClickKey, data);
}

void OnBoardingAnalytics::SendEvent_CloseClick(const OnBoardingPage& page) const
{
    app::Statistic::Send(CloseClickKey, GetScreenBaseData(page));
}

void OnBoardingAnalytics::SendEvent_OnBoardingComplete() const
{
    app::Statistic::Send(OnCompleteKey);
}

Json OnBoardingAnalytics::GetScreenBaseData(const OnBoardingPage& page) const
{
    // The number is the page's place in the view's own list, counted from 0, and not its turn in
    // the run. It comes from subtracting addresses, so the page must be an element of that list
    // and not a copy.
    return Json::Object({{ScreenNumberKey, &page - _onBoardingView->OnBoardingPages().data()},
                         {ScreenNameKey, NameOf(page.PageType())}});
}

std::optional<JsonMember> OnBoardingAnalytics::TryToGetScreenInteractionData(const OnBoardingPage& page,
                                                                             const OnBoardingModel& model)
{
    switch (page.PageType()) {
    case OnBoardingPageType::Age: return JsonMember{AgeInteractionDataKey, NameOf(model.AgeCategory)};
    case OnBoardingPageType::Mobile: return JsonMember{ExperienceInteractionDataKey, NameOf(model.ExperienceType)};
    case OnBoardingPageType::Language: return JsonMember{LanguageInteractionDataKey, NameOf(model.SelectedLanguage)};
    default: return std::nullopt;
    }
}

OnBoardingController::OnBoardingController(OnBoardingView* view, MenuUiView* menuUiView, IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext), _onBoardingAnalytics(view)
{
    // The settings are read once, here, and the choices are not reset between runs, so a later run
    // starts from the earlier ones.
    const OnBoardingSettings settings = OnBoardingSettings::Current();
    _model = {.EnableSkipButton = settings.IsSkipAvailable, .PageSettings = settings.PageSettings};
    view->Model = &_model;
    view->Initialize();

    // Subscribed before any run starts, because Show raises OnPageShown for the first page, or
    // OnClosed for an empty run, before it returns.
    view->OnClosed.Add(this, &OnBoardingController::EndRun);
    view->OnPageShown.Add(
        this, [this](const OnBoardingPage* page) { _onBoardingAnalytics.SendEvent_ShownScreenView(*page); });
    view->OnPageCompleted.Add(
        this, [this](const OnBoardingPage* page) { _onBoardingAnalytics.SendEvent_ContinueClick(*page, _model); });
    view->OnLegalsSelected.Add(this, [this](LegalType document) {
        MenuContext()->ShowWindowWithoutControl(MenuWindowType::Legals, {document});
    });
}

void OnBoardingController::Initialize(const Arguments& args)
{
    using foundation::ArgumentsExtensions;

    // Without the argument the present value stays, be it from the settings or from an earlier
    // call. The closing action is kept in the same way.
    _model.EnableSkipButton = FirstArgument<bool>(args).value_or(_model.EnableSkipButton);
    const std::vector<NamedArgument> named = ArgumentsExtensions::GetArguments(args);
    OnClosed = ArgumentsExtensions::TryGetValue<Action>(named, "closedAction").value_or(OnClosed);
    ShowTopBar(MenuUiElements::Nun);
    EnableView();
    _view->Show();
}

void OnBoardingController::Complete()
{
    // Skipping the pages counts as much as finishing them, since EndRun comes here either way.
    app::ProfileManager::CurrentProfile()->SetLoggedIn(true);
    _view->Hide();
}

void OnBoardingController::EndRun(const OnBoardingPage* page, bool completed)
{
    // A run skipped while no page is current sends neither event.
    if (completed)
        _onBoardingAnalytics.SendEvent_OnBoardingComplete();
    else if (page)
        _onBoardingAnalytics.SendEvent_CloseClick(*page);
    Complete();
    // Runs last, when the profile is marked and the pages are hidden.
    if (OnClosed)
        OnClosed();
}

} // namespace menu
