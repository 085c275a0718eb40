#pragma once

#include "engine/formats/json.h"

#include <map>
#include <string>
#include <string_view>

namespace app {

using namespace engine;

/// The keys of the remote configuration's records.
struct SettingsKeys {
    static constexpr char OnBoardingKey[] = "OnBoarding";
    static constexpr char KeyToTextDataKey[] = "TextValueConstants";
    static constexpr char CrossPromoKey[] = "CrossPromoItems";
    static constexpr char DevelopmentSettingsKey[] = "DevelopmentSettings";
    static constexpr char FeedbackSettingsKey[] = "FeedbackSettings";
    static constexpr char SocketSettingsKey[] = "SocketAnalyticSettings";
    static constexpr char AppsFlyerSettingsKey[] = "AppsFlyerSettings";
};

/// Texts that the menu's labels show in place of their own.
struct KeyToText {
    std::map<std::string, std::string> KeyTextPair;
    std::string SplitGroup;
    std::string SplitName;

    /// A key that is absent, or whose text is empty, leaves the label's own text.
    std::string TextOr(const std::string& key, std::string_view ownText) const;

    Json ToJson() const;
    static KeyToText FromJson(const Json& json);
};

/// How a mini-game is scored.
struct MiniGameData {
    float MaxScore = 0;
    std::string Description;

    Json ToJson() const;
    static MiniGameData FromJson(const Json& json);
};

} // namespace app
