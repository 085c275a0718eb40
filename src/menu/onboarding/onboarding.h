#pragma once

#include "app/analytics/split_tests.h"
#include "delivery/printables/catalogue.h"
#include "menu/framework/window_controller.h"
#include "menu/onboarding/pages.h"
#include "menu/onboarding/pickers.h"
#include "menu/windows/legal.h"

namespace menu {

// Analytics know the members by these spellings.
ENUM(AgeCategory, LessThanTwo, FromTwoToFive, GraterThanFive);
ENUM(ExperienceType, Yes, No);

struct OnBoardingPageSettings {
    bool IsEnabled = false;
    /// The page's place in the view's own list.
    int OrderIndex = 0;
    Json Data{};

    static OnBoardingPageSettings FromJson(const Json& json);
};

/// The remote record "OnBoarding".
struct OnBoardingSettings final : app::ISplitTest {
    bool IsEnabled = false;
    bool IsSkipAvailable = false;
    /// Empty for all pages.
    std::vector<OnBoardingPageSettings> PageSettings;

    /// Without a record, onboarding is off.
    static OnBoardingSettings Current();
    static OnBoardingSettings FromJson(const Json& json);

    std::string SplitGroup() const override { return _splitGroup; }
    std::string SplitName() const override { return _splitName; }

private:
    std::string _splitGroup;
    std::string _splitName;
};

/// The choices of a run. They go to analytics, and are not stored.
struct OnBoardingModel {
    menu::AgeCategory AgeCategory = AgeCategory::FromTwoToFive;
    menu::ExperienceType ExperienceType = ExperienceType::Yes;
    delivery::Language SelectedLanguage = delivery::Language::English;
    bool EnableSkipButton = false;
    std::vector<OnBoardingPageSettings> PageSettings{};
};

class OnBoardingView final : public WindowView {
public:
    OnBoardingModel* Model = nullptr;

    Event<LegalType> OnLegalsSelected;
    /// With the last page shown, if any, and whether the pages ran out or were skipped.
    Event<const OnBoardingPage*, bool> OnClosed;
    Event<const OnBoardingPage*> OnPageShown;
    Event<const OnBoardingPage*> OnPageCompleted;

    const std::vector<OnBoardingPage>& OnBoardingPages() const { return _defaultOnBoardingPages; }

    void Initialize();
    /// Starts a run.
    void Show() override;
    void Hide() override;
    void ShowNextPage();
    /// Leaves the page that is shown, if any.
    void CompletePage();

private:
    struct RunEntry {
        OnBoardingPage* Page = nullptr;
        Json Data{};
    };

    void PrivacyPolicy_Click() { OnLegalsSelected.Raise(LegalType::PrivacyPolicy); }
    void TermsOfService_Click() { OnLegalsSelected.Raise(LegalType::TermsOfService); }
    void Skip_BtnClick() { OnClosed.Raise(_currentPage, false); }

    void Connect(OnBoardingVerticalScroll* picker, OnBoardingPageType page, int item, std::function<void(int)> choose);
    std::vector<RunEntry> PlanRun();

    Node* _skipButton = nullptr;
    OnBoardingVerticalScroll* _ageSelectionScroll = nullptr;
    OnBoardingVerticalScroll* _languageSelectionScroll = nullptr;
    OnBoardingVerticalScroll* _experienceSelectionScroll = nullptr;
    std::vector<OnBoardingPage> _defaultOnBoardingPages;

    std::vector<RunEntry> _onBoardingPages;
    size_t _pageIndex = 0;
    OnBoardingPage* _currentPage = nullptr;

    FIELDS(WindowView, Required(_skipButton), Required(_ageSelectionScroll), Required(_languageSelectionScroll),
           Required(_experienceSelectionScroll), _defaultOnBoardingPages)
    METHODS(WindowView, &OnBoardingView::ShowNextPage, &OnBoardingView::PrivacyPolicy_Click,
            &OnBoardingView::TermsOfService_Click, &OnBoardingView::Skip_BtnClick)
};

class OnBoardingAnalytics {
public:
    static constexpr char ShownScreenViewKey[] = "onboarding_screen_view";
    static constexpr char ContinueClickKey[] = "onboarding_continue_button_click";
    static constexpr char CloseClickKey[] = "onboarding_close_button_click";
    static constexpr char OnCompleteKey[] = "on_boarding_completed";
    static constexpr char ScreenNumberKey[] = "screen_number";
    static constexpr char ScreenNameKey[] = "screen_name";
    static constexpr char AgeInteractionDataKey[] = "kid_age";
    static constexpr char ExperienceInteractionDataKey[] = "mobile_used";
    static constexpr char LanguageInteractionDataKey[] = "primary_language";

    explicit OnBoardingAnalytics(const OnBoardingView* view) : _onBoardingView(view) {}

    void SendEvent_ShownScreenView(const OnBoardingPage& page) const;
    void SendEvent_ContinueClick(const OnBoardingPage& page, const OnBoardingModel& model) const;
    void SendEvent_CloseClick(const OnBoardingPage& page) const;
    void SendEvent_OnBoardingComplete() const;

private:
    Json GetScreenBaseData(const OnBoardingPage& page) const;
    static std::optional<JsonMember> TryToGetScreenInteractionData(const OnBoardingPage& page,
                                                                   const OnBoardingModel& model);

    const OnBoardingView* _onBoardingView;
};

/// A few pages for the grown-up at the first launch. A bool as the first argument says whether they can be skipped,
/// and the `Action` named "closedAction" runs after them.
class OnBoardingController final : public WindowController<OnBoardingView> {
public:
    OnBoardingController(OnBoardingView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    Action OnClosed;

    void Initialize(const Arguments& args) override;
    void Complete() override;

private:
    void EndRun(const OnBoardingPage* page, bool completed);

    OnBoardingModel _model;
    OnBoardingAnalytics _onBoardingAnalytics;
};

} // namespace menu
