#pragma once

#include "app/analytics/statistic.h"
#include "engine/core/entity.h"

namespace app {

/// Writes every analytics event to the log while development mode is on.
class EventsLogger final : public Entity, public IAnalyticService {
public:
    /// For the start-up to call once.
    static void Initialize();

    void SendEvent(std::string_view name, const Json& parameters) override;

private:
    void SwitchState(bool state);
};

} // namespace app
