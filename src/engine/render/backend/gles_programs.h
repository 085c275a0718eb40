#pragma once

#include "engine/render/backend/graphics_device.h"

namespace engine {

/// Compiles and links in the current context. The program has the uniforms `TargetSize` and `Parameters`, and takes
/// the members of `DeviceVertex` as attributes 0 to 2. Throws with the driver's words when that fails.
unsigned BuildGlesProgram(DeviceProgram program);

} // namespace engine
