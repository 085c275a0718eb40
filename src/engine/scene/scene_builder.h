#pragma once

#include "engine/scene/scene_graph.h"

namespace engine {

/// Objects made from a description, with their fields set and no hook run.
struct BuiltObjects {
    SceneGraph::Nursery Nodes;
    std::vector<Node*> Roots;
    std::vector<Asset*> UsedAssets;
};

/// A prefab on its own may leave required fields, and references to things outside it, to the scenes that use it.
enum class Completeness { Whole, LeavesBlanks };

// Both throw one `ContentError` that lists every fault, a line each.
BuiltObjects BuildScene(const Data& description);
BuiltObjects BuildObject(const Data& description, std::string name, Completeness completeness = Completeness::Whole);

} // namespace engine
