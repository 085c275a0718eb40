#pragma once

#include "engine/core/math.h"
#include "engine/render/image.h"

#include <memory>

namespace engine {

/// Decodes the pictures of an Ogg Theora file. It touches nothing of the engine, so it can be made on any thread.
class TheoraDecoder {
public:
    /// Throws a `ContentError` unless the bytes are such a file, with at least one picture. They are let go before
    /// the decoder takes its memory.
    explicit TheoraDecoder(std::string file);
    ~TheoraDecoder();

    Int2 Size() const;
    int FrameCount() const;
    double FramesPerSecond() const;
    /// The file's comment "TAG=value"; empty when it has none.
    std::string Comment(std::string tag) const;

    /// Makes it the picture at hand. Cheapest for the frame after the last. A damaged frame shows what came before it.
    void Decode(int frame);
    /// Of the picture at hand, from the first row counted from the bottom, as many as `rows` holds.
    void ReadRows(int first, Image& rows) const;
    /// Both, into a picture of the film's size.
    void Decode(int frame, Image& picture);

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

} // namespace engine
