#pragma once

#include "bake/rigs/rig_drawing.h"
#include "engine/skeleton/rig_data.h"

namespace bake {

/// A rig's parts, pieces and skins: all of it that does not move.
engine::RigData BuildRigBody(const RigSource& source, const RigDrawing& drawing);

/// Whether a part is that container, or anywhere inside it.
bool IsWithin(const engine::RigData& rig, int part, int container);

} // namespace bake
