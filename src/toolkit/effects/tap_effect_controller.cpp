#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "toolkit/effects/camera_effects.h"

namespace toolkit {

/// Sends a ripple through the picture at every tap outside the UI, in every scene but the menu and the forbidden ones.
class TapEffectController : public Component {
    void OnFrame() override
    {
        if (!Input::WasPointerPressed() || !IsEffectAllowed() || Input::IsPointerOverUi())
            return;
        if (ForceWaveEffect* wave = GetForceWaveEffect())
            wave->StartAnimation(Input::PointerPosition() / Screen::Size());
    }

    bool IsEffectAllowed() const
    {
        const std::string& scene = Scenes::CurrentName();
        return scene != "MenuScene" && std::ranges::count(_forbiddenScenes, scene) == 0;
    }

    // Made on first use, and again when a persistent controller has outlived its camera.
    ForceWaveEffect* GetForceWaveEffect()
    {
        if (!_forceWaveEffect && Camera::Main()) {
            _forceWaveEffect = Camera::Main()->GetNode()->AddComponent<ForceWaveEffect>();
            _forceWaveEffect->SetData(_effectMaterial, _effectTime);
        }
        return _forceWaveEffect.Get();
    }

    Material _effectMaterial{Shader::Ripple};
    float _effectTime = 0.5f;
    std::vector<std::string> _forbiddenScenes;
    Ref<ForceWaveEffect> _forceWaveEffect;

    FIELDS(Component, _effectMaterial, _effectTime, _forbiddenScenes)
};
REGISTER_TYPE(TapEffectController);

} // namespace toolkit
