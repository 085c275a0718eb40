/*
 * Searches a grid depth first for paths of an exact length, and tests whether one pair's path can
 * leave another pair without any. FindWallingPath marks the blocked cells and all ends, then has
 * EachPath offer the paths of each pair in turn. For each offered path its callback searches the
 * same Field again on behalf of the other pairs. Returning true from a callback ends the search
 * that called it.
 */
#include "content/transport/bicycle/route_search.h"

#include <algorithm>
#include <functional>

namespace content::bicycle {

namespace {

class Field {
public:
    Field(Int2 size, const std::vector<Int2>& blocked) : _size(size), _taken(static_cast<size_t>(size.x * size.y))
    {
        for (const Int2& cell : blocked)
            Take(cell, true);
    }

    bool IsInside(Int2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    // Has no bounds check of its own, unlike Take, so the cell must be inside.
    bool IsTaken(Int2 cell) const { return _taken[Index(cell)]; }
    void Take(Int2 cell, bool taken)
    {
        if (IsInside(cell))
            _taken[Index(cell)] = taken;
    }

    /// Calls `found` with each path of exactly `cells` cells from start to end over free cells, until it says stop.
    bool EachPath(Int2 start, Int2 end, int cells, const std::function<bool(const std::vector<Int2>&)>& found)
    {
        std::vector<Int2> path{start};
        // An end that FindWallingPath has marked must stay marked after the search, so the old
        // value is put back rather than cleared.
        const bool wasTaken = IsTaken(start);
        Take(start, true);
        const bool stopped = Walk(path, end, cells, found);
        Take(start, wasTaken);
        return stopped;
    }

private:
    // Column by column: on a field 4 wide and 3 high, cell (2, 1) has index 2 * 3 + 1 = 7.
    size_t Index(Int2 cell) const { return static_cast<size_t>(cell.x * _size.y + cell.y); }

    bool Walk(std::vector<Int2>& path, Int2 end, int cells, const std::function<bool(const std::vector<Int2>&)>& found)
    {
        const Int2 head = path.back();
        const int left = cells - static_cast<int>(path.size());
        const Int2 way = glm::abs(end - head);
        // Gives up when the end is too far or the parity is wrong, as a detour always costs an
        // even number of steps. With the end 2 across and 1 up, 3 or 5 cells left can work, but 2
        // or 4 cannot.
        if (way.x + way.y > left || (left - way.x - way.y) % 2 != 0)
            return false;
        for (const Int2& step : {Int2(-1, 0), Int2(0, -1), Int2(0, 1), Int2(1, 0)}) {
            const Int2 next = head + step;
            // Tested before IsTaken, because the end itself is marked as taken. It may be entered
            // only as the last cell.
            if (next == end) {
                if (left == 1) {
                    path.push_back(end);
                    const bool stop = found(path);
                    path.pop_back();
                    if (stop)
                        return true;
                }
                continue;
            }
            if (left <= 1 || !IsInside(next) || IsTaken(next))
                continue;
            path.push_back(next);
            Take(next, true);
            const bool stop = Walk(path, end, cells, found);
            Take(next, false);
            path.pop_back();
            if (stop)
                return true;
        }
        return false;
    }

    Int2 _size;
    std::vector<bool> _taken;
};

} // namespace

std::optional<WallingPath> FindWallingPath(Int2 size, const std::vector<Int2>& blocked,
                                           const std::vector<RouteEnds>& pairs)
{
    Field field(size, blocked);
    // All ends are taken before any search, so no route runs over another pair's end.
    for (const RouteEnds& pair : pairs) {
        field.Take(pair.Start, true);
        field.Take(pair.End, true);
    }

    std::optional<WallingPath> walling;
    for (int pair = 0; pair < std::ssize(pairs) && !walling; ++pair) {
        const RouteEnds& ends = pairs[pair];
        field.EachPath(ends.Start, ends.End, ends.Cells, [&](const std::vector<Int2>& path) {
            // The ends are left out, being marked already; a path of two cells has nothing to
            // mark.
            for (size_t cell = 1; cell + 1 < path.size(); ++cell)
                field.Take(path[cell], true);
            for (int other = 0; other < std::ssize(pairs) && !walling; ++other) {
                const RouteEnds& theirs = pairs[other];
                // Stops at the first path, so a false result from EachPath means that the other
                // pair has none.
                const auto any = [](const std::vector<Int2>&) { return true; };
                if (other != pair && !field.EachPath(theirs.Start, theirs.End, theirs.Cells, any))
                    walling = WallingPath{pair, other, path};
            }
            for (size_t cell = 1; cell + 1 < path.size(); ++cell)
                field.Take(path[cell], false);
            return walling.has_value();
        });
    }
    return walling;
}

} // namespace content::bicycle
