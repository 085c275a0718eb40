/*
 * Splits the page's height into shelves and each shelf's width into rectangles, with the same
 * sorted list of free gaps serving both directions. `Take` prefers the lowest shelf that fits,
 * opens a new one when that would waste too much height, and falls back on the taller one when no
 * rows are left for it. `GiveBack` undoes this, and returns the rows once a shelf is empty.
 */
#include "engine/render/backend/shelf_packer.h"

#include <algorithm>

namespace engine {

bool ShelfPacker::Gaps::HasRoom(int length) const
{
    return std::ranges::any_of(Spans, [&](Span span) { return span.Length >= length; });
}

int ShelfPacker::Gaps::Take(int length)
{
    // Needs a gap that is long enough, so `HasRoom` must have said yes before.
    const auto gap = std::ranges::find_if(Spans, [&](Span span) { return span.Length >= length; });
    const int start = gap->Start;
    *gap = {start + length, gap->Length - length};
    if (gap->Length == 0)
        Spans.erase(gap);
    return start;
}

void ShelfPacker::Gaps::GiveBack(Span span)
{
    const auto gap = Spans.insert(std::ranges::lower_bound(Spans, span.Start, {}, &Span::Start), span);
    const auto joinWithNext = [&](std::vector<Span>::iterator first) {
        const auto second = first + 1;
        if (second == Spans.end() || first->Start + first->Length != second->Start)
            return;
        first->Length += second->Length;
        Spans.erase(second);
    };
    // The following gap goes first: joining from the one before may erase `gap` itself.
    joinWithNext(gap);
    if (gap != Spans.begin())
        joinWithNext(gap - 1);
}

ShelfPacker::ShelfPacker(int side) : _side(side), _rows{{{0, side}}} {}

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size)
{
    constexpr int HeightStep = 16;
    const int height = (size.y + HeightStep - 1) / HeightStep * HeightStep;

    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.Rows.Length >= size.y && shelf.Columns.HasRoom(size.x);
        if (fits && (!lowest || shelf.Rows.Length < lowest->Rows.Length))
            lowest = &shelf;
    }

    // A height of 17 rounds up to 32, so a shelf of up to 48 rows is snug.
    const bool isSnug = lowest && lowest->Rows.Length <= height + height / 2;
    if (!isSnug && size.x <= _side && _rows.HasRoom(height))
        lowest = &_shelves.emplace_back(Shelf{{_rows.Take(height), height}, {{{0, _side}}}});
    if (!lowest)
        return std::nullopt;
    return glm::ivec2(lowest->Columns.Take(size.x), lowest->Rows.Start);
}

void ShelfPacker::GiveBack(const PixelRect& rect)
{
    const auto shelf = std::ranges::find(_shelves, rect.Origin.y, [](const Shelf& each) { return each.Rows.Start; });
    shelf->Columns.GiveBack({rect.Origin.x, rect.Size.x});
    if (shelf->Columns.HasRoom(_side)) {
        _rows.GiveBack(shelf->Rows);
        _shelves.erase(shelf);
    }
}

} // namespace engine
