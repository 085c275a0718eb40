#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace toolkit {

using namespace engine;

/// For looking over a scene in the making: the arrow keys move the camera sideways.
class Test : public Component {
    void OnFrame() override
    {
        const float direction = Input::IsKeyHeld(Key::Left) ? -1 : Input::IsKeyHeld(Key::Right) ? 1 : 0;
        _camera->GetNode()->Translate(Vec2(direction * _speed * Time::Delta(), 0));
    }

    Camera* _camera = nullptr;
    float _speed = 10;

    FIELDS(Component, Required(_camera), _speed)
};
REGISTER_TYPE(Test);

} // namespace toolkit
