#pragma once

#include "engine/core/runtime.h"

namespace playtest {

/// A fresh copy of the game: its bundles and the example scenes, the virtual clock, and a data folder that goes with
/// it.
class Sandbox {
public:
    explicit Sandbox(uint64_t seed = 1);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

private:
    std::string _home;
    std::optional<engine::Runtime> _runtime;
};

} // namespace playtest
