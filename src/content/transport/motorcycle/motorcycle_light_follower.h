#pragma once

#include "engine/scene/component.h"

namespace content::motorcycle {

using namespace engine;

/// A spotlight of the show: it hangs over a rider, glides after it along the road, and turns its beam on it.
class MotorcycleLightFollower : public Component {
private:
    void OnEnable() override;
    void OnLateFrame() override;

    Node* _target = nullptr;
    Vec3 _startOffset{0};
    Vec3 _offset{0};
    /// How far the rider may get ahead or behind before the light follows.
    float _margeX = 0;
    float _smoothSpeed = 0.3f;
    Vec3 _velocity{0};

    FIELDS(Component, Required(_target), _startOffset, _offset, _margeX, _smoothSpeed)
};

} // namespace content::motorcycle
