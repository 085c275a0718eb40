#pragma once

#include "engine/formats/json.h"

#include <string>
#include <string_view>

namespace app {

using namespace engine;

/// Reports the play of one episode or standalone game to `Statistic`.
/// `additionalData` is an object whose members are added to the event's own, replacing those of the same name.
class GamePlayAnalyticsSender {
public:
    /// An empty name is logged as an error, and reported as "undefined_category" or "undefined_game".
    GamePlayAnalyticsSender(std::string_view categoryName, std::string_view gameName);

    void SendGameStartedEvent(const Json& additionalData = {}) const;
    void SendGamePlayedEvent(const Json& additionalData = {}) const;
    void SendLevelStartedEvent(std::string_view levelName) const;
    void SendLevelCompletedEvent(std::string_view levelName, const Json& additionalData = {}) const;

    Json GetGameAnalyticsData() const;
    Json GetLevelAnalyticsData(std::string_view levelName = {}) const;

private:
    std::string _categoryName;
    std::string _gameName;
};

} // namespace app
