/*
 * Reads rating settings from JSON and leads the player from the rating popup to the store. On the
 * default route the popup is shown, a tap on review hides it and asks the parental gate, and a
 * passed gate starts the OpenStore routine. The native route starts that routine at once, without
 * popup or gate. The gate's answer comes back through a callback bound to the controller, which
 * therefore has to outlive the gate.
 */
#include "menu/windows/rate_me.h"

#include "app/analytics/statistic.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "foundation/storage/json_form.h"
#include "menu/windows/app_rating.h"

namespace menu {
namespace {

using foundation::ReadMember;

std::any ParameterOf(const Json& value)
{
    if (value.IsBool())
        return value.AsBool();
    // Whole numbers are tested before numbers in general, so 3 is kept as an integer and 2.5 as a
    // double. The order matters to readers, since std::any gives a value back only as the exact
    // type it holds.
    if (value.IsInteger())
        return value.AsInt64();
    if (value.IsNumber())
        return value.AsDouble();
    if (value.IsText())
        return value.AsText();
    // Null becomes an empty value under its key; arrays and objects are kept as Json for the
    // reader to take apart.
    return value.IsNull() ? std::any() : std::any(value);
}

ParameterMap ReadParameterMap(const Json& record, std::string_view name)
{
    ParameterMap parameters;
    if (const Json* object = foundation::FindMember(record, name)) {
        for (const auto& [key, value] : object->Members())
            parameters[key] = ParameterOf(value);
    }
    return parameters;
}

std::vector<WindowKey> ReadWindowKeys(const Json& record, std::string_view name)
{
    std::vector<MenuWindowType> windows;
    ReadMember(record, name, windows);
    // The names are read as window types, and the iterator pair then builds one WindowKey from
    // each, in the same order.
    return {windows.begin(), windows.end()};
}

} // namespace

REGISTER_TYPE(RateMeView);

RatingPopupConditionData RatingPopupConditionData::FromJson(const Json& json)
{
    RatingPopupConditionData data;
    MenuWindowType window{};
    ReadMember(json, "id", data.Id);
    ReadMember(json, "priority", data.Priority);
    ReadMember(json, "isParentalGateRequired", data.IsParentalGateRequired);
    ReadMember(json, "maxShownCount", data.MaxShownCount);
    ReadMember(json, "windowKey", window);
    data.WindowKey = window;
    data.AvailablePreviousWindowsKeys = ReadWindowKeys(json, "availablePreviousWindowsKeys");
    data.AvailableNextWindowsKeys = ReadWindowKeys(json, "availableNextWindowsKeys");
    data.WindowParameters = ReadParameterMap(json, "windowParameters");
    data.InvokeParameters = ReadParameterMap(json, "invokeParameters");
    return data;
}

RateMe::RateSettings RateMe::RateSettings::FromJson(const Json& json)
{
    RateSettings settings;
    ReadMember(json, "ShowingDelta", settings.ShowingDelta);
    ReadMember(json, "CountPerSession", settings.CountPerSession);
    ReadMember(json, "ShowingSessionsPeriod", settings.ShowingSessionsPeriod);
    ReadMember(json, "RatingPopupConditions", settings.RatingPopupConditions);
    ReadMember(json, "SplitGroup", settings._splitGroup);
    ReadMember(json, "SplitName", settings._splitName);
    return settings;
}

RemoteData::RateSettings RemoteData::RateSettings::FromJson(const Json& json)
{
    RateSettings settings;
    ReadMember(json, "IsAfterPlay", settings.IsAfterPlay);
    ReadMember(json, "Portrait", settings.Portrait);
    ReadMember(json, "ForceShown", settings.ForceShown);
    ReadMember(json, "SessionCount", settings.SessionCount);
    ReadMember(json, "Time", settings.Time);
    ReadMember(json, "CountPerSession", settings.CountPerSession);
    ReadMember(json, "PlayCount", settings.PlayCount);
    return settings;
}

RateMeController::RateMeController(RateMeView* view, MenuUiView* menuUiView, IMenuContext* menuContext)
    : WindowController(view, menuUiView, menuContext)
{
    view->OnReviewBtnClick.Add(this, &RateMeController::Review);
    view->OnCloseBtnClick.Add(this, &RateMeController::Close);
}

int RateMeController::RateCount()
{
    return Preferences::GetInt(RateCountKey);
}

void RateMeController::Initialize(const Arguments& args)
{
    // Clearing happens before the route is chosen, so it applies to the native one too. A handler
    // has to be added after this call to be kept.
    OnParentalComplete.Clear();
    if (ReadParameters(args) == PopupType::Native) {
        StartRoutine(this, OpenStore());
        return;
    }
    EnableView();
    ShowEventSend(CustomRatingEventKey);
    _view->Show();
}

void RateMeController::Close()
{
    app::Statistic::Send(CloseEventKey);
    Complete();
}

RateMeController::PopupType RateMeController::ReadParameters(const Arguments& args)
{
    const ParametersParser parser(
        foundation::ArgumentsExtension::TryGetValue<ParameterMap>(args).value_or(ParameterMap()));
    // A missing delay leaves the field as it is, so a value set earlier stays in force. The popup
    // type has no such memory: without a parameter it falls back to Default.
    NativePopupDelay = parser.TryGetFloat("nativePopupDelay").value_or(NativePopupDelay);
    return parser.TryGetEnum<PopupType>("popupType").value_or(PopupType::Default);
}

void RateMeController::Review()
{
    _view->Hide();
    const AnswerAction continuation = std::bind_front(&RateMeController::OnGateAnswered, this);
    // Without the gate the same continuation runs at once with true, so both routes share the
    // store and statistics steps.
    if (NeedParentalGate)
        MenuContext()->ShowNewMenuWindow(MenuWindowType::ParentControlPopup, {continuation});
    else
        continuation(true);
}

void RateMeController::OnGateAnswered(bool passed)
{
    // A failed or closed gate brings the rating popup back without arguments, and so without a
    // parameter map.
    if (!passed)
        return MenuContext()->ShowNewMenuWindow(MenuWindowType::RateMePopup);
    StartRoutine(this, OpenStore());
    app::Statistic::Send(RateEventKey, GetRateTapEventData());
}

Json RateMeController::GetRateTapEventData() const
{
    // With no window to come from, the key is still sent, with null as its value.
    return Json::Object({{FromKey, CameFrom().IsNull() ? Json() : Json(CameFrom().Text())}});
}

Routine RateMeController::OpenStore()
{
    // The count is stored before the wait, so it also includes an opening whose routine is stopped
    // during the delay.
    Preferences::SetInt(RateCountKey, RateCount() + 1);
    co_await RealSeconds(NativePopupDelay);
    app::Statistic::Send(NativeRatingEventKey, Json::Object({{FromKey, CustomRatingEventKey}}));
    AppRating::ShowRate();
    OnParentalComplete.Raise();
}

} // namespace menu
