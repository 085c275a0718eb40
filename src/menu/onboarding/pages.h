#pragma once

#include "engine/formats/json.h"
#include "menu/framework/window_view.h"

namespace menu {

ENUM(OnBoardingPageType, Greeting, Age, Mobile, Language, Loading);
ENUM(InteractionState, None, No, Yes);

class OnBoardingPageView : public WindowView {
public:
    /// With the page's `Json` from the configuration, and the `Action` that leads on to the next page.
    virtual void Initialize(const Arguments& args) {}
    void Show() override;
    void Hide() override;
};

class OnBoardingPage {
public:
    OnBoardingPageType PageType() const { return _pageType; }
    menu::InteractionState InteractionState() const { return _interactionState; }

    void Initialize(const Arguments& args) const { _pageView->Initialize(args); }
    void Show() const { _pageView->Show(); }
    void Hide() const { _pageView->Hide(); }
    /// The user has changed the page's choice.
    void Interact() { _interactionState = InteractionState::Yes; }

private:
    OnBoardingPageType _pageType = OnBoardingPageType::Greeting;
    OnBoardingPageView* _pageView = nullptr;
    menu::InteractionState _interactionState = InteractionState::None;

    RECORD_FIELDS(_pageType, Required(_pageView))
};

/// A bar that fills in bursts and ticks off a checklist. Nothing is loaded meanwhile.
class PersonalPlanLoadingView final : public OnBoardingPageView {
public:
    struct LoadingImitationSettings {
        /// Seconds; 0 skips the progress.
        float Duration = 0;
        /// How fast the bar follows its target.
        float Speed = 0;
        float CompleteDelay = 0;
        float StartDelay = 0;

        static LoadingImitationSettings FromJson(const Json& json);

        RECORD_FIELDS(Duration, Speed, CompleteDelay, StartDelay)
    };

    void Initialize(const Arguments& args) override;
    void Show() override;
    void Hide() override;
    bool IsComplete() const { return _isComplete; }

private:
    struct LoadingPoint {
        engine::Toggle* Toggle = nullptr;
        float CompleteProgress = 0;
        bool IsCompleted = false;

        void SetCompleted(bool isCompleted);
        /// A step that has been ticked stays so.
        void CheckCompleted(float progress);

        RECORD_FIELDS(Required(Toggle), CompleteProgress)
    };

    Routine Imitate(LoadingImitationSettings settings);
    float NextStepValue() const;
    void ChangeProgress(float progress);

    UiImage* _progress = nullptr;
    UiText* _progressPercent = nullptr;
    std::vector<LoadingPoint> _loadingPoints;
    LoadingImitationSettings _defaultSettings{.Duration = 3, .Speed = 2, .CompleteDelay = 0.5f, .StartDelay = 0.35f};
    LoadingImitationSettings _settings = _defaultSettings;
    float _completeProgressValue = 1;
    float _startProgressValue = 0;
    RoutineHandle _imitation;
    Action _onClose;
    bool _isComplete = false;

    FIELDS(OnBoardingPageView, Required(_progress), Required(_progressPercent), _loadingPoints, _defaultSettings,
           _completeProgressValue, _startProgressValue)
};

} // namespace menu
