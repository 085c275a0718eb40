#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace foundation {

using namespace engine;

/// On a screen narrower than the scene was made for, widens its node's camera so that the same width stays in view.
class CameraHeightAspect final : public Component {
    void AddNeededComponents() override { GetNode()->EnsureComponent<Camera>(); }

    void OnCreate() override
    {
        if (Screen::Aspect() > _targetAspectRatio)
            return;
        auto* camera = Attached<Camera>();
        camera->SetSize(std::clamp(camera->Size() * _targetAspectRatio / Screen::Aspect(), 0.0f, _maxOrthographicSize));
    }

    float _targetAspectRatio = 2;
    float _maxOrthographicSize = Camera::DefaultSize;

    FIELDS(Component, _targetAspectRatio, _maxOrthographicSize)
};
REGISTER_TYPE(CameraHeightAspect);

} // namespace foundation
