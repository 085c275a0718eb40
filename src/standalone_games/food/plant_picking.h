#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace standalone_games::food {

using namespace engine;

/// How a plant in its soil is picked: its leaves shrink away while its pieces rise, swell and fly into the basket.
/// It keeps how the pieces and leaves stood, to grow them back there when the plant is set up anew.
class PlantPicking {
public:
    /// Seconds from the pick to its end.
    static constexpr float PickSeconds = 1.5f;

    /// Notes how they stand now.
    void Record(const std::vector<Node*>& pieces, const std::vector<Node*>& leaves);
    /// Puts the pieces back on the plant under `ground`, and the leaves to their size.
    void Restore(Node* ground, const std::vector<Node*>& pieces, const std::vector<Node*>& leaves) const;
    /// The pieces leave the plant for `flightParent` on their way; `onCompleted` runs on `host`'s clock at the end.
    /// They fly straight to the basket, or, `inFromTheSide`, drop to its height first and come into it from the side:
    /// past the face of whoever holds it up, not across it.
    static void Pick(const Component* host, const std::vector<Node*>& pieces, const std::vector<Node*>& leaves,
                     Node* flightParent, Node* basketPoint, float scaleMultiplier, Action onCompleted,
                     bool inFromTheSide = false);

private:
    std::vector<Vec3> _positions;
    std::vector<Vec3> _scales;
    std::vector<Vec3> _leafScales;
};

} // namespace standalone_games::food
