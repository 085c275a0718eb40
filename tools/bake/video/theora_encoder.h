#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

#include <memory>

namespace bake {

struct VideoFormat {
    /// Both sides are multiples of 16.
    engine::Int2 Size{};
    int FramesPerSecond = 30;
    /// The path of the audio clip that goes with it, if any.
    std::string Sound = {};
};

/// Makes an Ogg Theora file of pictures.
class TheoraEncoder {
public:
    /// Throws std::invalid_argument for a size that cannot be encoded.
    explicit TheoraEncoder(const VideoFormat& format);
    ~TheoraEncoder();

    /// The picture has the format's size.
    void Add(const engine::Image& picture, bool isLast);
    /// Whole after the last picture.
    const std::string& File() const;

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

} // namespace bake
