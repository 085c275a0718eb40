/*
 * Makes sprites from baked entries or as cuts of a texture, and tells which points of them are
 * opaque. A loaded sprite owns its texture, which keeps a reader instead of pixels; a cut one only
 * points to a texture. Opacity is answered from a coarse grid, made at the first question and
 * again once the texture's revision has moved on.
 */
#include "engine/render/sprite.h"

#include "engine/assets/bundles.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Load(const std::string& entry)
{
    const Bundles::Reader read = Bundles::Open(entry);
    SpriteFile file = SpriteFile::Decode(read());
    // Game code's texels come from the size in units, not from the stored resolution: 2.56 by 1.28
    // units are 256 by 128 texels however finely the picture was baked.
    const Int2 texels = glm::max(glm::round(file.Shape.Size * SpriteCut().TexelsPerUnit), 1.0f);
    const auto readPicture = [read](bool halved) {
        SpriteFile stored = SpriteFile::Decode(read());
        return std::move(halved ? stored.HalvedWebp : stored.Webp);
    };

    std::unique_ptr<Texture> texture(new Texture(texels, file.Resolution, readPicture));
    auto sprite = std::make_unique<Sprite>(*texture);
    sprite->_ownTexture = std::move(texture);
    // The default cut gave a centred pivot, no border and a size rounded to whole texels, so the
    // baked shape replaces it.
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

void Sprite::MakeMask() const
{
    const TextureSource& source = _texture->_source;
    Image decoded;
    if (source.Pixels.IsEmpty() && source.ReadFile) {
        decoded = Image::Decode(source.ReadFile(true)).value_or(Image());
        if (decoded.IsEmpty())
            decoded = Image::Decode(source.ReadFile(false)).value_or(Image());
    }
    // Noted before the early return below, so that a picture that cannot be decoded is not tried
    // again at each question. Its single opaque cell makes the whole rectangle answer.
    _maskRevision = source.Revision;
    if (decoded.IsEmpty() && source.Pixels.IsEmpty() && source.ReadFile) {
        _maskSize = Int2(1);
        _mask.assign(1, true);
        return;
    }
    const Image& pixels = decoded.IsEmpty() ? _texture->Pixels() : decoded;
    const Vec2 whole(pixels.Width(), pixels.Height());
    const Rect area{_uv.Min * whole, _uv.Max * whole};
    // An area of 1024 by 512 pixels gets a step of 8 and 128 by 64 cells; one of at most 128
    // pixels a side gets a cell per pixel.
    const float step = std::max(std::max(area.Width(), area.Height()) / MaskCells, 1.0f);
    _maskSize = glm::max(Int2(glm::ceil(area.Size() / step)), Int2(1));
    _mask.assign(static_cast<size_t>(_maskSize.x * _maskSize.y), false);
    constexpr std::uint8_t HalfOpaque = 128;
    const Int2 from = glm::clamp(Int2(glm::floor(area.Min)), Int2(0), Int2(whole));
    const Int2 to = glm::clamp(Int2(glm::ceil(area.Max)), Int2(0), Int2(whole));
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (pixels.At(x, y).A < HalfOpaque)
                continue;
            const Int2 cell = glm::clamp(Int2((Vec2(x, y) + 0.5f - area.Min) / step), Int2(0), _maskSize - 1);
            _mask[static_cast<size_t>(cell.y * _maskSize.x + cell.x)] = true;
        }
    }
}

bool Sprite::IsOpaqueAt(Vec2 point) const
{
    if (point.x < 0 || point.y < 0 || point.x > 1 || point.y > 1)
        return false;
    if (_mask.empty() || _maskRevision != _texture->_source.Revision)
        MakeMask();
    const Int2 cell = glm::clamp(Int2(point * Vec2(_maskSize)), Int2(0), _maskSize - 1);
    return _mask[static_cast<size_t>(cell.y * _maskSize.x + cell.x)];
}

void Sprite::Release()
{
    // Only pixels that a file can give again are dropped; painted ones have no other source.
    if (_texture->_source.ReadFile)
        _texture->_source.Pixels = {};
}

} // namespace engine
