#include "playtest/player/reach.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "toolkit/slingshot/slingshot.h"

#include <fmt/ranges.h>
#include <map>

namespace playtest {
namespace {

/// While the finger shows a thing, its picture is looked at six times a second.
constexpr uint64_t FramesBetweenLooks = 10;
/// Cells across the view in which pictures are seen: 4 pixels each in a window 1280 pixels wide, so that a pig's curly
/// tail, a line of 5 pixels, is seen where it is drawn.
constexpr float CellsAcrossView = 320;
/// A picture of fewer cells seen is too small, or too little of it in view, to judge.
constexpr size_t FewestSeenCells = 48;
/// A small child's fingertip presses on about 8 mm of the screen: a 64th of the screen of a desktop's monitor of 24
/// inches (53 cm wide), which the view fills from side to side, and a third of a unit of the world in a window of 16:9.
/// A part of a picture that does not answer, and is narrower than that, a speck or a rim, is never all that a finger
/// aimed at it presses on; a wider one, a tail, a snout, a wing tip, a knob, is a place of its own, where a child aims
/// and misses every time, however small a share of the picture it is.
constexpr float FingertipsAcrossView = 64;
/// Where a picture fades out, or its outline runs a few pixels beyond what answers, that rim may be dead: the cells
/// that lie within two cells, 8 pixels in a window 1280 pixels wide, both of what answers and of the picture's
/// outline. A dead piece that reaches further is judged whole, its rim too: the outer half of a tail, a beak's tip.
constexpr int SoftEdgeCells = 2;
/// A thing that stood still at this many looks or more is also judged at its usual look then, the middle one of those
/// looks: a child aims at it most then, and a part that answers in one pose but not in the next is missed then.
constexpr size_t FewestSteadyLooks = 5;

float Fingertip()
{
    return Eyes::View().Width() / FingertipsAcrossView;
}

/// A collider's node that draws nothing, on it or below it.
bool DrawsNothing(const Node& node)
{
    return !node.Attached<Renderer>() && !node.FindBelow<Renderer>(Inactive::Include);
}

/// What a thing that the game answers on is judged on. A collider, on its own pictures. One that draws nothing (a
/// cub's tap area), on the character that it lies on, where that is seen at the area's middle: unless that character,
/// or a node between, answers a touch of its own, as a hippo does for a difference found on it, or the game has
/// answered on other such areas on it, each a part of it, as the differences on a tractor. A picture that a pull takes
/// hold of, on itself.
std::vector<Renderer*> JudgedPictures(const Thing& thing, std::span<const Thing> watched)
{
    if (!thing.IsThere())
        return {};
    Node* node = thing.Source()->GetNode();
    const auto* collider = dynamic_cast<const Collider*>(thing.Source());
    if (!collider)
        return Eyes::PicturesOf(*node);
    if (!DrawsNothing(*node))
        return thing.OwnPictures();
    Node* under = node->Parent();
    for (; under; under = under->Parent()) {
        if (const Collider* between = under->Attached<Collider>(); between && between->IsEnabled())
            return {};
        if (under->Attached<Renderer>())
            break;
    }
    if (!under || !under->Attached<SkeletonRenderer>())
        return {};
    const auto isAnotherPart = [&](const Thing& other) {
        const Node* holder = other.Holder();
        return other != thing && holder && holder->IsWithin(under) && DrawsNothing(*holder);
    };
    if (std::ranges::any_of(watched, isAnotherPart))
        return {};
    std::vector<Renderer*> pictures = Eyes::PicturesOf(*under);
    const Eyes::Sight sight = Eyes::SeePictures(pictures, Eyes::View().Width() / CellsAcrossView);
    const Int2 middle(
        glm::floor((collider->WorldShape().Bounds().Center() - sight.Area.Min) / std::max(sight.Cell, 1e-6f)));
    const bool isSeenThere = middle.x >= 0 && middle.y >= 0 && middle.x < sight.Size.x && middle.y < sight.Size.y &&
                             sight.Seen[sight.IndexOf(middle.x, middle.y)];
    return isSeenThere ? pictures : std::vector<Renderer*>();
}

/// The pull of the slingshot that the thing hangs on, if one holds on it.
const toolkit::SlingshotPull* PullOn(const Node& hanging)
{
    for (const Node* node = hanging.Parent(); node; node = node->Parent()) {
        if (const auto* holder = node->Attached<toolkit::SlingshotHolder>())
            return holder->Pull();
    }
    return nullptr;
}

/// The distance of each cell, counted in steps to any of the eight cells around, to the nearest cell where `from`
/// holds, up to `most`; beyond that, `most + 1`. Outside the grid, `from` holds where `outsideHolds`.
std::vector<int> StepsFrom(const Eyes::Sight& sight, const std::vector<bool>& from, int most, bool outsideHolds)
{
    std::vector<int> steps(from.size(), most + 1);
    std::vector<Int2> front;
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            const bool isRim = x == 0 || y == 0 || x == sight.Size.x - 1 || y == sight.Size.y - 1;
            if (from[sight.IndexOf(x, y)]) {
                steps[sight.IndexOf(x, y)] = 0;
                front.emplace_back(x, y);
            } else if (outsideHolds && isRim) {
                steps[sight.IndexOf(x, y)] = 1;
                front.emplace_back(x, y);
            }
        }
    }
    for (size_t next = 0; next < front.size(); ++next) {
        const Int2 cell = front[next];
        const int here = steps[sight.IndexOf(cell.x, cell.y)];
        if (here >= most)
            continue;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Int2 other = cell + Int2(dx, dy);
                if (other.x < 0 || other.y < 0 || other.x >= sight.Size.x || other.y >= sight.Size.y)
                    continue;
                if (int& there = steps[sight.IndexOf(other.x, other.y)]; there > here + 1) {
                    there = here + 1;
                    front.push_back(other);
                }
            }
        }
    }
    return steps;
}

/// Where a point lies on a picture that spans that area: "the top left of its picture".
std::string WhereOn(Rect area, Vec2 point)
{
    const Vec2 at = (point - area.Min) / glm::max(area.Size(), Vec2(1e-6f));
    const auto third = [](float share) { return share < 1 / 3.f ? 0 : share < 2 / 3.f ? 1 : 2; };
    const std::string_view rows[] = {"bottom", "", "top"};
    const std::string_view columns[] = {"left", "", "right"};
    const std::string_view row = rows[third(at.y)];
    const std::string_view column = columns[third(at.x)];
    if (row.empty() && column.empty())
        return "the middle of its picture";
    return fmt::format("the {}{}{} of its picture", row, row.empty() || column.empty() ? "" : " ", column);
}

/// Of the cells seen, those that do not answer and lie past the soft edge, in connected pieces: the widest of them.
std::optional<DeadPart> WidestDeadPart(const Eyes::Sight& sight, const std::vector<bool>& answers,
                                       const std::vector<const Collider*>& touched, bool isPulled)
{
    const size_t cells = sight.Seen.size();
    std::vector<bool> unseen(cells);
    for (size_t index = 0; index < cells; ++index)
        unseen[index] = !sight.Seen[index];
    const std::vector<int> fromAnswering = StepsFrom(sight, answers, SoftEdgeCells, false);
    const std::vector<int> fromOutline = StepsFrom(sight, unseen, SoftEdgeCells, true);
    std::vector<bool> dead(cells);
    std::vector<bool> isPastEdge(cells);
    for (size_t index = 0; index < cells; ++index) {
        dead[index] = sight.Seen[index] && !answers[index];
        isPastEdge[index] = fromAnswering[index] > SoftEdgeCells || fromOutline[index] > SoftEdgeCells;
    }
    // The area of the picture seen, to tell where on it a part lies.
    Rect picture{sight.Area.Max, sight.Area.Min};
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            if (sight.Seen[sight.IndexOf(x, y)])
                picture = {glm::min(picture.Min, sight.PointAt(x, y)), glm::max(picture.Max, sight.PointAt(x, y))};
        }
    }
    std::optional<DeadPart> widest;
    std::vector<bool> taken(cells);
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            if (!dead[sight.IndexOf(x, y)] || !isPastEdge[sight.IndexOf(x, y)] || taken[sight.IndexOf(x, y)])
                continue;
            std::vector<Int2> piece{{x, y}};
            taken[sight.IndexOf(x, y)] = true;
            for (size_t next = 0; next < piece.size(); ++next) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Int2 other = piece[next] + Int2(dx, dy);
                        if (other.x < 0 || other.y < 0 || other.x >= sight.Size.x || other.y >= sight.Size.y)
                            continue;
                        if (const size_t index = sight.IndexOf(other.x, other.y); dead[index] && !taken[index]) {
                            taken[index] = true;
                            piece.push_back(other);
                        }
                    }
                }
            }
            // Its extent across, along and athwart the grid and its diagonals.
            float size = 0;
            for (const Vec2& direction :
                 {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1) / std::sqrt(2.f), Vec2(1, -1) / std::sqrt(2.f)}) {
                float least = std::numeric_limits<float>::infinity();
                float most = -least;
                for (const Int2& cell : piece) {
                    least = std::min(least, glm::dot(Vec2(cell), direction));
                    most = std::max(most, glm::dot(Vec2(cell), direction));
                }
                size = std::max(size, (most - least + 1) * sight.Cell);
            }
            if (widest && size <= widest->Size)
                continue;
            Vec2 sum(0);
            std::map<const Collider*, size_t> reached;
            for (const Int2& cell : piece) {
                sum += Vec2(cell);
                ++reached[touched[sight.IndexOf(cell.x, cell.y)]];
            }
            const Vec2 middle = sum / static_cast<float>(piece.size());
            const Int2 nearest =
                *std::ranges::min_element(piece, {}, [&](Int2 cell) { return glm::distance(Vec2(cell), middle); });
            const Collider* reaches =
                std::ranges::max_element(reached, {}, [](const auto& each) { return each.second; })->first;
            const Vec2 point = sight.PointAt(nearest.x, nearest.y);
            widest = DeadPart{size, point, WhereOn(picture, point),
                              isPulled  ? "no hold"
                              : reaches ? reaches->GetNode()->Path()
                                        : "nothing"};
        }
    }
    return widest;
}

/// Where enough of those pictures are in view to judge. A collider answers where a touch reaches it; where a touch
/// on it reaches one of `parts` that shows no picture of its own, that answers for it: a part of its picture that
/// answers apart, as a difference to find on a hippo, or an area that takes the touches on it, as a nest's spot over
/// its eggs. A picture that a pull takes hold of answers where a press would take hold.
std::optional<Answer> AnswerOf(const Thing& thing, std::span<Renderer* const> pictures,
                               std::span<const Thing> parts = {})
{
    if (pictures.empty())
        return std::nullopt;
    const float viewWidth = Eyes::View().Width();
    Eyes::Sight sight = Eyes::SeePictures(pictures, viewWidth / CellsAcrossView);
    // A touch is tried at the middle of each block of cells seen, and where it answers, that holds for the block: what
    // answers for a thing is smooth at a finer grain than the picture's thinnest parts, which the cells are made to
    // see.
    constexpr int CellsInBlock = 2;
    const auto blockMiddle = [&](int x, int y) {
        return sight.Area.Min + (Vec2(x / CellsInBlock, y / CellsInBlock) + 0.5f) * (sight.Cell * CellsInBlock);
    };
    // A button of the screen drawn over it hides it there: a cloud that drifts under the pause corner.
    std::map<std::pair<int, int>, bool> underButton;
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            const size_t index = sight.IndexOf(x, y);
            if (!sight.Seen[index])
                continue;
            const auto [known, isNew] = underButton.try_emplace({x / CellsInBlock, y / CellsInBlock}, false);
            if (isNew)
                known->second = Eyes::IsUnderButton(blockMiddle(x, y));
            sight.Seen[index] = !known->second;
        }
    }
    const size_t seen = static_cast<size_t>(std::ranges::count(sight.Seen, true));
    if (seen < FewestSeenCells)
        return std::nullopt;
    const auto* collider = dynamic_cast<const Collider*>(thing.Source());
    const toolkit::SlingshotPull* pull = collider ? nullptr : PullOn(*thing.Holder());
    if (!collider && !pull)
        return std::nullopt;
    std::map<const Collider*, bool> isPart;
    const auto answersFor = [&](const Collider* touched) {
        const auto [known, isNew] = isPart.try_emplace(touched, false);
        if (isNew) {
            const auto part = std::ranges::find_if(parts, [&](const Thing& each) { return each.Source() == touched; });
            known->second = part != parts.end() && part->OwnPictures().empty();
        }
        return known->second;
    };
    struct Tried {
        bool Answers = false;
        const Collider* Touched = nullptr;
    };
    const auto tryAt = [&](Vec2 point) {
        const Collider* touched = collider ? Eyes::MetAt(point, collider->World()) : nullptr;
        const bool answers =
            collider ? touched == collider || (touched && answersFor(touched)) : pull->TakesHoldAt(point);
        return Tried{answers, touched};
    };
    std::map<std::pair<int, int>, Tried> tried;
    const auto tryBlock = [&](int x, int y) {
        const std::pair block(x / CellsInBlock, y / CellsInBlock);
        if (const auto known = tried.find(block); known != tried.end())
            return known->second;
        return tried[block] = tryAt(blockMiddle(x, y));
    };
    std::vector<bool> answers(sight.Seen.size());
    std::vector<const Collider*> touchedAt(sight.Seen.size());
    size_t answering = 0;
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            const size_t index = sight.IndexOf(x, y);
            if (!sight.Seen[index])
                continue;
            // Where the block refuses, each cell is tried on its own: a dead part is found exactly.
            Tried block = tryBlock(x, y);
            if (!block.Answers)
                block = tryAt(sight.PointAt(x, y));
            answers[index] = block.Answers;
            touchedAt[index] = block.Touched;
            answering += answers[index] ? 1 : 0;
        }
    }
    std::optional<DeadPart> dead = WidestDeadPart(sight, answers, touchedAt, !collider);
    if (dead && dead->Size <= Fingertip())
        dead.reset();
    return Answer{100 * answering / seen, std::move(dead), !collider};
}

std::optional<Answer> AnswerOf(const Thing& thing)
{
    return AnswerOf(thing, thing.OwnPictures());
}

/// Its look with the smaller part that does not answer: the better one.
bool IsBetter(const Answer& answer, const std::optional<Answer>& than)
{
    return !than || answer.DeadSize() < than->DeadSize() ||
           (answer.DeadSize() == than->DeadSize() && answer.Answering > than->Answering);
}

/// Where a part of its picture wider than a fingertip does not answer, and what a touch there reaches.
std::string DescribeAnswer(const Answer& answer)
{
    const DeadPart& dead = *answer.Dead;
    const std::string instead =
        answer.IsPulled ? "a press there takes no hold of it" : fmt::format("a touch there reaches {}", dead.Reaches);
    return fmt::format(
        "a part of its picture {:.2f} across (a fingertip is {:.2f}) does not answer a touch, at ({:.1f}, "
        "{:.1f}), {}: {}; {}% of its picture answers",
        dead.Size, Fingertip(), dead.Point.x, dead.Point.y, dead.Where, instead, answer.Answering);
}

/// A finger's breadth, in cells: at the foot of a thing that stands on its point.
constexpr int NearbyCells = 6;

/// Its picture is seen there, or that many cells from there.
bool IsSeenAt(const Thing& thing, Vec2 point, int nearbyCells = NearbyCells)
{
    const std::vector<Renderer*> pictures = thing.OwnPictures();
    if (pictures.empty())
        return false;
    const Eyes::Sight sight = Eyes::SeePictures(pictures, Eyes::View().Width() / CellsAcrossView);
    const Int2 cell(glm::floor((point - sight.Area.Min) / std::max(sight.Cell, 1e-6f)));
    for (int y = std::max(cell.y - nearbyCells, 0); y <= std::min(cell.y + nearbyCells, sight.Size.y - 1); ++y) {
        for (int x = std::max(cell.x - nearbyCells, 0); x <= std::min(cell.x + nearbyCells, sight.Size.x - 1); ++x) {
            if (sight.Seen[sight.IndexOf(x, y)])
                return true;
        }
    }
    return false;
}

/// A region (a lane, a spot on the grass), an area, or a collider that draws nothing answers a touch on its shape; any
/// other collider, on its pictures as they are drawn.
bool AnswersOnItsShape(const Thing& thing)
{
    const auto* collider = dynamic_cast<const Collider*>(thing.Source());
    return !collider || collider->IsRegion() || thing.OwnPictures().empty();
}

/// Where a touch at that point, or anywhere under a fingertip pressed there, would not reach the thing, if anywhere: a
/// child who touches where the finger's tip lies lands somewhere under it.
std::optional<Vec2> MissAround(const Thing& thing, Vec2 point)
{
    if (!thing.IsReachedAt(point))
        return point;
    const float reach = Fingertip() / 2;
    constexpr int PointsAround = 8;
    for (int each = 0; each < PointsAround; ++each) {
        const float angle = glm::two_pi<float>() * static_cast<float>(each) / PointsAround;
        if (const Vec2 around = point + reach * Vec2(std::cos(angle), std::sin(angle)); !thing.IsReachedAt(around))
            return around;
    }
    return std::nullopt;
}

} // namespace

std::string Reach::Update()
{
    const Hint* hint = _attention.ShownHint();
    const bool isSameHint = hint && _pointing && hint->Path.front() == _pointing->Point;
    if (_pointing && !isSameHint) {
        if (std::string flaw = Judge(*std::exchange(_pointing, std::nullopt)); !flaw.empty())
            return flaw;
    }
    if (!hint || !hint->HasThing())
        return {};
    const Vec2 point = hint->Path.front();
    if (!_pointing) {
        // The finger shows the thing itself: what answers for it, or its picture.
        if (!hint->Nearest->Contains(point) && !IsSeenAt(*hint->Nearest, point))
            return {};
        _pointing = Pointing{point, *hint->Nearest};
        // Of two things there, the finger shows the one that a touch reaches, where that one is seen there too.
        const auto* nearest = dynamic_cast<const Collider*>(hint->Nearest->Source());
        if (Collider* touched = nearest ? Eyes::TouchedAt(point, nearest->World()) : nullptr;
            touched && IsSeenAt(Thing(touched), point))
            _pointing->Shown = Thing(touched);
    }
    // Where the finger came first, also after a stroke has taken it on.
    if (!_pointing->WasReached) {
        _pointing->Miss = MissAround(_pointing->Shown, point);
        _pointing->WasReached = !_pointing->Miss;
    }
    _pointing->WasOnCollider =
        _pointing->WasOnCollider || (_pointing->Shown.Contains(point) && AnswersOnItsShape(_pointing->Shown));
    if (Time::FrameCount() % FramesBetweenLooks == 0 && !Eyes::IsViewFading()) {
        _pointing->WasOnPicture = _pointing->WasOnPicture || IsSeenAt(_pointing->Shown, point, 0);
        if (const std::optional<Answer> answer = AnswerOf(_pointing->Shown);
            answer && IsBetter(*answer, _pointing->Best))
            _pointing->Best = answer;
    }
    return {};
}

std::string Reach::Judge(const Pointing& pointing)
{
    if (!pointing.Shown.IsThere())
        return {};
    const std::string thing = pointing.Shown.Holder()->Path();
    // A finger whose tip lies on the thing, on what answers for it or on its picture where it is seen, shows where to
    // touch it; one that begins beside it (a swipe, a tap on the lane beside a rider) says nothing of where it answers.
    const bool isOnThing = pointing.WasOnCollider || pointing.WasOnPicture;
    if (!pointing.WasReached && pointing.Miss && isOnThing) {
        const auto* collider = dynamic_cast<const Collider*>(pointing.Shown.Source());
        const Collider* touched = collider ? Eyes::TouchedAt(*pointing.Miss, collider->World()) : nullptr;
        const std::string reaches = touched ? touched->GetNode()->Path() : std::string("nothing");
        const std::string there = *pointing.Miss == pointing.Point
                                      ? fmt::format("a touch there reaches {}", reaches)
                                      : fmt::format("a touch at ({:.1f}, {:.1f}), under the same fingertip, reaches {}",
                                                    pointing.Miss->x, pointing.Miss->y, reaches);
        return fmt::format("the hint finger's tip showed {} at ({:.1f}, {:.1f}), but {}: the finger's tip must lie "
                           "where a touch answers for what it shows, while it shows it",
                           thing, pointing.Point.x, pointing.Point.y, there);
    }
    const std::optional<Answer>& answer = pointing.Best;
    if (!isOnThing || !answer || !answer->Dead)
        return {};
    return fmt::format("the hint finger showed {}, but {}; a child touches the picture, so what answers must follow it "
                       "in its pose and place, and nothing may cover it",
                       thing, DescribeAnswer(*answer));
}

std::string GameReach::Update(const std::string& game, std::span<const Thing> answering, std::span<const Thing> named)
{
    // While a game pauses, nothing is looked at, and its looks so far still count.
    if (game.empty())
        return {};
    std::string flaw;
    if (game != _game) {
        flaw = Finish();
        _game = game;
    }
    for (const Thing& thing : answering) {
        if (std::ranges::find(_watched, thing, &Watched::Seen) == _watched.end())
            _watched.push_back({thing, thing.Holder()->Path(), std::nullopt});
    }
    _named.assign(named.begin(), named.end());
    // One thing a look, in turn, between the looks at what the finger shows.
    if (_watched.empty() || Time::FrameCount() % FramesBetweenLooks != FramesBetweenLooks / 2 || Eyes::IsViewFading())
        return flaw;
    for (size_t tried = 0; tried < _watched.size(); ++tried) {
        Watched& watched = _watched[_next++ % _watched.size()];
        if (!watched.Seen.IsThere() || std::ranges::find(answering, watched.Seen) == answering.end())
            continue;
        std::vector<Thing> seen;
        std::ranges::transform(_watched, std::back_inserter(seen), &Watched::Seen);
        const std::optional<Answer> answer = AnswerOf(watched.Seen, JudgedPictures(watched.Seen, seen), _named);
        if (!answer)
            break;
        if (IsBetter(*answer, watched.Best))
            watched.Best = answer;
        constexpr float StillWithin = 0.01f;
        const Vec2 at = watched.Seen.Holder()->Position();
        if (watched.LastSeenAt && glm::distance(*watched.LastSeenAt, at) < StillWithin && Input::Touches().empty())
            watched.Steady.push_back(*answer);
        watched.LastSeenAt = at;
        break;
    }
    return flaw;
}

std::string GameReach::Finish()
{
    std::vector<std::string> flaws;
    for (Watched& watched : std::exchange(_watched, {})) {
        if (watched.Best && watched.Best->Dead) {
            flaws.push_back(fmt::format("{}: {}", watched.Path, DescribeAnswer(*watched.Best)));
            continue;
        }
        if (watched.Steady.size() < FewestSteadyLooks)
            continue;
        const auto usual = watched.Steady.begin() + static_cast<ptrdiff_t>(watched.Steady.size() / 2);
        std::ranges::nth_element(watched.Steady, usual, {}, &Answer::DeadSize);
        if (usual->Dead)
            flaws.push_back(fmt::format("{}, as it stands still: {}", watched.Path, DescribeAnswer(*usual)));
    }
    _next = 0;
    if (flaws.empty())
        return {};
    return fmt::format("in {}, what the game answers a touch on must answer on its picture as it is drawn, in its pose "
                       "and place, and nothing may cover it: {}",
                       _game, fmt::join(flaws, "; "));
}

} // namespace playtest
