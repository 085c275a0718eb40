#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace content::star {

using namespace engine;

/// Gives a star made of several sprites one colour of a palette, and a glow of that colour behind it.
class StarColorSetter : public Component {
public:
    StarColorSetter() { SkipFrameHooks(); }

    /// The colour that the last `ShuffleColor` chose.
    Color GetColor() const { return _color; }
    void ShuffleColor();
    /// Lights the star up from nothing in a colour of the palette, for the caller to play.
    Sequence Show(float duration);

    void CheckFields() const override;

private:
    void OnCreate() override;
    Color SomeColor() const;

    bool _setOnAwake = false;
    SpriteRenderer* _backLight = nullptr;
    std::vector<SpriteRenderer*> _starRenderers;
    std::vector<Color> _availableColors;
    float _backLightAlpha = 0.5f;
    Color _color = Color::White;

    FIELDS(Component, _setOnAwake, Required(_backLight), Required(_starRenderers), Required(_availableColors),
           _backLightAlpha)
};

} // namespace content::star
