#pragma once

#include "engine/render/renderer.h"

namespace toolkit {

using namespace engine;

struct ShineAnimStruct {
    float ShiningTime = 0.6f;
    float Width = 0.2f;

    static const ShineAnimStruct Default;
};

inline constexpr ShineAnimStruct ShineAnimStruct::Default{};

/// A hint that makes an object glint or glow. A start that is refused or stopped never calls back.
class IShineAnim {
public:
    virtual void SetData(ShineAnimStruct data) = 0;
    virtual void StartAnimation(Action completeAction = {}) = 0;

protected:
    ~IShineAnim() = default;
};

/// Starts the object's shine; warns when it has none.
void Shine(AnyNode object, Action completeAction = {});

/// What the shines share: they run only while enabled, and report to whoever started them last.
class ShineComponent : public Component, public IShineAnim {
protected:
    ShineComponent() { SkipFrameHooks(); }

    void OnDisable() override { StopRoutines(); }

    /// Does nothing on an inactive node.
    void Run(Routine shine, Action completeAction);
    void ReportComplete() const;

private:
    Action _completeAction;
};

/// Sweeps a band of light across a picture once, and calls back a second later.
class ShiningItemAnimation : public ShineComponent {
public:
    void SetData(ShineAnimStruct data) override { _animData = data; }
    void StartAnimation(Action completeAction = {}) override { Run(Sweep(), std::move(completeAction)); }

protected:
    void OnCreate() override { Dim(); }
    void OnDisable() override;

    /// Null without a picture.
    virtual Material* FindMaterial() const;

    template <class Picture>
    Material* MaterialOf() const
    {
        Picture* picture = (_spriteRenderer ? _spriteRenderer : GetNode())->template Attached<Picture>();
        return picture ? &picture->GetMaterial() : nullptr;
    }

private:
    Routine Sweep();
    void Dim();

    /// The node of the picture: its own unless named.
    Node* _spriteRenderer = nullptr;
    ShineAnimStruct _animData;

    FIELDS(Component, _spriteRenderer)
};

/// The same on an image of the UI, whether that shows a sprite or a texture.
class ShiningItemUIAnimation : public ShiningItemAnimation {
protected:
    Material* FindMaterial() const override;
};

class ShiningItemRawImageAnimation : public ShiningItemUIAnimation {
    void OnCreate() override;
};

/// A shine over the skeleton on its node. It refuses a start while it runs.
class ShiningSpineAnimation : public ShineComponent {
public:
    float Intensity = 1;
    Color ShininessColor = Color::White;
    float ShiningTime = 2;
    float Radius = 0.3f;

    void SetData(ShineAnimStruct data) override;
    void StartAnimation(Action onComplete = {}) override;

protected:
    void OnDisable() override;

    virtual void SetUpParameters(Material& material) = 0;
    virtual void UpdateShining(Material& material, float timeFactor) = 0;

private:
    Routine Glow();
    void EndShining();
    Material& GetMaterial() const { return Attached<Renderer>()->GetMaterial(); }

    bool _isShining = false;

    FIELDS(Component, Intensity, ShininessColor, ShiningTime, Radius)
};

/// A ring of light that spreads from a point, or closes in on it.
class CircleShiningSpineAnimation : public ShiningSpineAnimation {
public:
    /// In the node's own space.
    Vec2 PredefinedShiningCenter{0};
    float ExternalRadius = 5;
    bool InverseAnimation = false;

    void StartAnimation(Action onComplete = {}) override;
    /// From a point of the world.
    void StartAnimation(Vec2 customShiningCenter, Action onComplete = {});

private:
    void SetUpParameters(Material& material) override;
    void UpdateShining(Material& material, float timeFactor) override;

    Vec2 _shiningCenter{0};

    FIELDS(ShiningSpineAnimation, PredefinedShiningCenter, ExternalRadius, InverseAnimation)
};

/// A glow around the picture on its node, which rises for the shining time and falls for as long.
class OutlineAnimation : public ShineComponent {
public:
    /// Its alpha is not used.
    Color GlowColor{1, 0.96f, 0.55f};
    float OutlineWidth = 0.12f;

    void SetData(ShineAnimStruct data) override { _animData = data; }
    void StartAnimation(Action completeAction = {}) override { Run(Pulse(), std::move(completeAction)); }
    /// Takes the glow away at once, without calling back.
    void EndAnimation() { SetEnabled(false); }

private:
    void OnDisable() override;
    Routine Pulse();
    void SetStrength(float strength);

    ShineAnimStruct _animData;

    FIELDS(Component, GlowColor, OutlineWidth)
};

} // namespace toolkit
