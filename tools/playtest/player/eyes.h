#pragma once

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

/// The enabled colliders and the tap areas in view.
std::vector<Thing> Touchables();
/// The sprites and characters in view, without the backdrop. One often marks a place to drop things.
std::vector<Thing> Pictures();
/// A row of fewer dots is no line to the eye, unless something points at it.
constexpr size_t FewestDots = 4;
/// Lines in view, drawn or dotted; a dotted one of at least that many dots.
std::vector<Route> GuideLines(size_t fewestDots = FewestDots);
Preview ShownPreview();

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
