#pragma once

#include "engine/render/image.h"

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

namespace engine {

/// Where a texture's pixels come from whenever the device needs them.
struct TextureSource {
    using FileReader = std::function<std::string(bool halved)>;

    /// Unique in the process, and never used again.
    std::uint64_t Id = 0;
    /// Changes when the pixels do.
    std::uint32_t Revision = 0;
    /// Held by what owns the picture while this id stands for it: once it expires, the device may let the picture go.
    /// Without it, the picture stays for as long as it is used now and then.
    std::shared_ptr<const void> Owner;
    glm::ivec2 Resolution{};
    bool IsMipmapped = true;
    /// Gives a picture file, on any thread. Without it, `Pixels` is the picture.
    FileReader ReadFile;
    Image Pixels;
};

} // namespace engine
