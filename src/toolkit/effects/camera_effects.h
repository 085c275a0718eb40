#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace toolkit {

using namespace engine;

/// On a camera: passes its picture through a material. It is enabled only while its effect shows.
class CameraEffectComponent : public CameraPass {
protected:
    explicit CameraEffectComponent(Shader shader) { EffectMaterial.SetShader(shader); }

    void OnCreate() override { SetEnabled(false); }
};

/// The course of a spotlight: dark closes in, stays, and opens again. A call out of turn does nothing and does not
/// call back.
class SpotlightFade {
public:
    void FadeIn(Component* effect, Material& material, Vec2 center, float radius, float duration, Action onCompleted);
    void FadeOut(Component* effect, Material& material, float duration, Action onCompleted);

private:
    enum class Stage { Idle, Fading, Shown };

    void FadeTo(Stage stage, Component* effect, Material& material, float duration, Action onCompleted);

    Stage _stage = Stage::Idle;
};

/// Darkens the camera's whole picture but for a circle, to show where the child should act.
class FadeHelperEffect : public CameraEffectComponent {
public:
    FadeHelperEffect() : CameraEffectComponent(Shader::Spotlight) {}

    void FadeIn(Vec2 worldPosition, float duration, Action onCompleted = {});
    void FadeOut(float duration, Action onCompleted = {});

private:
    /// In heights of the view.
    float _radius = 0.3f;
    SpotlightFade _fade;

    FIELDS(CameraEffectComponent, _radius)
};

/// The same on its node's renderer, so that things can be drawn over the dark. See `prefabs/spotlight`.
class MeshFadeHelperEffect : public Component {
public:
    void FadeIn(Vec2 worldPosition, float duration, Action onCompleted = {});
    void FadeOut(float duration, Action onCompleted = {});

    void CheckFields() const override;

private:
    void OnCreate() override { GetMaterial().SetShader(Shader::Spotlight); }
    Material& GetMaterial() const { return Attached<Renderer>()->GetMaterial(); }

    float _radius = 0.3f;
    SpotlightFade _fade;

    FIELDS(Component, _radius)
};

/// A ripple through the camera's picture.
class ForceWaveEffect : public CameraEffectComponent {
public:
    ForceWaveEffect() : CameraEffectComponent(Shader::Ripple) {}

    void SetData(Material material, float effectTime);
    /// Ignored while a wave runs, which it still does within `onCompleted`.
    void StartAnimation(Vec2 viewportPosition, Action onCompleted = {});

private:
    float _effectTime = 1;
    bool _transition = false;

    FIELDS(CameraEffectComponent, _effectTime)
};

} // namespace toolkit
