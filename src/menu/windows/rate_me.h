#pragma once

#include "app/analytics/split_tests.h"
#include "menu/framework/condition_windows.h"
#include "menu/framework/window_controller.h"

namespace menu {

/// When to offer the rating, as a remote configuration gives it. The menu itself registers no such condition.
struct RatingPopupConditionData : IWindowConditionData {
    int MaxShownCount = 0;

    static RatingPopupConditionData FromJson(const Json& json);
};

namespace RateMe {

struct RateSettings final : app::ISplitTest {
    int ShowingDelta = 0;
    int CountPerSession = 0;
    int ShowingSessionsPeriod = 0;
    std::vector<RatingPopupConditionData> RatingPopupConditions;

    std::string SplitGroup() const override { return _splitGroup; }
    std::string SplitName() const override { return _splitName; }
    static RateSettings FromJson(const Json& json);

private:
    std::string _splitGroup;
    std::string _splitName;
};

} // namespace RateMe

namespace RemoteData {

struct RateSettings {
    bool IsAfterPlay = false;
    bool Portrait = false;
    bool ForceShown = false;
    int SessionCount = 0;
    int Time = 0;
    int CountPerSession = 0;
    int PlayCount = 0;

    static RateSettings FromJson(const Json& json);
};

} // namespace RemoteData

class RateMeView final : public WindowView {
public:
    Event<> OnReviewBtnClick;
    Event<> OnCloseBtnClick;

private:
    void OnReview_BtnClick() { OnReviewBtnClick.Raise(); }
    void OnClose_BtnClick() { OnCloseBtnClick.Raise(); }

    METHODS(WindowView, &RateMeView::OnReview_BtnClick, &RateMeView::OnClose_BtnClick)
};

/// Asks a parent to rate the game. A `ParameterMap` among the arguments may give "popupType" and "nativePopupDelay".
class RateMeController final : public WindowController<RateMeView> {
public:
    /// `Native` leads straight to the store.
    NESTED_ENUM(PopupType, Default, Native);

    static constexpr char CloseEventKey[] = "rate_me_popup_close";
    static constexpr char RateEventKey[] = "rate_me_popup_submit";
    static constexpr char NativeRatingEventKey[] = "rate_me_native_view";
    static constexpr char CustomRatingEventKey[] = "rate_me_popup_view";
    static constexpr char FromKey[] = "from";
    static constexpr char RateCountKey[] = "RateCount";

    RateMeController(RateMeView* view, MenuUiView* menuUiView, IMenuContext* menuContext);

    /// Real seconds before the store's page opens.
    float NativePopupDelay = 0;
    bool NeedParentalGate = true;
    /// After the page has been opened. Every opening of the popup drops the handlers.
    Event<> OnParentalComplete;

    /// How often the store's page has been asked for from here.
    static int RateCount();

    void Initialize(const Arguments& args) override;

private:
    WindowKey CameFrom() const override { return MenuContext()->CurrentWindowKey(); }
    PopupType ReadParameters(const Arguments& args);
    void Review();
    void Close();
    void OnGateAnswered(bool passed);
    Json GetRateTapEventData() const;
    Routine OpenStore();
};

} // namespace menu
