#include "playtest/player/reach.h"

#include "engine/skeleton/skeleton_renderer.h"

#include <fmt/ranges.h>
#include <map>

namespace playtest {
namespace {

/// While the finger shows a thing, its picture is looked at six times a second.
constexpr uint64_t FramesBetweenLooks = 10;
/// Cells across the view in which pictures are seen: a few pixels each.
constexpr float CellsAcrossView = 160;
/// A picture of fewer cells seen is too small, or too little of it in view, to judge.
constexpr size_t FewestSeenCells = 12;
/// In hundredths of the picture seen. A soft edge, a tail or a shadow may lie outside what answers; a head that hangs
/// beside it may not.
constexpr size_t LeastAnsweringShare = 70;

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

/// Where enough of those pictures are in view to judge. A collider answers where a touch reaches it; where a touch
/// on it reaches one of `parts` that shows no picture of its own, that answers for it: a part of its picture that
/// answers apart, as a difference to find on a hippo, or an area that takes the touches on it, as a nest's spot over
/// its eggs. A picture that a pull takes hold of answers where a press finds it drawn.
std::optional<Answer> AnswerOf(const Thing& thing, std::span<Renderer* const> pictures,
                               std::span<const Thing> parts = {})
{
    if (pictures.empty())
        return std::nullopt;
    const float viewWidth = Eyes::View().Width();
    Eyes::Sight sight = Eyes::SeePictures(pictures, viewWidth / CellsAcrossView);
    // A button of the screen drawn over it hides it there: a cloud that drifts under the pause corner.
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            if (const size_t index = sight.IndexOf(x, y); sight.Seen[index] && Eyes::IsUnderButton(sight.PointAt(x, y)))
                sight.Seen[index] = false;
        }
    }
    const size_t seen = static_cast<size_t>(std::ranges::count(sight.Seen, true));
    if (seen < FewestSeenCells)
        return std::nullopt;
    const auto* collider = dynamic_cast<const Collider*>(thing.Source());
    size_t answering = 0;
    size_t outside = 0;
    std::map<const Node*, size_t> others;
    std::map<const Collider*, bool> isPart;
    const auto answersFor = [&](const Collider* touched) {
        const auto [known, isNew] = isPart.try_emplace(touched, false);
        if (isNew) {
            const auto part = std::ranges::find_if(parts, [&](const Thing& each) { return each.Source() == touched; });
            known->second = part != parts.end() && part->OwnPictures().empty();
        }
        return known->second;
    };
    for (int y = 0; y < sight.Size.y; ++y) {
        for (int x = 0; x < sight.Size.x; ++x) {
            const size_t index = sight.IndexOf(x, y);
            if (!sight.Seen[index])
                continue;
            const Vec2 point = sight.PointAt(x, y);
            const Collider* touched = collider ? Eyes::TouchedAt(point, collider->World()) : nullptr;
            const bool answers = collider ? touched == collider || (touched && answersFor(touched))
                                          : IsOnPicture(*thing.Holder(), point);
            if (answers) {
                ++answering;
                continue;
            }
            if (!collider || !thing.Contains(point))
                ++outside;
            else if (touched)
                ++others[touched->GetNode()];
        }
    }
    Answer answer{100 * answering / seen, 100 * outside / seen, {}, !collider};
    if (!others.empty())
        answer.Over = std::ranges::max_element(others, {}, [](const auto& each) { return each.second; })->first->Path();
    return answer;
}

std::optional<Answer> AnswerOf(const Thing& thing)
{
    return AnswerOf(thing, thing.OwnPictures());
}

/// How much of its picture answers, and what takes the rest.
std::string DescribeAnswer(const Answer& answer)
{
    const std::string over = answer.Over.empty() ? "" : fmt::format(", and {} takes touches on the rest", answer.Over);
    return fmt::format("only {}% of its picture answers a touch on it, as it is drawn now: {}% lies outside {}{}",
                       answer.Answering, answer.Outside,
                       answer.IsPulled ? "what a press takes hold of" : "its collider", over);
}

/// Its picture is seen there, or a finger's breadth from there: at the foot of a thing that stands on its point.
bool IsSeenAt(const Thing& thing, Vec2 point)
{
    constexpr int NearbyCells = 3;
    const std::vector<Renderer*> pictures = thing.OwnPictures();
    if (pictures.empty())
        return false;
    const Eyes::Sight sight = Eyes::SeePictures(pictures, Eyes::View().Width() / CellsAcrossView);
    const Int2 cell(glm::floor((point - sight.Area.Min) / std::max(sight.Cell, 1e-6f)));
    for (int y = std::max(cell.y - NearbyCells, 0); y <= std::min(cell.y + NearbyCells, sight.Size.y - 1); ++y) {
        for (int x = std::max(cell.x - NearbyCells, 0); x <= std::min(cell.x + NearbyCells, sight.Size.x - 1); ++x) {
            if (sight.Seen[sight.IndexOf(x, y)])
                return true;
        }
    }
    return false;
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
    if (!_pointing->WasReached && _pointing->Shown.IsReachedAt(point))
        _pointing->WasReached = true;
    _pointing->WasOnCollider = _pointing->WasOnCollider || _pointing->Shown.Contains(point);
    if (Time::FrameCount() % FramesBetweenLooks == 0 && !Eyes::IsViewFading()) {
        if (const std::optional<Answer> answer = AnswerOf(_pointing->Shown);
            answer && (!_pointing->Best || answer->Answering > _pointing->Best->Answering))
            _pointing->Best = answer;
    }
    return {};
}

std::string Reach::Judge(const Pointing& pointing)
{
    if (!pointing.Shown.IsThere())
        return {};
    const std::string thing = pointing.Shown.Holder()->Path();
    if (!pointing.WasReached && pointing.WasOnCollider) {
        const auto* collider = dynamic_cast<const Collider*>(pointing.Shown.Source());
        const Collider* touched = collider ? Eyes::TouchedAt(pointing.Point, collider->World()) : nullptr;
        return fmt::format("the hint finger showed {} at ({:.1f}, {:.1f}), but a touch there reaches {}: whatever the "
                           "finger points at must answer where it points",
                           thing, pointing.Point.x, pointing.Point.y,
                           touched ? touched->GetNode()->Path() : std::string("nothing"));
    }
    // A finger that shows a swipe beside a thing says nothing of where the thing answers.
    const std::optional<Answer>& answer = pointing.Best;
    if (!pointing.WasOnCollider || !answer || answer->Answering >= LeastAnsweringShare)
        return {};
    return fmt::format("the hint finger showed {}, but {}; a child touches the picture, so what answers must follow it "
                       "in its pose and place, and nothing may cover it",
                       thing, DescribeAnswer(*answer));
}

std::string GameReach::Update(const std::string& game, std::span<const Thing> answering, std::span<const Thing> named)
{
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
        if (const std::optional<Answer> answer = AnswerOf(watched.Seen, JudgedPictures(watched.Seen, seen), _named);
            answer && (!watched.Best || answer->Answering > watched.Best->Answering))
            watched.Best = answer;
        break;
    }
    return flaw;
}

std::string GameReach::Finish()
{
    std::vector<std::string> flaws;
    for (const Watched& watched : std::exchange(_watched, {})) {
        if (watched.Best && watched.Best->Answering < LeastAnsweringShare)
            flaws.push_back(fmt::format("{}: {}", watched.Path, DescribeAnswer(*watched.Best)));
    }
    _next = 0;
    if (flaws.empty())
        return {};
    return fmt::format("in {}, what the game answers a touch on must answer on its picture as it is drawn, in its pose "
                       "and place, and nothing may cover it: {}",
                       _game, fmt::join(flaws, "; "));
}

} // namespace playtest
