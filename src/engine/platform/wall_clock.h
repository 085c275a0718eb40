#pragma once

#include "engine/formats/date_time.h"

/// The device's date and time. Game logic runs on Time; this is for what is stored, sent or scheduled.
namespace engine::WallClock {

DateTime Now();
DateTime UtcNow();
std::int64_t UnixMilliseconds();

/// Detaches the clock from the device's: from here on it reads `start` plus the unscaled time played since,
/// which makes a play repeatable.
void Simulate(DateTime start);

} // namespace engine::WallClock
