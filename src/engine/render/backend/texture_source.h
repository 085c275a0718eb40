#pragma once

#include "engine/render/image.h"

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

namespace engine {

/// Where a texture's pixels come from whenever the device needs them.
struct TextureSource {
    using FileReader = std::function<std::string(bool halved)>;
    /// Fills the picture's rows from the first, counted from the bottom, as many as the image holds, with opaque
    /// pixels.
    using RowReader = std::function<void(int first, Image& rows)>;

    /// Unique in the process, and never used again.
    std::uint64_t Id = 0;
    /// Changes when the pixels do.
    std::uint32_t Revision = 0;
    /// Held by what owns the picture while this id stands for it: once it expires, the device may let the picture go.
    /// Without it, the picture stays for as long as it is used now and then.
    std::shared_ptr<const void> Owner;
    glm::ivec2 Resolution{};
    bool IsMipmapped = true;
    /// Gives a picture file, on any thread. Without it, `Pixels` is the picture, unless `ReadRows` gives it.
    FileReader ReadFile;
    /// For a picture that changes whole and often, such as a film's: it goes to the device a strip at a time, so that
    /// nothing holds all of it but the device.
    RowReader ReadRows;
    Image Pixels;
};

} // namespace engine
