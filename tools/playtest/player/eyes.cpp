/*
 * Answers what can be seen and touched at this moment, from the renderers, colliders and UI that
 * are in play. Sight goes through RenderersInView, which drops what is nearly transparent, under a
 * canvas or outside the view; touch goes from a world point through the main camera, past the
 * buttons, to a collider. Thing wraps one component and leads back to the same functions for its
 * pictures and its touches. Nothing is cached between calls, so a result holds for the current
 * frame and a Thing may go away later.
 */
#include "playtest/player/eyes.h"

#include "app/scene_loading/scene_loader.h"
#include "engine/collision/collision.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "minigame/finger.h"
#include "scenario/episode_screens.h"

namespace playtest {
namespace {

constexpr float LeastVisibleAlpha = 0.02f;
constexpr float BrightAlpha = 0.9f;
/// Of the view's width; anything wider is backdrop.
constexpr float WidestPicture = 0.45f;
constexpr float LargestDot = 1.5f;
constexpr float WidestGapBetweenDots = 2.5f;

bool IsShownInWorld(const Renderer* renderer)
{
    // Whatever sits under a canvas is left out, since it belongs to the UI and not to the world.
    return renderer->IsInPlay() && renderer->Alpha() > LeastVisibleAlpha && !renderer->GetNode()->FindAbove<Canvas>();
}

/// A sprite or a character that is drawn, rather than a line, a text or sparks.
bool IsShownPicture(const Renderer* renderer)
{
    const auto* character = dynamic_cast<const SkeletonRenderer*>(renderer);
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
    return (character || (sprite && sprite->IsPicture())) && IsShownInWorld(renderer) &&
           (!character || character->IsVisible());
}

template <class T>
std::vector<T*> RenderersInView()
{
    const Rect view = Eyes::View();
    std::vector<T*> found = FindComponents<T>();
    std::erase_if(found, [&](const T* each) { return !IsShownInWorld(each) || !each->Bounds().Overlaps(view); });
    return found;
}

/// Dots are small neighbours in the tree that show the same picture and lie close together.
void FindDottedLines(const Node* parent, size_t fewestDots, std::vector<Route>& lines)
{
    // Each call keeps its own row, so dots are joined among the children of one parent and never
    // across levels of the tree.
    Route dots;
    const Sprite* dotPicture = nullptr;
    const auto endLine = [&] {
        if (dots.size() >= fewestDots)
            lines.push_back(dots);
        dots.clear();
    };
    for (const Node* child : parent->Children()) {
        if (!child->IsActive())
            continue;
        FindDottedLines(child, fewestDots, lines);
        const auto* dot = child->Attached<SpriteRenderer>();
        // A child that is no dot is passed over without ending the row, so other nodes may stand
        // between two dots.
        if (!dot || !IsShownInWorld(dot) || dot->Bounds().Width() > LargestDot)
            continue;
        const Vec2 point = child->Position();
        // With dots at 0, 2, 4 and 7, the gap of 3 ends the row after three points; at a minimum
        // of four dots that row is dropped, and a new one starts at 7.
        if (!dots.empty() &&
            (dot->GetSprite() != dotPicture || glm::distance(point, dots.back()) > WidestGapBetweenDots))
            endLine();
        dotPicture = dot->GetSprite();
        dots.push_back(point);
    }
    // The last row has no following dot to end it, so it is closed here.
    endLine();
}

bool IsPartOfFrame(const Node* node)
{
    // The menus are looked for even while inactive, so a pause button counts as part of the frame
    // before its menu has ever opened.
    return std::ranges::any_of(node->FindAllAbove<Canvas>(), [](const Canvas* canvas) {
        return canvas->GetNode()->FindBelow<scenario::IPauseMenu>(Inactive::Include) ||
               canvas->GetNode()->FindBelow<scenario::IGameOverScreen>(Inactive::Include);
    });
}

} // namespace

Rect Thing::Bounds() const
{
    if (const auto* collider = dynamic_cast<const Collider*>(_component.Get()))
        return collider->Bounds();
    // What is not a collider is taken to be a renderer without a check, so a Thing must not be
    // made from any other kind of component.
    return static_cast<const Renderer*>(_component.Get())->Bounds();
}

bool Thing::IsCharacter() const
{
    const auto* character = dynamic_cast<const SkeletonRenderer*>(_component.Get());
    // The hint finger is drawn as one too.
    return character && character->IsVisible() && character->Alpha() > 0 &&
           !character->GetNode()->Attached<minigame::Finger>();
}

bool Thing::Contains(Vec2 point) const
{
    // It may have gone while a gesture went on.
    if (!IsThere())
        return false;
    const auto* collider = dynamic_cast<const Collider*>(_component.Get());
    return collider ? collider->Contains(point) : Bounds().Contains(point);
}

std::vector<Renderer*> Thing::OwnPictures() const
{
    if (!IsThere() || !dynamic_cast<const Collider*>(_component.Get()))
        return {};
    return Eyes::PicturesOf(*_component->GetNode());
}

bool Thing::IsReachedAt(Vec2 point) const
{
    if (!IsThere())
        return false;
    const auto* collider = dynamic_cast<const Collider*>(_component.Get());
    if (!collider)
        return Contains(point);
    // The ray is cast in the collider's own world, flat or not, and the first collider met must be
    // this very one; another in front of it makes the answer false.
    return Eyes::TouchedAt(point, collider->World()) == collider;
}

Vec2 Thing::Middle() const
{
    const Rect view = Eyes::View();
    const Rect whole = Bounds();
    const Rect seen{glm::max(whole.Min, view.Min), glm::min(whole.Max, view.Max)};
    // Tries the centre first, then points further out. For a visible part from (0, 0) to (10, 4)
    // that is (5, 2), (3, 2), (7, 2), (1, 2), (9, 2), then the row at 1.2. A ring fails at its
    // centre and is met further out.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            if (const Vec2 point = seen.Min + seen.Size() * Vec2(x, y); Contains(point))
                return point;
        }
    }
    // None of the 25 points lay inside, so this one may miss the shape.
    return seen.Center();
}

std::vector<Renderer*> Eyes::PicturesOf(Node& node)
{
    std::vector<Renderer*> pictures;
    const std::function<void(Node*)> gather = [&](Node* parent) {
        if (Renderer* renderer = parent->Attached<Renderer>(); renderer && IsShownPicture(renderer))
            pictures.push_back(renderer);
        for (Node* child : parent->Children()) {
            // A child with a collider is left out together with all below it, as it answers for
            // itself. The starting node is not tested, so it may have a collider of its own.
            if (child->IsActive() && !child->Attached<Collider>())
                gather(child);
        }
    };
    gather(&node);
    // The width is tested after gathering, so a wide parent is dropped while its smaller children
    // stay. In a view 20 wide the limit is about 9.
    std::erase_if(pictures, [view = View()](const Renderer* picture) {
        return picture->Bounds().Width() >= view.Width() * WidestPicture;
    });
    return pictures;
}

Rect Eyes::View()
{
    // Without a main camera, world and screen units are treated as the same here and in the
    // conversions below.
    return Camera::Main() ? Camera::Main()->ViewBounds() : Rect{Vec2(0), Screen::Size()};
}

Vec2 Eyes::ToScreen(Vec2 worldPoint)
{
    const Vec2 point = Camera::Main() ? Camera::Main()->WorldToScreen(worldPoint) : worldPoint;
    // Clamped so that a gesture towards something partly out of view stays on the screen; a point
    // outside therefore does not survive the way to the screen and back.
    return glm::clamp(point, Vec2(0), Screen::Size());
}

Vec2 Eyes::ToWorld(Vec2 screenPoint)
{
    return Camera::Main() ? Camera::Main()->ScreenToWorld(screenPoint) : screenPoint;
}

std::vector<Thing> Eyes::Touchables()
{
    const Rect view = View();
    std::vector<Thing> things;
    for (Collider* collider : Collision::EnabledColliders()) {
        // A collider without corners in its world shape has no outline to aim at, so it is passed
        // over.
        if (!collider->IsIgnored() && !collider->WorldShape().Corners.empty() && collider->Bounds().Overlaps(view))
            things.emplace_back(collider);
    }
    return things;
}

std::vector<Thing> Eyes::Pictures(bool wide)
{
    std::vector<Thing> things;
    for (Renderer* renderer : RenderersInView<Renderer>()) {
        const bool isPicture = dynamic_cast<SpriteRenderer*>(renderer) || dynamic_cast<SkeletonRenderer*>(renderer);
        if (isPicture && (wide || renderer->Bounds().Width() < View().Width() * WidestPicture))
            things.emplace_back(renderer);
    }
    return things;
}

std::vector<Route> Eyes::GuideLines(size_t fewestDots)
{
    std::vector<Route> lines;
    for (const LineRenderer* line : RenderersInView<LineRenderer>()) {
        Route& route = lines.emplace_back();
        // Points of a local line are relative to its node and must be converted before they can be
        // compared with the view or with other routes.
        for (const Vec2& point : line->Points)
            route.push_back(line->Local ? line->GetNode()->ToWorld(point) : point);
    }
    for (const Node* root : Scenes::Roots())
        FindDottedLines(root, fewestDots, lines);
    // Only the start has to be in view; a line may lead out of it. Routes of a single point give
    // no direction and are dropped too.
    std::erase_if(lines,
                  [view = View()](const Route& line) { return line.size() < 2 || !view.Contains(line.front()); });
    return lines;
}

Preview Eyes::ShownPreview()
{
    Preview preview = Preview::None;
    for (const LineRenderer* line : RenderersInView<LineRenderer>()) {
        if (line->Points.size() < 2)
            continue;
        // One faint line decides at once, whatever bright ones there are; Bright is returned only
        // when no line of two or more points is faint.
        if (line->StartColor.a < BrightAlpha)
            return Preview::Faint;
        preview = Preview::Bright;
    }
    return preview;
}

bool Eyes::IsUnderButton(Vec2 point)
{
    Camera* camera = Camera::Main();
    // Converts with the camera itself, not with ToScreen, whose clamping would move a point
    // outside the view onto the edge, where a button might be.
    const Node* button = camera ? Ui::HitAt(camera->WorldToScreen(point)) : nullptr;
    return button && button->FindAbove<Button>();
}

Collider* Eyes::TouchedAt(Vec2 point, CollisionWorld world)
{
    return IsUnderButton(point) ? nullptr : MetAt(point, world);
}

Collider* Eyes::MetAt(Vec2 point, CollisionWorld world)
{
    Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    // Going to the screen and back yields the ray a real touch at that place would cast, which
    // matters for colliders at different depths.
    const Ray ray = camera->RayThrough(camera->WorldToScreen(point));
    return (world == CollisionWorld::Flat ? Collision::Cast2D(ray.Origin, ray.Direction) : Collision::Cast3D(ray))
        .Target;
}

Eyes::Sight Eyes::SeePictures(std::span<Renderer* const> pictures, float cell)
{
    std::optional<Rect> whole;
    // The front of these pictures: on the background below its order 0 too, as the night sky's stars are.
    std::optional<DrawOrder> front;
    for (const Renderer* picture : pictures) {
        // Joins all bounds into one and keeps the highest draw order, so that only what lies above
        // the foremost picture can count as hiding them.
        whole = whole ? whole->Including(picture->Bounds()) : picture->Bounds();
        front = front ? std::max(*front, picture->GetDrawOrder()) : picture->GetDrawOrder();
    }
    const Rect view = View();
    const Rect seen = whole ? Rect{glm::max(whole->Min, view.Min), glm::min(whole->Max, view.Max)} : Rect{};
    // Pictures beside the view give a negative size: from 5 to 8 against a view from 0 to 4 leaves
    // 5 to 4, a width of -1.
    if (seen.Width() <= 0 || seen.Height() <= 0)
        return {};
    // Rounds up to whole cells: a part 1 by 0.55 with cells of 0.25 becomes 4 by 3 cells, and the
    // area grows to 1 by 0.75. It may thus reach past the view by less than a cell.
    const Int2 size = glm::max(Int2(glm::ceil(seen.Size() / cell)), Int2(1));
    Sight sight{{seen.Min, seen.Min + Vec2(size) * cell}, cell, size, {}};

    std::vector<Renderer*> over = RenderersInView<Renderer>();
    // Keeps what could hide the pictures. An equal draw order does not count as over them, and the
    // hint finger is left out, so pointing at a thing does not make it seem hidden.
    std::erase_if(over, [&](const Renderer* other) {
        return !IsShownPicture(other) || (front && other->GetDrawOrder() <= *front) ||
               !other->Bounds().Overlaps(sight.Area) || other->GetNode()->Attached<minigame::Finger>() ||
               std::ranges::count(pictures, other) > 0;
    });
    std::ranges::sort(over, {}, &Renderer::GetDrawOrder);
    // Both captures share the area and the size, one pixel to a cell, so the same x and y mean the
    // same place in each.
    const Image drawn = Graphics::CaptureApart(pictures, sight.Area, size);
    const Image hidden = over.empty() ? Image(size.x, size.y) : Graphics::CaptureApart(over, sight.Area, size);
    constexpr std::uint8_t HalfCovered = 128;
    sight.Seen.resize(static_cast<size_t>(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        // A cell is seen when the pictures cover at least half of it and the others less than
        // half: alphas of 200 and 50 give true, 200 and 128 false.
        for (int x = 0; x < size.x; ++x)
            sight.Seen[sight.IndexOf(x, y)] = drawn.At(x, y).A >= HalfCovered && hidden.At(x, y).A < HalfCovered;
    }
    return sight;
}

std::vector<Vec2> Eyes::GameButtons()
{
    std::vector<Vec2> points;
    for (const Ui::Pressable& button : Ui::Pressables()) {
        // Skips buttons that pause or leave, so that tapping what is returned stays within the
        // game.
        if (!IsPartOfFrame(button.Target))
            points.push_back(button.Point);
    }
    return points;
}

bool Eyes::IsOnFrameButton(Vec2 screenPoint)
{
    const Node* hit = Ui::HitAt(screenPoint);
    return hit && hit->FindAbove<Control>() && IsPartOfFrame(hit);
}

Node* Eyes::FindButton(std::string_view name)
{
    for (const Ui::Pressable& button : Ui::Pressables()) {
        if (button.Target->GetName() == name)
            return button.Target;
    }
    return nullptr;
}

bool Eyes::IsViewFading()
{
    const auto isCover = [view = View()](const Renderer* renderer) {
        // Any curtain above the least visible alpha counts, so this is true from the start of a
        // fade to its end, whereas IsViewCovered waits for near opacity.
        return renderer->GetSortingLayer() == SortingLayer::Curtain && renderer->Bounds().Width() >= view.Width();
    };
    return app::SceneLoader::IsLoading() || std::ranges::any_of(RenderersInView<Renderer>(), isCover);
}

bool Eyes::IsViewCovered()
{
    constexpr float OpaqueAlpha = 0.98f;
    const auto isDark = [view = View()](const Renderer* renderer) {
        return renderer->GetSortingLayer() == SortingLayer::Curtain && renderer->Alpha() >= OpaqueAlpha &&
               renderer->Bounds().Width() >= view.Width();
    };
    return Graphics::IsViewCovered() || std::ranges::any_of(RenderersInView<Renderer>(), isDark);
}

} // namespace playtest
