#pragma once

#include "engine/core/runtime.h"
#include "engine/platform/temporary_folder.h"

namespace playtest {

/// A fresh copy of the game: its bundles and the example scenes, the virtual clock, and a home folder of its own.
class Sandbox {
public:
    explicit Sandbox(uint64_t seed = 1);

private:
    engine::TemporaryFolder _home;
    engine::Runtime _runtime;
};

} // namespace playtest
