#include "engine/render/sprite.h"

#include "engine/assets/bundles.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Load(const std::string& entry)
{
    const Bundles::Reader read = Bundles::Open(entry);
    SpriteFile file = SpriteFile::Decode(read());
    const Int2 texels = glm::max(glm::round(file.Shape.Size * SpriteCut().TexelsPerUnit), 1.0f);
    const auto readPicture = [read](bool halved) {
        SpriteFile stored = SpriteFile::Decode(read());
        return std::move(halved ? stored.HalvedWebp : stored.Webp);
    };

    std::unique_ptr<Texture> texture(new Texture(texels, file.Resolution, readPicture));
    auto sprite = std::make_unique<Sprite>(*texture);
    sprite->_ownTexture = std::move(texture);
    sprite->_shape = file.Shape;
    if (file.Hull.size() >= 3)
        sprite->_hull = std::move(file.Hull);
    return sprite;
}

Sprite::Sprite(Texture& texture, const SpriteCut& cut) : _texture(&texture), _texelsPerUnit(cut.TexelsPerUnit)
{
    const Vec2 whole = texture.Size();
    const Rect texels = cut.Texels.value_or(Rect{{0, 0}, whole});
    const Rect allowed{{0, 0}, whole};
    if (texels.Width() <= 0 || texels.Height() <= 0 || allowed.Including(texels) != allowed)
        throw std::invalid_argument("A sprite must be cut from within its texture");
    _uv = {texels.Min / whole, texels.Max / whole};
    _shape = {texels.Size() / cut.TexelsPerUnit, cut.Pivot, cut.Border};
}

Rect Sprite::Texels() const
{
    const Vec2 whole = _texture->Size();
    return {glm::round(_uv.Min * whole), glm::round(_uv.Max * whole)};
}

void Sprite::Release()
{
    if (_texture->_source.ReadFile)
        _texture->_source.Pixels = {};
}

} // namespace engine
