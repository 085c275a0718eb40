/*
 * Builds the parameters of play events and passes them to `Statistic`. Game events carry the
 * category and the game name, level events the game name and the level. Events that accept
 * additional data go through `SendGamePlayEvent`, which merges it in.
 */
#include "app/analytics/game_play_analytics_sender.h"

#include "app/analytics/statistic.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"

namespace app {

namespace {

// Called from the member initialisers, so an empty name is logged once for a sender and not with
// each event.
std::string NameOrStandIn(std::string_view name, std::string_view standIn, std::string_view complaint)
{
    using namespace foundation;
    if (!name.empty())
        return std::string(name);
    DevLog::Error(FormatExtension::Color("AbstractGameScenario", LogColor::Darkorange), complaint);
    return std::string(standIn);
}

void SendGamePlayEvent(std::string_view name, Json parameters, const Json& additionalData)
{
    // Null is the default and means that there is nothing to add. The additional members are set
    // last, which lets {"game_name": "x"} replace the sender's own name for this event.
    if (!additionalData.IsNull()) {
        for (const JsonMember& member : additionalData.Members())
            parameters.Set(member.Key, member.Value);
    }
    Statistic::Send(name, parameters);
}

} // namespace

GamePlayAnalyticsSender::GamePlayAnalyticsSender(std::string_view categoryName, std::string_view gameName)
    : _categoryName(NameOrStandIn(categoryName, "undefined_category", "Incorrect category name")),
      _gameName(NameOrStandIn(gameName, "undefined_game", "Incorrect game name"))
{
}

void GamePlayAnalyticsSender::SendGameStartedEvent(const Json& additionalData) const
{
    SendGamePlayEvent("game_started", GetGameAnalyticsData(), additionalData);
}

void GamePlayAnalyticsSender::SendGamePlayedEvent(const Json& additionalData) const
{
    SendGamePlayEvent("game_played", GetGameAnalyticsData(), additionalData);
}

void GamePlayAnalyticsSender::SendLevelStartedEvent(std::string_view levelName) const
{
    Statistic::Send("level_started", GetLevelAnalyticsData(levelName));
}

void GamePlayAnalyticsSender::SendLevelCompletedEvent(std::string_view levelName, const Json& additionalData) const
{
    SendGamePlayEvent("level_completed", GetLevelAnalyticsData(levelName), additionalData);
}

Json GamePlayAnalyticsSender::GetGameAnalyticsData() const
{
    return Json::Object({{"category_name", _categoryName}, {"game_name", _gameName}});
}

Json GamePlayAnalyticsSender::GetLevelAnalyticsData(std::string_view levelName) const
{
    Json data = Json::Object({{"game_name", _gameName}});
    // An empty level name leaves the member out instead of sending an empty text.
    if (!levelName.empty())
        data.Set("level_name", levelName);
    return data;
}

} // namespace app
