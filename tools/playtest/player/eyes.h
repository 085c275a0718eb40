#pragma once

#include "engine/collision/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

// All that a player knows: what is on the screen. Nothing here asks a game or a story anything.

namespace playtest {

using namespace engine;

/// Points of the world, in order.
using Route = std::vector<Vec2>;

/// Something in view that a child might touch, or bring another thing to. It may move, and go away.
class Thing {
public:
    /// A collider, a tap area or a renderer.
    explicit Thing(Component* component) : _component(component) {}

    bool IsThere() const { return _component && _component->IsInPlay(); }
    /// Of that node or one below it, and there.
    bool IsPartOf(const Node* node) const { return IsThere() && _component->GetNode()->IsWithin(node); }
    bool operator==(const Thing&) const = default;

    /// A collider, an area or a renderer; null once it has gone.
    const Component* Source() const { return _component.Get(); }
    /// Whose it is; null once it has gone.
    const engine::Node* Holder() const { return _component ? _component->GetNode() : nullptr; }
    // In the world, and only while it is there.
    Vec2 Pivot() const { return _component->GetNode()->Position(); }
    Rect Bounds() const;
    /// Nothing once it has gone.
    bool Contains(Vec2 point) const;
    /// The middle of what is in view of it, or for a hollow shape a point of its rim.
    Vec2 Middle() const;
    /// A character that is drawn, rather than a collider, an area or a plain picture.
    bool IsCharacter() const;

    /// What a collider shows of itself, as it is drawn now: all that is drawn with it, as a touch takes it (the
    /// pictures on its node and below it that answer no touch of their own, what rides on it too). None for an area,
    /// or a thing that draws nothing.
    std::vector<Renderer*> OwnPictures() const;
    /// Whether a touch at that point of the world would reach it, by the way a touch goes: through the camera, past the
    /// buttons, to the first collider of its world that the ray meets.
    bool IsReachedAt(Vec2 point) const;

private:
    Ref<Component> _component;
};

/// A line that shows what a gesture would do: faint while it would fail.
enum class Preview { None, Faint, Bright };

namespace Eyes {

/// The part of the world that is on the screen.
Rect View();
Vec2 ToScreen(Vec2 worldPoint);
Vec2 ToWorld(Vec2 screenPoint);

/// What a node shows of itself, as it is drawn now: its own picture and those below it that answer no touch of their
/// own, a rider, a passenger or a load as much as a part. None that is wider than any picture: that is backdrop.
std::vector<Renderer*> PicturesOf(Node& node);

/// The enabled colliders and the tap areas in view.
std::vector<Thing> Touchables();
/// The sprites and characters in view, without the backdrop. One often marks a place to drop things. With `wide`, also
/// those that are nearly as wide as the view (a rainbow's stripes), which are backdrop unless something is put on them.
std::vector<Thing> Pictures(bool wide = false);
/// A row of fewer dots is no line to the eye, unless something points at it.
constexpr size_t FewestDots = 4;
/// Lines in view, drawn or dotted; a dotted one of at least that many dots.
std::vector<Route> GuideLines(size_t fewestDots = FewestDots);
Preview ShownPreview();

/// What a touch at that point of the world would reach first of the colliders of that world, by the way a touch
/// goes: through the camera, past the buttons. Null on a button, or where it meets nothing.
Collider* TouchedAt(Vec2 point, CollisionWorld world);
/// The same where no button is over the point.
Collider* MetAt(Vec2 point, CollisionWorld world);
/// Whether a button of the screen is over that point of the world: what lies under it is not seen there, and a touch
/// there reaches the button.
bool IsUnderButton(Vec2 point);

/// A part of the world as a grid of square cells, row after row from the bottom: where some pictures are seen.
struct Sight {
    Rect Area;
    float Cell = 0;
    Int2 Size{0};
    std::vector<bool> Seen;

    Vec2 PointAt(int x, int y) const { return Area.Min + (Vec2(x, y) + 0.5f) * Cell; }
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y * Size.x + x); }
};
/// Where these pictures are seen now, in cells of that size: where they are drawn in view, and no picture that is
/// drawn over them hides them. Without cells where none of them is in view.
Sight SeePictures(std::span<Renderer* const> pictures, float cell);

/// Where to tap the buttons that a game shows, on the screen.
std::vector<Vec2> GameButtons();
/// Whether a touch there would reach a button meant for grown-ups: one that pauses, restarts or leaves the episode.
bool IsOnFrameButton(Vec2 screenPoint);
/// A button of that name that would answer a tap, or null.
Node* FindButton(std::string_view name);

/// During a cut, and behind the curtain between scenes.
bool IsViewFading();
/// Nothing of the scene shows: a cut has gone all dark, or the curtain between scenes is closed.
bool IsViewCovered();

} // namespace Eyes

} // namespace playtest
