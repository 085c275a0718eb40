#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The console's face: a persistent canvas over all others.
Node* CreateConsolePanel();

} // namespace engine
