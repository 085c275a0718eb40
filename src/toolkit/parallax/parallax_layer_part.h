#pragma once

#include "engine/render/sprite_renderer.h"

namespace toolkit {

using namespace engine;

/// One tile of a `ParallaxLayer`, with its node at its centre.
class ParallaxLayerPart : public Component {
public:
    ParallaxLayerPart() { SkipFrameHooks(); }

    /// Half its width in the world: that of its widest sprite, unless the scene gives one.
    virtual float PartHalfSize() const;
    float LeftEdge() const { return GetNode()->Position().x - PartHalfSize(); }
    float RightEdge() const { return GetNode()->Position().x + PartHalfSize(); }
    void SetX(float x) { GetNode()->SetPosition(Vec2(x, GetNode()->Position().y)); }

    virtual void Initialize() {}
    virtual void MovePart(Vec3 cameraPosition, Vec3 scrollDelta, float viewZone) { GetNode()->Translate(scrollDelta); }
    /// The tile has been moved to the other end of its layer.
    virtual void ResetPart() {}

    /// Measures the tile anew, and moves its node to the centre of its widest sprite.
    void PrepareLayerPart();

private:
    std::optional<Rect> WidestSprite() const;

    mutable std::optional<float> _partHalfSize;

    FIELDS(Component, _partHalfSize)
};

/// A tile of a tiled sprite, which can be shortened to fill the last gap of a `LockableParallaxLayer`.
class TrimmedParallaxLayerPart : public ParallaxLayerPart {
public:
    float PartHalfSize() const override { return _tiledRenderer->Size().x / 2; }
    float DefaultWidth() const { return _defaultWidth; }

    void Trim(float newSize) { SetWidth(std::min(_defaultWidth, newSize)); }
    void RestoreSize();

protected:
    void OnCreate() override { _defaultWidth = _tiledRenderer->Size().x; }

private:
    void SetWidth(float width);

    SpriteRenderer* _tiledRenderer = nullptr;
    /// Things that stand on the tile; they are hidden when they would stick out.
    std::vector<SpriteRenderer*> _trimmedRenderers;
    float _defaultWidth = 0;

    FIELDS(ParallaxLayerPart, Required(_tiledRenderer), _trimmedRenderers)
};

} // namespace toolkit
