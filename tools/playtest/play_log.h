#pragma once

#include "app/analytics/statistic.h"
#include "engine/core/entity.h"

namespace playtest {

using namespace engine;

/// Writes down the analytics events and the voice lines of a play, each with its game time.
class PlayLog final : public Entity, private app::IAnalyticService {
public:
    PlayLog();
    ~PlayLog() override;

    /// One JSON object a line.
    const std::string& Text() const { return _text; }
    /// The level that was started last.
    const std::string& Level() const { return _level; }
    const std::string& LastWords() const { return _lastWords; }

private:
    void SendEvent(std::string_view name, const Json& parameters) override;
    void Write(std::initializer_list<JsonMember> members);

    std::string _text;
    std::string _level;
    std::string _lastWords;
};

} // namespace playtest
