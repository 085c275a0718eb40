#pragma once

#include "engine/core/enum.h"

namespace menu {

using namespace engine;

/// The numbers are known to remote configurations. Most members name windows that no context registers.
ENUM(MenuWindowType, SkinSelection, OnBoarding, LevelSelection, Setting, SoundSettings, Legals = 6, UniversalPopup,
     ParentControlPopup, RateMePopup, FeedbackPopup, InfoMessage, MainWindow, ParentControl, SelectLevel,
     SelectMiniGame = 16, SelectAbc123, NotReadyContent, Confirm, GameIntroduction, SkinChange, SelectTransport,
     GrowthPlan, ParentAccount, SelectSeaLife, Holidays, WildLife, DomesticAnimals, NoInternetPopUp,
     GameProcessingPopup, Printables);

/// Addresses a window: a member of an enumeration, a number, or nothing. A member never equals a mere number.
class WindowKey {
public:
    WindowKey() = default;
    WindowKey(int number) : _value(number) {}
    template <NamedEnum E>
    WindowKey(E member) : _type(&DescribeEnum(member)), _value(static_cast<int>(member))
    {
    }

    bool IsNull() const { return !_value; }
    /// The member's name, the number, or "null".
    std::string Text() const { return _type ? _type->NameOf(*_value) : _value ? std::to_string(*_value) : "null"; }

    auto operator<=>(const WindowKey&) const = default;

private:
    const EnumInfo* _type = nullptr;
    std::optional<int> _value;
};

} // namespace menu
