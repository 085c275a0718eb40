#pragma once

#include "engine/core/routine.h"
#include "foundation/dev_log.h"

#include <set>
#include <string>

namespace app {

using namespace engine;

/// Reports errors that the game survives to the crash log, while the device is online. A message that keeps coming
/// is reported once in five seconds.
class CrashlyticsLogException final : public Entity, public foundation::ILogException {
public:
    /// Reports that are still waiting when the token dies are dropped.
    explicit CrashlyticsLogException(Owner cancellationToken) : _token(cancellationToken) {}

    void Log(const std::exception& error) override;
    /// Reports at once.
    static void Send(std::string_view message);

private:
    Routine SendLater(std::string message);

    Owner _token;
    std::set<std::string> _reported;
    std::set<std::string> _waiting;
};

} // namespace app
