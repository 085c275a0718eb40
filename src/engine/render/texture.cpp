/*
 * Holds a texture's pixels, or the reader that gives them on demand, and the identity by which the
 * device knows them. New contents raise the revision; another size, or leaving a file behind, also
 * brings a new id.
 */
#include "engine/render/texture.h"

namespace engine {

Texture::Texture(Image pixels)
{
    SetPixels(std::move(pixels));
}

Texture::Texture(Int2 size, Int2 resolution, TextureSource::FileReader readFile) : _size(size)
{
    // Must come before the reader is set, since it clears both readers.
    Renew(resolution);
    _source.ReadFile = std::move(readFile);
}

/// To the device, a picture of another size or from another source is another picture.
void Texture::Renew(Int2 resolution)
{
    static std::uint64_t lastId = 0;
    _source.Id = ++lastId;
    // What the device holds of the last id goes with it.
    _source.Owner = std::make_shared<bool>();
    _source.Resolution = resolution;
    _source.ReadFile = nullptr;
    _source.ReadRows = nullptr;
}

const Image& Texture::Pixels() const
{
    if (!_source.Pixels.IsEmpty())
        return _source.Pixels;
    if (_source.ReadRows) {
        _source.Pixels = Image(_size.x, _size.y);
        _source.ReadRows(0, _source.Pixels);
    } else {
        // The stored picture may be finer or coarser than the size that game code sees, so it is
        // brought to that size; coordinates up to `Width` and `Height` then hold.
        _source.Pixels = Image::Decode(_source.ReadFile(false)).value().Resized(_size.x, _size.y);
    }
    return _source.Pixels;
}

Image& Texture::EditPixels()
{
    Pixels();
    return _source.Pixels;
}

void Texture::Apply()
{
    // Applying edits to a baked texture cuts it loose from its file, so a later release keeps
    // them.
    SetPixels(std::move(EditPixels()));
}

void Texture::SetPixels(Image pixels)
{
    if (pixels.IsEmpty())
        throw std::invalid_argument("A texture needs at least one pixel");
    _size = {pixels.Width(), pixels.Height()};
    if (_source.ReadFile || _size != _source.Resolution)
        Renew(_size);
    _source.Pixels = std::move(pixels);
    _source.ReadRows = nullptr;
    ++_source.Revision;
}

void Texture::SetRows(Int2 size, TextureSource::RowReader read)
{
    _size = size;
    if (_source.ReadFile || _size != _source.Resolution)
        Renew(_size);
    // Emptied so that `Pixels` asks the new reader instead of returning the old contents.
    _source.Pixels = Image();
    _source.ReadRows = std::move(read);
    ++_source.Revision;
}

void Texture::Destroy()
{
    SetPixels(Image(1, 1));
    MarkDead();
}

} // namespace engine
