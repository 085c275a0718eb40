#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace content::mouse {

using namespace engine;

/// Drifts a cloud to the right, round and round, and keeps it near whatever the camera shows.
class CloudMoving : public Component {
public:
    /// How far it goes, in widths of the view from its left edge; as far again on the other side.
    float BoundsExtends = 1.5f;
    /// Units a frame.
    float Speed = 0;
    engine::Camera* Camera = nullptr;

private:
    /// A camera that moves further in one frame has cut to another place.
    static constexpr float JumpDistance = 1;

    void OnFirstFrame() override
    {
        if (!Camera)
            Camera = engine::Camera::Main();
        _cameraPosition = Camera->GetNode()->Position();
    }

    void OnFrame() override
    {
        const float left = Camera->ViewportToWorld({1 - BoundsExtends, 0}).x;
        const float right = Camera->ViewportToWorld({BoundsExtends, 0}).x;
        Vec2 place = GetNode()->Position();

        const Vec3 camera = Camera->GetNode()->Position();
        if (glm::distance(std::exchange(_cameraPosition, camera), camera) > JumpDistance)
            place.x = Random::Range(left, right);

        place.x += Clamp01(Speed);
        if (place.x > right)
            place.x = left;
        else if (place.x < left)
            place.x = right;
        GetNode()->SetPosition(place);
    }

    Vec3 _cameraPosition{0};

    FIELDS(Component, BoundsExtends, Speed, Camera)
};

REGISTER_TYPE(CloudMoving);

} // namespace content::mouse
