#pragma once

#include <cstddef>

namespace playtest {

/// How often it has called `new`, which a program replaces by linking allocation_count.cpp. Under the address
/// sanitizer, whose own `new` must stay, this is always 0.
std::size_t AllocationsOfThisThread();

} // namespace playtest
