#pragma once

#include "engine/core/routine.h"

namespace delivery {
class PrintablesDataStorage;
}

namespace app {

/// Starts the application's services in their order, and adds them to the `ServiceContainer`: `IDeviceData`,
/// `IConfigsProvider`, `SplitTestsAnalytics`, `ICrossPromoProvider` and, given a catalogue, the printables' two
/// providers. One that fails is logged, and the rest still start. It waits only for remote configs, so as the game
/// ships it ends at once.
engine::Routine StartServices(const delivery::PrintablesDataStorage* printables = nullptr);

} // namespace app
