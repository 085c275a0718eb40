#include "playtest/player/repertoire.h"

#include "minigame/finger.h"

namespace playtest {
namespace {

// In units a second.
constexpr float TracingSpeed = 5;
constexpr float CarefulSpeed = 1.5f;
constexpr float CarryingSpeed = 12;
constexpr float ScrubbingSpeed = 30;

constexpr float CornerDegrees = 30;
constexpr float RestSeconds = 0.4f;
constexpr float PullLength = 2.5f;

bool IsSamePlace(Vec2 a, Vec2 b)
{
    return glm::distance(a, b) < 0.5f;
}

/// In cells of this share of the view's width, where pictures are drawn.
constexpr float DrawnCellsAcrossView = 120;

/// The middles of the cells of the view where any of the pictures is drawn at least half opaque, as they are posed now.
/// Asked of the pictures themselves, which draws nothing.
std::vector<Vec2> DrawnPoints(std::span<const Renderer* const> renderers)
{
    const Rect view = Eyes::View();
    std::vector<const Renderer*> pictures;
    std::optional<Rect> whole;
    for (const Renderer* renderer : renderers) {
        if (!renderer->IsPicture() || !view.Overlaps(renderer->Bounds()))
            continue;
        pictures.push_back(renderer);
        whole = whole ? whole->Including(renderer->Bounds()) : renderer->Bounds();
    }
    std::vector<Vec2> points;
    if (!whole)
        return points;
    const float cell = view.Width() / DrawnCellsAcrossView;
    const Rect seen{glm::max(whole->Min, view.Min), glm::min(whole->Max, view.Max)};
    for (float y = seen.Min.y + cell / 2; y < seen.Max.y; y += cell)
        for (float x = seen.Min.x + cell / 2; x < seen.Max.x; x += cell)
            if (std::ranges::any_of(pictures, [&](const Renderer* picture) { return picture->IsOpaqueAt({x, y}); }))
                points.emplace_back(x, y);
    return points;
}

/// The picture drawn at the point, other than the carried thing's: of those there, the smallest, as the most
/// particular place. A character is no place: asking a rig where it is drawn poses it, which a player must not do.
std::optional<Thing> PlaceAt(Vec2 point, const Thing& carried)
{
    std::optional<Thing> place;
    float smallest = std::numeric_limits<float>::infinity();
    for (const Thing& picture : Eyes::Pictures(true)) {
        const auto* renderer = dynamic_cast<const Renderer*>(picture.Source());
        // The hint finger marks no place.
        if (!renderer || picture.IsCharacter() || picture.IsPartOf(carried.Holder()) ||
            picture.Holder()->FindAbove<minigame::Finger>() || !renderer->IsOpaqueAt(point))
            continue;
        if (const float area = renderer->Bounds().Width() * renderer->Bounds().Height(); area < smallest) {
            smallest = area;
            place = picture;
        }
    }
    return place;
}

/// Whether two pictures, as points where they are drawn, are of about one size: a place for the thing (an outline of
/// it, a cloud of its shape, a seat), rather than a hint's arrow or the whole of a bus on which a door has a slot.
bool AreOfASize(const std::vector<Vec2>& one, const std::vector<Vec2>& other)
{
    constexpr float Half = 0.5f;
    const auto a = static_cast<float>(one.size());
    const auto b = static_cast<float>(other.size());
    return a > 0 && b > 0 && a >= Half * b && b >= Half * a;
}

/// The share of the place's picture that the carried picture covers.
float Coverage(const std::vector<Vec2>& carried, const Renderer& place, const std::vector<Vec2>& placed)
{
    if (placed.empty())
        return 0;
    const auto common =
        static_cast<size_t>(std::ranges::count_if(carried, [&](Vec2 point) { return place.IsOpaqueAt(point); }));
    return static_cast<float>(common) / static_cast<float>(placed.size());
}

} // namespace

void Repertoire::Imitate(const Hint& hint)
{
    const auto isSame = [&](const Hint& earlier) {
        return hint.Nearest ? hint.Nearest == earlier.Nearest : IsSamePlace(hint.Path.front(), earlier.Path.front());
    };
    const auto tries = static_cast<int>(std::ranges::count_if(
        _hintsFollowed, [&](const Hint& earlier) { return earlier.IsStroke() == hint.IsStroke() && isSame(earlier); }));
    _hintsFollowed.push_back(hint);
    // Shown again, a finger that comes to a character standing on the thing may mean the character: it is led.
    constexpr float NearTheCharacter = 2;
    if (const std::optional<Thing> character = hint.HasThing() ? CharacterOn(*hint.Nearest) : std::nullopt;
        character && tries % 2 == 1 && glm::distance(character->Middle(), hint.Path.back()) < NearTheCharacter) {
        Lead(*character, AnyDirection());
        return;
    }
    if (hint.IsStroke())
        ImitateStroke(hint, tries);
    else
        ImitatePointing(hint, tries);
}

void Repertoire::ImitateStroke(const Hint& hint, int tries)
{
    const auto hasLeft = [&](Vec2 place) { return hint.HasThing() && !IsSamePlace(hint.Nearest->Pivot(), place); };
    // A finger that keeps to a moving thing means that thing, not its way; one that leaves it for somewhere else
    // means that it is to be taken there (a parcel off a belt).
    if (hasLeft(hint.NearestWasAt) && Chance(0.7f)) {
        constexpr float KeptTo = 2;
        if (glm::distance(hint.Path.back(), hint.Nearest->Middle()) > KeptTo &&
            glm::distance(hint.Path.back(), hint.Path.front()) > KeptTo)
            return Carry(*hint.Nearest, hint.Path.back(), true);
        return Tap(hint.Nearest->Middle());
    }
    FollowPath(hint, tries);

    // The finger often shows only how a long walk begins. What was dropped in the wrong place goes back meanwhile.
    constexpr float ReturnSeconds = 2;
    if (hasLeft(hint.NearestWasAt))
        _hands.Wait(ReturnSeconds);
    if (hasLeft(hint.NearestWasAt))
        Lead(*hint.Nearest, Normalized(hint.Path.back() - hint.Path.front()));
}

void Repertoire::FollowPath(const Hint& hint, int tries)
{
    switch (tries % 6) {
    case 1: return Trace(hint.Path, CarefulSpeed);
    case 2: return hint.HasThing() ? Scrub(*hint.Nearest) : Trace(hint.Path, CarryingSpeed);
    case 3: return hint.HasThing() ? Carry(*hint.Nearest, hint.Path.back(), true) : Trace(hint.Path, CarefulSpeed);
    case 4: return TraceInPieces(hint.Path);
    default: return Trace(hint.Path, TracingSpeed);
    }
}

void Repertoire::ImitatePointing(const Hint& hint, int tries)
{
    const Vec2 point = hint.Path.back();
    const bool answers = hint.HasThing();
    // Shown again at a dot of a line, with something beside the line: that thing is to go along it from there. Where
    // nothing answers at the dot, a few dots in a row are a line too, and what is to go along it may be anywhere in
    // view: each thing is tried in turn, the nearest first.
    if (tries % 2 == 1) {
        for (const Route& line : Eyes::GuideLines(answers ? Eyes::FewestDots : 2)) {
            constexpr float OnTheLine = 0.6f;
            if (std::ranges::none_of(line, [&](Vec2 dot) { return glm::distance(dot, point) < OnTheLine; }))
                continue;
            std::optional<Thing> thing = answers || tries % 4 == 1 ? ThingBeside(line) : std::nullopt;
            if (!thing && !answers)
                thing = ThingNear(point, tries / 4, std::numeric_limits<float>::infinity());
            if (thing)
                return CarryAlong(*thing, line, point);
        }
    }
    // Shown again, a thing whose outline waits elsewhere is taken there.
    if (const std::optional<Thing> outline = answers && tries % 2 == 1 ? OutlineOf(*hint.Nearest) : std::nullopt)
        return Carry(*hint.Nearest, outline->Pivot(), true);
    // Shown again at a spot where nothing answers: something near it may be what is to be brought there.
    if (tries % 4 == 3 && !answers) {
        if (const std::optional<Thing> thing = ThingNear(point, tries / 4))
            return Trace({thing->Middle(), point}, CarefulSpeed);
    }
    Tap(hint.HasThing() && tries % 2 == 1 ? hint.Nearest->Middle() : point);
    if (tries < 2)
        return;
    _hands.Wait(2 * RestSeconds);
    if (hint.HasThing())
        TryOn(*hint.Nearest, tries);
    else
        Trace({point, AnyDestination()}, CarryingSpeed);
}

void Repertoire::TrySomething()
{
    if (Chance(0.15f)) {
        if (const std::vector<Vec2> buttons = Eyes::GameButtons(); !buttons.empty())
            return _hands.Tap(OneOf(buttons));
    }
    if (Chance(0.2f)) {
        if (const std::vector<Route> lines = Eyes::GuideLines(); !lines.empty()) {
            const Route line = OneOf(lines);
            // Something beside a line may be what is to go along it.
            if (const std::optional<Thing> thing = ThingBeside(line); thing && Chance(0.6f))
                return CarryAlong(*thing, line);
            return Trace(line, TracingSpeed);
        }
    }

    const std::optional<Thing> thing = Chance(0.8f) ? NextTouchable() : std::nullopt;
    // A creature standing on the thing may be what answers: it comes along when held.
    if (const std::optional<Thing> character = thing ? CharacterOn(*thing) : std::nullopt; character && Chance(0.25f)) {
        Lead(*character, AnyDirection());
        return;
    }
    if (thing && Chance(0.55f))
        Tap(AnyPointOn(*thing));
    else if (thing)
        TryOn(*thing, _roundsOfThings);
    else if (Chance(0.8f))
        Tap(AnyPoint());
    else if (Chance(0.7f))
        Trace({AnyPoint(), AnyDestination()}, CarryingSpeed);
    else
        Sweep(AnyPoint());
}

void Repertoire::TryOn(const Thing& thing, int turn)
{
    // In turn and not by chance, so that no gesture goes untried for long.
    switch (turn % 8) {
    case 0:
    case 4:
        if (!Lead(thing, AnyDirection())) {
            if (const std::optional<Thing> character = CharacterOn(thing))
                Lead(*character, AnyDirection());
        }
        return;
    case 2:
    case 6: return Chance(0.7f) ? Scrub(thing) : Sweep(thing.Middle());
    case 7: return Trace({thing.Middle(), thing.Middle() + AnyDirection() * PullLength}, TracingSpeed);
    default: return Carry(thing, AnyDestination(&thing));
    }
}

void Repertoire::Tap(Vec2 point)
{
    if (const Vec2 onScreen = Eyes::ToScreen(point); !Eyes::IsOnFrameButton(onScreen))
        _hands.Tap(onScreen);
}

void Repertoire::Trace(const Route& route, float speed, const std::function<void()>& beforeLift)
{
    if (!Press(route.front()))
        return;
    _hands.WaitFrames(2);

    // A recorded path has a point for each frame, so the finger keeps its own pace through several of them.
    const float stride = speed * Time::FrameLength;
    Vec2 heading{};
    for (size_t index = 1; index < route.size(); ++index) {
        const Vec2 next = Normalized(route[index] - route[index - 1]);
        const bool isCorner = index > 1 && std::abs(SignedAngle(heading, next)) > CornerDegrees;
        if (isCorner) {
            SlideTo(route[index - 1], speed);
            _hands.Wait(RestSeconds);
        }
        heading = next;
        if (glm::distance(_fingertip, route[index]) >= stride)
            SlideTo(route[index], speed);
    }
    SlideTo(route.back(), speed);
    _hands.Wait(RestSeconds);

    if (Eyes::ShownPreview() == Preview::Faint)
        Aim(route.front(), route.back() - route.front());
    if (beforeLift && _hands.IsDown())
        beforeLift();
    LetGo();
}

void Repertoire::TraceInPieces(const Route& route)
{
    constexpr float PieceLength = 0.7f;
    constexpr size_t MostPieces = 40;
    Route stops{route.front()};
    for (const Vec2& point : route) {
        if (glm::distance(point, stops.back()) > PieceLength && stops.size() < MostPieces)
            stops.push_back(point);
    }
    stops.push_back(route.back());
    for (size_t index = 1; index < stops.size(); ++index) {
        Trace({stops[index - 1], stops[index]}, TracingSpeed);
        Trace({stops[index], stops[index - 1]}, TracingSpeed);
    }
}

std::optional<Thing> Repertoire::ThingNear(Vec2 point, int turn, float reach)
{
    std::vector<Thing> near = Eyes::Touchables();
    std::erase_if(near, [&](const Thing& thing) { return glm::distance(thing.Middle(), point) >= reach; });
    if (near.empty())
        return std::nullopt;
    std::ranges::stable_sort(near, {}, [&](const Thing& thing) { return glm::distance(thing.Middle(), point); });
    return near[static_cast<size_t>(turn) % near.size()];
}

std::optional<Thing> Repertoire::ThingBeside(const Route& line)
{
    constexpr float Beside = 2;
    std::vector<Thing> near;
    for (const Thing& thing : Eyes::Touchables()) {
        const Vec2 middle = thing.Middle();
        if (std::ranges::any_of(line, [&](Vec2 dot) { return glm::distance(dot, middle) < Beside; }))
            near.push_back(thing);
    }
    if (near.empty())
        return std::nullopt;
    return OneOf(near);
}

void Repertoire::CarryAlong(const Thing& thing, const Route& line, std::optional<Vec2> joinAt)
{
    constexpr float EndsMeet = 1;
    const size_t count = line.size();
    const bool isClosed = count > 2 && glm::distance(line.front(), line.back()) < EndsMeet;
    const bool isForward = Chance(0.75f);
    const Vec2 grip = thing.Middle();
    // An open line is joined where it begins, unless shown where; a closed one where it is nearest.
    size_t joined = isForward ? 0 : count - 1;
    if (joinAt || isClosed) {
        const Vec2 join = joinAt.value_or(grip);
        joined = static_cast<size_t>(
            std::ranges::min_element(line, {}, [&](Vec2 dot) { return glm::distance(dot, join); }) - line.begin());
    }
    Route route{grip};
    if (isClosed) {
        // Twice round, for a way round that may begin anywhere on it.
        for (size_t step = 0; step <= 2 * count; ++step)
            route.push_back(line[(isForward ? joined + step : joined + 2 * count - step) % count]);
    } else if (isForward) {
        route.insert(route.end(), line.begin() + static_cast<std::ptrdiff_t>(joined), line.end());
    } else {
        for (size_t index = joined + 1; index-- > 0;)
            route.push_back(line[index]);
    }
    Trace(route, TracingSpeed);
}

void Repertoire::Carry(const Thing& thing, Vec2 to, bool asShown)
{
    constexpr float MostOfIt = 0.5f;
    const Vec2 start = thing.Pivot();
    const Vec2 grip = thing.Contains(start) ? start : thing.Middle();
    // What the finger showed it put on, if that is a place of about its size.
    const std::optional<Thing> seen = asShown ? PlaceAt(to, thing) : std::nullopt;
    const auto* picture = seen ? dynamic_cast<const Renderer*>(seen->Source()) : nullptr;
    const std::vector<Vec2> drawn = picture ? DrawnPoints(thing.OwnPictures()) : std::vector<Vec2>{};
    const Renderer* const placeRenderer = picture;
    const std::vector<Vec2> placed = picture ? DrawnPoints(std::span(&placeRenderer, 1)) : std::vector<Vec2>{};
    const bool isPlace = AreOfASize(drawn, placed);
    float covered = 0;
    Trace({grip, to + grip - start}, CarryingSpeed, [&] {
        // Only what came along was put down.
        if (isPlace && thing.IsThere() && !IsSamePlace(thing.Pivot(), start))
            covered = Coverage(DrawnPoints(thing.OwnPictures()), *picture, placed);
    });
    // A thing that has gone back to where it was taken from was let go in the wrong place: it is taken elsewhere.
    _hands.Wait(RestSeconds);
    if (thing.IsThere() && IsSamePlace(thing.Pivot(), start) && !IsSamePlace(to, start)) {
        if (isPlace && covered >= MostOfIt)
            throw std::runtime_error(fmt::format(
                "{} was let go where the finger showed, covering {:.0f}% of {} as it is drawn, and went back: a drop "
                "is judged by what the child sees",
                thing.Holder()->Path(), covered * 100, seen->Holder() ? seen->Holder()->Path() : "its place"));
        const Vec2 elsewhere = AnyDestination(&thing);
        Trace({grip, elsewhere + grip - start}, CarryingSpeed);
    }
}

void Repertoire::Scrub(const Thing& thing)
{
    const Rect view = Eyes::View();
    const Rect area{glm::max(thing.Bounds().Min, view.Min), glm::min(thing.Bounds().Max, view.Max)};
    if (!Press(thing.Middle()))
        return;
    _hands.WaitFrames(2);
    const float rowHeight = _random.Range(0.2f, 0.4f);
    for (float y = area.Max.y - rowHeight / 2; y > area.Min.y && thing.IsThere(); y -= rowHeight) {
        SlideTo({area.Min.x, y}, ScrubbingSpeed);
        SlideTo({area.Max.x, y}, ScrubbingSpeed);
    }
    LetGo();
}

void Repertoire::Sweep(Vec2 from)
{
    if (!Press(from))
        return;
    _hands.WaitFrames(2);
    for (int legs = _random.Range(3, 9); legs > 0; --legs)
        SlideTo(AnyDestination(), CarryingSpeed);
    LetGo();
}

bool Repertoire::Lead(const Thing& thing, Vec2 heading)
{
    constexpr float LongestWalkSeconds = 90;
    constexpr float GlanceSeconds = 0.25f;
    constexpr float LeadLength = 1;
    constexpr float LeastProgress = 0.05f;
    constexpr float LongestChaseSeconds = 3;
    // Going back comes last, or a maze would never be left.
    constexpr std::array Turns{0.0f, 90.0f, -90.0f, 45.0f, -45.0f, 135.0f, -135.0f, 180.0f};

    const Vec2 start = thing.Pivot();
    _hands.Wait(GlanceSeconds);
    if (!thing.IsThere() || !Press(thing.Middle()))
        return false;
    const bool movesByItself = glm::distance(thing.Pivot(), start) > LeastProgress / 4;
    const float seconds = movesByItself ? LongestChaseSeconds : LongestWalkSeconds;
    _hands.WaitFrames(2);
    float side = 1;
    size_t turn = 0;
    bool cameAlong = false;
    for (float walked = 0; walked < seconds && turn < Turns.size(); walked += GlanceSeconds) {
        if (!thing.IsThere() || !_hands.IsDown())
            break;
        const Vec2 before = thing.Pivot();
        for (int frame = Hands::FramesIn(GlanceSeconds); frame > 0 && thing.IsThere(); --frame)
            SlideTo(thing.Pivot() + Rotated(heading, Turns[turn] * side) * LeadLength, ScrubbingSpeed);

        const Vec2 moved = thing.IsThere() ? thing.Pivot() - before : Vec2();
        if (glm::length(moved) > CarryingSpeed * GlanceSeconds) {
            // It sticks to the finger, and would be led about for ever: it is a thing to take somewhere.
            const Vec2 to = AnyDestination(&thing);
            SlideTo(to + _fingertip - thing.Pivot(), CarryingSpeed);
            cameAlong = true;
            break;
        }
        if (glm::length(moved) < LeastProgress) {
            ++turn;
            continue;
        }
        heading = Normalized(moved);
        side = Chance(0.5f) ? 1 : -1;
        turn = 0;
        cameAlong = true;
    }
    LetGo();
    return cameAlong || movesByItself;
}

std::optional<Thing> Repertoire::CharacterOn(const Thing& ground) const
{
    std::optional<Thing> nearest;
    for (const Thing& picture : Eyes::Pictures()) {
        if (!picture.IsCharacter() || picture.IsPartOf(ground.Holder()) || !ground.Contains(picture.Pivot()))
            continue;
        if (!nearest ||
            glm::distance(picture.Pivot(), ground.Middle()) < glm::distance(nearest->Pivot(), ground.Middle()))
            nearest = picture;
    }
    return nearest;
}

void Repertoire::Aim(Vec2 origin, Vec2 pull)
{
    constexpr int MostShifts = 120;
    constexpr float WidestTurn = 80;
    for (int shift = 0; shift < MostShifts && _hands.IsDown(); ++shift) {
        const Preview preview = Eyes::ShownPreview();
        if (preview == Preview::Bright)
            return;
        if (preview == Preview::None) { // The pull went the wrong way, and the grip is lost.
            LetGo();
            Press(origin);
            _hands.WaitFrames(2);
        }
        const Vec2 direction = Rotated(Normalized(pull), _random.Range(-WidestTurn, WidestTurn));
        _fingertip = origin + direction * _random.Range(0.3f, 2 * PullLength);
        _hands.MoveTo(Eyes::ToScreen(_fingertip));
        _hands.WaitFrames(2);
    }
}

bool Repertoire::Press(Vec2 point, Digit digit)
{
    const Vec2 onScreen = Eyes::ToScreen(point);
    if (Eyes::IsOnFrameButton(onScreen))
        return false;
    _fingertip = point;
    _hands.Press(onScreen, digit);
    return true;
}

void Repertoire::SlideTo(Vec2 point, float speed)
{
    do {
        _fingertip = MoveTowards(_fingertip, point, speed * Time::FrameLength);
        _hands.MoveTo(Eyes::ToScreen(_fingertip));
        _hands.WaitFrames();
    } while (_fingertip != point && _hands.IsDown());
}

void Repertoire::LetGo()
{
    _hands.Lift();
    _hands.WaitFrames(3);
}

std::optional<Thing> Repertoire::NextTouchable()
{
    const std::vector<Thing> all = Eyes::Touchables();
    if (all.empty())
        return std::nullopt;
    std::vector<Thing> fresh = all;
    std::erase_if(fresh, [&](const Thing& thing) { return std::ranges::find(_touched, thing) != _touched.end(); });
    if (fresh.empty()) {
        _touched.clear();
        ++_roundsOfThings;
    }
    return _touched.emplace_back(OneOf(fresh.empty() ? all : fresh));
}

Vec2 Repertoire::AnyPoint()
{
    const float choice = _random.Value();
    const std::vector<Thing> things = choice < 0.4f   ? Eyes::Touchables()
                                      : choice < 0.7f ? Eyes::Pictures()
                                                      : std::vector<Thing>();
    return things.empty() ? AnyPointIn(Eyes::View()) : AnyPointOn(OneOf(things));
}

Vec2 Repertoire::AnyPointOn(const Thing& thing)
{
    // Its middle may lie under something else.
    const Vec2 point = AnyPointIn(thing.Bounds());
    return Chance(0.3f) && thing.Contains(point) && Eyes::View().Contains(point) ? point : thing.Middle();
}

Vec2 Repertoire::AnyPointIn(const Rect& area)
{
    return Vec2{_random.Range(area.Min.x, area.Max.x), _random.Range(area.Min.y, area.Max.y)};
}

Vec2 Repertoire::AnyDestination(const Thing* carried)
{
    if (const std::optional<Thing> outline = carried ? OutlineOf(*carried) : std::nullopt; outline && Chance(0.6f))
        return Eyes::View().Contains(outline->Pivot()) ? outline->Pivot() : outline->Middle();
    std::vector<Thing> things = Chance(0.5f) ? Eyes::Touchables() : Eyes::Pictures();
    // A thing is not carried onto itself.
    if (carried)
        std::erase_if(things, [&](const Thing& thing) { return thing.IsPartOf(carried->Holder()); });
    if (things.empty() || Chance(0.15f))
        return AnyPointIn(Eyes::View());
    const Thing thing = OneOf(things);
    return Chance(0.5f) && Eyes::View().Contains(thing.Pivot()) ? thing.Pivot() : thing.Middle();
}

std::optional<Thing> Repertoire::OutlineOf(const Thing& carried)
{
    // As the thing looks: its own picture, if it has one.
    Rect looks = carried.Bounds();
    const std::vector<Thing> pictures = Eyes::Pictures();
    for (const Thing& picture : pictures) {
        if (picture.IsPartOf(carried.Holder()))
            looks = picture.Bounds();
    }
    const std::vector<Thing> touchables = Eyes::Touchables();
    const auto isTouchable = [&](const Thing& picture) {
        return std::ranges::any_of(touchables,
                                   [&](const Thing& touchable) { return touchable.Holder() == picture.Holder(); });
    };
    const auto isAlike = [&](const Rect& bounds) {
        constexpr float Smallest = 0.6f;
        constexpr float Largest = 1.6f;
        const Vec2 ratio = bounds.Size() / glm::max(looks.Size(), Vec2(0.01f));
        return ratio.x > Smallest && ratio.x < Largest && ratio.y > Smallest && ratio.y < Largest;
    };
    std::vector<Thing> outlines;
    for (const Thing& picture : pictures) {
        if (!picture.IsCharacter() && !picture.IsPartOf(carried.Holder()) && !isTouchable(picture) &&
            isAlike(picture.Bounds()))
            outlines.push_back(picture);
    }
    if (outlines.empty())
        return std::nullopt;
    return OneOf(outlines);
}

} // namespace playtest
