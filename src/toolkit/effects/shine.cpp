/*
 * Drives shines as routines that write shader numbers frame by frame. A start goes through Run,
 * which stores the action, enables the component and launches the routine; the routine ends in
 * ReportComplete. Disabling stops the routine first and then clears the light from the material,
 * so a shine cut short leaves nothing behind and does not report.
 */
#include "toolkit/effects/shine.h"

#include "engine/ui/graphic.h"

namespace toolkit {

void Shine(AnyNode object, Action completeAction)
{
    if (IShineAnim* shine = object->Attached<IShineAnim>())
        shine->StartAnimation(std::move(completeAction));
    else
        Log::Warning("'{}' don't have attached IShineAnim component", object->GetName());
}

void ShineComponent::Run(Routine shine, Action completeAction)
{
    // A refused start returns before the action is stored, so the one from an earlier start stays
    // in place.
    if (!GetNode()->IsActive())
        return;
    _completeAction = std::move(completeAction);
    // Enabled before the routine starts, since OnDisable stops the component's routines.
    SetEnabled(true);
    StartRoutine(std::move(shine));
}

void ShineComponent::ReportComplete() const
{
    // A copy, as the action often starts the shine again with another.
    if (const Action completeAction = _completeAction)
        completeAction();
}

void ShiningItemAnimation::OnDisable()
{
    ShineComponent::OnDisable();
    Dim();
}

Material* ShiningItemAnimation::FindMaterial() const
{
    return MaterialOf<Renderer>();
}

Routine ShiningItemAnimation::Sweep()
{
    constexpr float restSeconds = 1;
    // A missing picture is an error only here, when a shine is wanted; Dim passes over it in
    // silence.
    Material* material = FindMaterial();
    if (!material)
        throw std::logic_error("There is no picture to shine");
    material->SetShader(Shader::BandShine);
    // Written at each start, because Dim has set the width to 0.
    material->SetFloat("_Width", _animData.Width);

    for (float time = 0; time <= _animData.ShiningTime;) {
        // Time advances before it is written, so the last pass reaches beyond ShiningTime and the
        // band is not left short of its end. With 0.6 seconds and frames of 0.25, the times are
        // 0.25, 0.5 and 0.75.
        time += Time::Delta();
        material->SetFloat("_TimeController", InverseLerp(0, _animData.ShiningTime, time));
        co_await NextFrame();
    }
    co_await Seconds(restSeconds);
    ReportComplete();
}

void ShiningItemAnimation::Dim()
{
    if (Material* material = FindMaterial())
        material->SetFloat("_Width", 0);
}

Material* ShiningItemUIAnimation::FindMaterial() const
{
    return MaterialOf<Graphic>();
}

void ShiningItemRawImageAnimation::OnCreate()
{
    if (!FindMaterial())
        Log::Info("null at {}", GetNode()->GetName());
    ShiningItemUIAnimation::OnCreate();
}

void ShiningSpineAnimation::SetData(ShineAnimStruct data)
{
    ShiningTime = data.ShiningTime;
    // The shared width serves as the radius here.
    Radius = data.Width;
}

void ShiningSpineAnimation::StartAnimation(Action onComplete)
{
    if (!_isShining)
        Run(Glow(), std::move(onComplete));
}

void ShiningSpineAnimation::OnDisable()
{
    ShineComponent::OnDisable();
    EndShining();
}

Routine ShiningSpineAnimation::Glow()
{
    _isShining = true;
    Material& material = GetMaterial();
    material.SetFloat("_Intensity", Intensity);
    material.SetColor("_ShininessColor", ShininessColor);
    material.SetFloat("_Radius", Radius);
    SetUpParameters(material);

    // The factor starts at 0 and stays below 1. A ShiningTime of 0 skips the loop, and with it the
    // division.
    for (float timer = 0; timer < ShiningTime; timer += Time::Delta()) {
        UpdateShining(material, timer / ShiningTime);
        co_await NextFrame();
    }
    // Comes before the report, so that the action can start the next glow without being refused.
    EndShining();
    ReportComplete();
}

void ShiningSpineAnimation::EndShining()
{
    // Reached both from the end of Glow and from OnDisable; the exchange lets only the first of
    // them touch the material.
    if (std::exchange(_isShining, false))
        GetMaterial().SetFloat("_Intensity", 0);
}

void CircleShiningSpineAnimation::StartAnimation(Action onComplete)
{
    StartAnimation(GetNode()->ToWorld(PredefinedShiningCenter), std::move(onComplete));
}

void CircleShiningSpineAnimation::StartAnimation(Vec2 customShiningCenter, Action onComplete)
{
    _shiningCenter = customShiningCenter;
    // Named with its class, since a plain call would pick the override above and the two would
    // call each other without end. If the start is refused, the running glow keeps its centre,
    // which it read when it began.
    ShiningSpineAnimation::StartAnimation(std::move(onComplete));
}

void CircleShiningSpineAnimation::SetUpParameters(Material& material)
{
    material.SetShader(Shader::CircleShine);
    material.SetVector("_CenterPosition", Vec4(_shiningCenter, 0, 0));
}

void CircleShiningSpineAnimation::UpdateShining(Material& material, float timeFactor)
{
    // With an ExternalRadius of 5, a quarter of the way gives 1.25, or 3.75 when inverted.
    material.SetFloat("_ExternalRadius", ExternalRadius * (InverseAnimation ? 1 - timeFactor : timeFactor));
}

void OutlineAnimation::OnDisable()
{
    ShineComponent::OnDisable();
    SetStrength(0);
}

Routine OutlineAnimation::Pulse()
{
    const float rise = _animData.ShiningTime;
    for (float time = 0; time <= 2 * rise;) {
        time += Time::Delta();
        // Strength goes by the distance from the peak at `rise`. With a rise of 0.6, it is 0.5 at
        // 0.3 seconds, 1 at 0.6 and 0.5 again at 0.9.
        SetStrength(InverseLerp(rise, 0, std::abs(time - rise)));
        co_await NextFrame();
    }
    ReportComplete();
}

void OutlineAnimation::SetStrength(float strength)
{
    if (Renderer* picture = Attached<Renderer>()) {
        picture->GetMaterial().SetColor("_GlowColor", GlowColor.WithAlpha(strength));
        picture->GetMaterial().SetFloat("_OutlineWidth", OutlineWidth);
    }
}

REGISTER_TYPE(ShiningItemAnimation);
REGISTER_TYPE(ShiningItemUIAnimation);
REGISTER_TYPE(ShiningItemRawImageAnimation);
REGISTER_TYPE(CircleShiningSpineAnimation);
REGISTER_TYPE(OutlineAnimation);

} // namespace toolkit
