#pragma once

#include "engine/render/backend/graphics_device.h"

namespace engine {

/// Hands out rectangles of a square page in rows of similar height, and takes them back one by one.
class ShelfPacker {
public:
    explicit ShelfPacker(int side);

    /// The rectangle's lower left corner, or nothing when there is no room.
    std::optional<glm::ivec2> Take(glm::ivec2 size);
    void GiveBack(const PixelRect& rect);

private:
    struct Span {
        int Start = 0;
        int Length = 0;
    };

    /// The free stretches of a line, in order.
    struct Gaps {
        std::vector<Span> Spans;

        bool HasRoom(int length) const;
        int Take(int length);
        void GiveBack(Span span);
    };

    struct Shelf {
        Span Rows;
        Gaps Columns;
    };

    int _side;
    Gaps _rows;
    std::vector<Shelf> _shelves;
};

} // namespace engine
