#pragma once

#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/render/backend/texture_source.h"

namespace engine {

/// Pixels that can be drawn, read and written. `Make<Texture>(image)` gives one that lives as long as the scene;
/// one that is a member lives as long as its owner.
///
/// A baked texture has 100 texels to the unit as far as game code can tell, however finely it is drawn.
class Texture : public Entity {
public:
    explicit Texture(Image pixels);
    /// Transparent.
    Texture(int width, int height) : Texture(Image(width, height)) {}

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Int2 Size() const { return _size; }

    /// Reading a baked texture decodes it, which takes a moment the first time; one of rows reads them all.
    const Image& Pixels() const;
    /// Changes show after `Apply`. The size must stay as it is.
    Image& EditPixels();
    void Apply();
    /// Takes on the picture's size too.
    void SetPixels(Image pixels);
    /// Pixels of this size that `read` gives, row by row, whenever they are needed, until they are set again.
    void SetRows(Int2 size, TextureSource::RowReader read);

    /// On at first. Turn it off for a sheet of closely packed pictures, which would bleed into each other.
    void SetMipmapped(bool mipmapped) { _source.IsMipmapped = mipmapped; }
    /// Frees the pixels; what still shows the texture shows nothing.
    void Destroy();

    const TextureSource& Source() const { return _source; }

private:
    friend class Sprite;

    Texture(Int2 size, Int2 resolution, TextureSource::FileReader readFile);
    void Renew(Int2 resolution);

    Int2 _size;
    mutable TextureSource _source;
};

} // namespace engine
