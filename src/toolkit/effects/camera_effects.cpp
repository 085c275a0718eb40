/*
 * Plays the spotlight and ripple effects by tweening one material number, `_TimeFactor`, between 0
 * and 1. Both spotlight components pass their material to a SpotlightFade, which keeps the stage,
 * turns away calls out of turn and switches the component on and off. The ripple guards itself
 * with a flag of its own. The tweens write through a reference to the caller's material, so that
 * object has to outlive them.
 */
#include "toolkit/effects/camera_effects.h"

#include "engine/tween/tween.h"

namespace toolkit {
namespace {

Tween TweenTimeFactor(Component* effect, Material& material, float from, float to, float duration)
{
    const auto setTimeFactor = [&material](float factor) { material.SetFloat("_TimeFactor", factor); };
    // Written at once, as the material may still hold the end value of the run before.
    setTimeFactor(from);
    return TweenValue(effect, from, to, duration, setTimeFactor);
}

} // namespace

void SpotlightFade::FadeIn(Component* effect, Material& material, Vec2 center, float radius, float duration,
                           Action onCompleted)
{
    if (_stage != Stage::Idle)
        return;
    effect->SetEnabled(true);
    material.SetVector("_Center", Vec4(center, 0, 0));
    material.SetFloat("_Radius", radius);
    FadeTo(Stage::Shown, effect, material, duration, std::move(onCompleted));
}

void SpotlightFade::FadeOut(Component* effect, Material& material, float duration, Action onCompleted)
{
    if (_stage == Stage::Shown)
        FadeTo(Stage::Idle, effect, material, duration, std::move(onCompleted));
}

void SpotlightFade::FadeTo(Stage stage, Component* effect, Material& material, float duration, Action onCompleted)
{
    // Set before the tween starts, so that FadeIn and FadeOut are both refused until `finish` has
    // run.
    _stage = Stage::Fading;
    // Towards Shown the factor goes from 0 to 1, towards Idle from 1 to 0.
    const float darkness = stage == Stage::Shown ? 1 : 0;
    const auto finish = [this, stage, effect, onCompleted = std::move(onCompleted)] {
        // Stage and enabled state are settled before the callback, which can therefore start the
        // opposite fade itself.
        _stage = stage;
        effect->SetEnabled(stage == Stage::Shown);
        if (onCompleted)
            onCompleted();
    };
    TweenTimeFactor(effect, material, 1 - darkness, darkness, duration).OnComplete(finish);
}

void FadeHelperEffect::FadeIn(Vec2 worldPosition, float duration, Action onCompleted)
{
    // Converted once, at the start: the circle keeps its place in the view if the camera moves
    // later.
    const Vec2 center = Attached<Camera>()->WorldToViewport(worldPosition);
    _fade.FadeIn(this, EffectMaterial, center, _radius, duration, std::move(onCompleted));
}

void FadeHelperEffect::FadeOut(float duration, Action onCompleted)
{
    _fade.FadeOut(this, EffectMaterial, duration, std::move(onCompleted));
}

void MeshFadeHelperEffect::FadeIn(Vec2 worldPosition, float duration, Action onCompleted)
{
    _fade.FadeIn(this, GetMaterial(), worldPosition, _radius, duration, std::move(onCompleted));
}

void MeshFadeHelperEffect::FadeOut(float duration, Action onCompleted)
{
    _fade.FadeOut(this, GetMaterial(), duration, std::move(onCompleted));
}

// GetMaterial dereferences the renderer without a check, so a node that lacks one is rejected
// here.
void MeshFadeHelperEffect::CheckFields() const
{
    if (!Attached<Renderer>())
        throw std::invalid_argument("a spotlight needs a renderer on its node");
}

void ForceWaveEffect::SetData(Material material, float effectTime)
{
    EffectMaterial = std::move(material);
    _effectTime = effectTime;
}

void ForceWaveEffect::StartAnimation(Vec2 viewportPosition, Action onCompleted)
{
    if (std::exchange(_transition, true))
        return;
    SetEnabled(true);
    EffectMaterial.SetVector("_Center", Vec4(viewportPosition, 0, 0));
    TweenTimeFactor(this, EffectMaterial, 0, 1, _effectTime).OnComplete(std::move(onCompleted)).OnKill([this] {
        // Tied to the kill and not to completion, so that a wave cut short also frees the flag and
        // disables the component.
        _transition = false;
        SetEnabled(false);
    });
}

REGISTER_TYPE(FadeHelperEffect);
REGISTER_TYPE(MeshFadeHelperEffect);
REGISTER_TYPE(ForceWaveEffect);

} // namespace toolkit
