/*
 * Paints the sprites of a star in one random colour of the palette, either at once or by a fade
 * from transparent. Only the first way, ShuffleColor, stores the colour for GetColor; Show draws
 * one of its own.
 */
#include "content/weather/star/star_color_setter.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace content::star {

void StarColorSetter::CheckFields() const
{
    if (_availableColors.empty())
        throw std::invalid_argument("a star needs a colour to take");
}

void StarColorSetter::OnCreate()
{
    if (_setOnAwake)
        ShuffleColor();
}

Color StarColorSetter::SomeColor() const
{
    return _availableColors[static_cast<size_t>(Random::Range(0, static_cast<int>(_availableColors.size())))];
}

void StarColorSetter::ShuffleColor()
{
    _color = SomeColor();
    for (SpriteRenderer* renderer : _starRenderers)
        renderer->SetColor(_color);
    _backLight->SetColor(_color.WithAlpha(_backLightAlpha));
}

Sequence StarColorSetter::Show(float duration)
{
    const Color color = SomeColor();
    Sequence show(this);
    for (SpriteRenderer* renderer : _starRenderers) {
        renderer->SetColor(color.WithAlpha(0));
        // The glow may be listed among the star's sprites too. It is skipped here because its own
        // fade below ends at _backLightAlpha, not at 1.
        if (renderer != _backLight)
            show.Join(TweenFade(renderer, 1, duration));
    }
    // The glow keeps its own colour, and comes up to its own alpha.
    show.Join(TweenFade(_backLight, _backLightAlpha, duration));
    return show;
}

REGISTER_TYPE(StarColorSetter);

} // namespace content::star
