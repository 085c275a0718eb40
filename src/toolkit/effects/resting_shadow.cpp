#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace toolkit {

using namespace engine;

/// The shadow below a prop, as a child of it. It fades as the prop leaves the ground where the scene put it.
class RestingShadow : public Component {
    static constexpr float FadeDistance = 0.6f;

    void OnCreate() override
    {
        _restingPlace = GetNode()->Parent()->Position();
        _picture = Attached<Renderer>();
    }

    void OnLateFrame() override
    {
        _picture->SetAlpha(Clamp01(1 - glm::distance(GetNode()->Parent()->Position(), _restingPlace) / FadeDistance));
    }

    Vec3 _restingPlace{0};
    Renderer* _picture = nullptr;
};

REGISTER_TYPE(RestingShadow);

} // namespace toolkit
