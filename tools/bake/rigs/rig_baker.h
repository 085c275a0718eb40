#pragma once

#include "bake/framework/baker.h"
#include "engine/skeleton/rig_data.h"

namespace bake {

/// Everything of a rig but the texels of its pictures.
engine::RigData BakeRig(const SourceFile& rigFile, Work& work);

} // namespace bake
