#pragma once

#include "engine/collision/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace templates {

using namespace engine;

/// A sprite that the child rubs: a round brush sets the alpha of its texels, to bring a faint picture out or to wipe
/// one away. When enough is painted the rest follows by itself. It needs a sprite and a 2D collider on its node.
class PaintingAlpha : public Component {
public:
    Event<> OnPaintingFinishedEvent;

    /// Both of the two below. A surface is prepared once.
    void Initialize();
    /// Gives the renderer a copy of its picture to paint on, at the start alpha.
    void CreateNewTexture();
    /// Takes note of where the sprite lies now.
    void SetSpriteSize();

    // A stroke, in points of the world. Only one that moves can finish the painting.
    void StarDraw(Vec2 point);
    void Draw(Vec2 point);
    void StopDraw() { _previousDrawPosition.reset(); }
    void FillAllTexture();

    bool IsDrawn() const { return _isDrawn; }
    /// Painted texels over those of the picture. The empty ones around it count when painted, so this can pass 1.
    float Progress() const;
    Rect Bounds() const { return Picture()->Bounds(); }
    bool IsInteractive() const { return Attached<Collider2D>()->IsEnabled(); }
    void SetInteractive(bool interactive) const { Attached<Collider2D>()->SetEnabled(interactive); }

    void Pulse(float value, float duration);
    /// Fades the whole sprite to the painted alpha.
    Tween Show(float duration) const;

    Int2 GetPointPositionOnTexture(Vec2 point) const;
    static Vec2 RotatePoint(Vec2 center, Vec2 point, float degrees)
    {
        return center + Rotated(point - center, degrees);
    }
    /// True while a texel still needs the brush.
    static bool IsAlphaReachedTarget(float current, float target) { return current != target; }

    void CheckFields() const override;

private:
    struct Texel {
        /// The picture's own, which keeps its shape and its soft edges whatever is painted.
        std::uint8_t Coverage = 0;
        bool NeedsBrush = false;
    };

    /// What is still faint is to be painted all the same: its collider is a region, its shape, until `Initialize` says
    /// otherwise.
    void OnCreate() override
    {
        Attached<Collider2D>()->SetRegion(true);
        SetInteractive(false);
    }

    SpriteRenderer* Picture() const { return Attached<SpriteRenderer>(); }
    void DrawSegment(Int2 from, Int2 to);
    void DrawPoint(Int2 center);
    void DrawPointOutline(Int2 center);
    void Paint(Image& pixels, Int2 at);
    void Finish();

    float _paintedAlphaValue = 1;
    /// In texels, a hundred to the unit.
    int _paintingRadius = 30;
    float _alphaPercentForFinish = 0.2f;
    float _startImageAlpha = 0;

    /// The picture as the scene gives it, before any of it is painted.
    const Sprite* _original = nullptr;
    Texture* _texture = nullptr;
    std::vector<Texel> _texels;
    /// In the world, as if the sprite were not turned.
    Rect _edges;
    std::optional<Int2> _previousDrawPosition;
    int _currentCountPixels = 0;
    int _targetPixelsToPaint = 0;
    Tween _pulse;
    bool _isDrawn = false;

    FIELDS(Component, _paintedAlphaValue, _paintingRadius, _alphaPercentForFinish, _startImageAlpha)
};

} // namespace templates
