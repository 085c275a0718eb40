#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// The way in which an image appears as its fill amount goes from 0 to 1.
ENUM(FillDirection, Rightwards, Leftwards, Upwards, Downwards, Clockwise);

/// A sprite, a texture or a plain colour in a rectangle, whose corners may be round.
/// In data: `image: menu/art/star`, or `panel: "#fff8e7", radius: 40` for one without a picture.
class UiImage final : public Graphic {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// Shown in place of the sprite: a video, or a picture made at run time.
    const Texture* GetTexture() const { return _texture.Get(); }
    void SetTexture(const Texture* texture) { _texture = texture; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetRadius(float radius) { _radius = radius; }

    std::optional<Vec2> PictureSize() const override;
    void Draw(DrawList& list) override;
    void Prefetch(DrawList& list) override;

private:
    DrawMode SpriteMode() const;
    Rect PictureArea() const;
    Rect FilledPartOf(Rect area) const;

    const Sprite* _sprite = nullptr;
    Ref<const Texture> _texture;
    /// By default a sprite with borders is sliced, and any other stretched.
    std::optional<DrawMode> _mode;
    /// Fits the picture into the rectangle without distorting it.
    bool _keepAspect = false;
    float _radius = 0;
    FillDirection _fillDirection = FillDirection::Rightwards;
    float _fillAmount = 1;

    FIELDS(Graphic, _sprite, _mode, _keepAspect, _radius, _fillDirection, _fillAmount)
};

Tween TweenFillAmount(UiImage* image, float to, float seconds);

} // namespace engine
