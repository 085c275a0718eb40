#pragma once

#include "bake/pictures/svg.h"
#include "engine/skeleton/rig_data.h"

namespace bake {

/// Four corners on one bone.
void MakeRigidMesh(engine::RigPiece& piece, const SvgBox& box, int bone);

/// A grid whose vertices pass smoothly from bone to bone at each of the limb's joints.
void MakeBendingMesh(engine::RigPiece& piece, const SvgBox& box, const engine::RigData& rig, int limb);

} // namespace bake
