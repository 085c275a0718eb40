#pragma once

#include "engine/collision/collision.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/step.h"

namespace minigame {

using namespace scenario;

/// What lies under the finger.
struct FingerHit {
    Hit Hit3D;
    Hit Hit2D;
    engine::Ray Ray;
    /// For a drag: how far the finger has moved in the world since the last frame.
    float Distance = 0;

    Vec2 Point() const { return Ray.Origin; }
    /// The node that was hit, the 3D one first. May be null.
    Node* GetFirstTransform() const { return Hit3D ? Hit3D.GetNode() : Hit2D.GetNode(); }

    /// Of that node.
    template <class T>
    T* Get() const
    {
        const Node* node = GetFirstTransform();
        return node ? node->Attached<T>() : nullptr;
    }
};

/// Whether a touch at that point of the world answers on the collider of `node`: on its pictures as they are drawn
/// now, or within a fingertip of them (`Collision::AllAt2D`).
bool IsTouched(const Node& node, Vec2 point);

/// Of `things` (components, nodes or records, with `nodeOf` giving each one's node), the one that a touch at that
/// point goes to: the front-most of those whose collider answers there. Null where none does. For a range of pointers
/// it gives the pointer, otherwise a pointer to the element.
template <std::ranges::forward_range Things, class NodeOf>
auto TouchedAmong(Vec2 point, Things&& things, NodeOf nodeOf)
{
    using Element = std::remove_reference_t<std::ranges::range_reference_t<Things>>;
    constexpr bool isPointer = std::is_pointer_v<std::remove_cv_t<Element>>;
    using Found = std::conditional_t<isPointer, std::remove_cv_t<Element>, Element*>;
    for (const Hit& hit : Collision::AllAt2D(point)) {
        for (auto&& thing : things) {
            if (std::invoke(nodeOf, thing) != hit.GetNode())
                continue;
            if constexpr (isPointer)
                return static_cast<Found>(thing);
            else
                return static_cast<Found>(&thing);
        }
    }
    return static_cast<Found>(nullptr);
}

/// The same for components and nodes, each of its own node.
template <std::ranges::forward_range Things>
auto TouchedAmong(Vec2 point, Things&& things)
{
    return TouchedAmong(point, std::forward<Things>(things), [](const auto* thing) -> const Node* {
        if constexpr (std::is_base_of_v<Node, std::remove_cvref_t<decltype(*thing)>>)
            return thing;
        else
            return thing->GetNode();
    });
}

/// Follows the first finger on the screen, and turns it into events. Its owner calls `Update` once a frame. Every game
/// reads touches here, in the style that it was written in: it listens to the events; or it polls the same finger
/// after `Update` (`WasPressed`, `IsHold`, `WasReleased`, `LastHit`); or it hands a touch to the thing's own click
/// handler (`Click`). A touch that begins on a button is not the game's, whichever way it is read.
class BaseInput {
public:
    static constexpr int NoTouch = -1;

    Event<const FingerHit&> OnFingerDown;
    /// Also when the camera moves under a resting finger.
    Event<const FingerHit&> OnDrag;
    /// Before `OnFingerUp`, when the touch was short.
    Event<const FingerHit&> OnClick;
    Event<const FingerHit&> OnFingerUp;

    /// While set, `Update` does nothing at all.
    bool IsLock = false;
    float ClickDelay = 0.2f;

    BaseInput() = default;
    BaseInput(Camera* camera, float clickDelay, bool isLock) : IsLock(isLock), ClickDelay(clickDelay), _camera(camera)
    {
    }

    void Update();
    /// Says that frames were missed, as in a pause: a finger that has gone meanwhile is reported as lifted.
    void ExpectLostTouch() { _mayHaveLostTouch = true; }

    /// The main camera unless another was set.
    Camera* GetCamera();
    /// Null and dead cameras are ignored.
    void SetCamera(Camera* camera);

    bool IsHold() const { return _isHold; }
    /// The finger that the game follows is on the screen at this moment, also when `Update` has not run since it
    /// went: a lock may have kept the lift from the game.
    bool IsFingerOnScreen() const { return _isHold && Input::FindTouch(_touchId); }
    // What the last `Update` saw of the finger. A finger lost in a pause was released.
    bool WasPressed() const { return _wasPressed; }
    bool WasReleased() const { return _wasReleased; }
    /// Where the finger is or last was, and what lies under it.
    const FingerHit& LastHit() const { return _lastHit; }
    /// Hands a click to the thing in front that the touch hit, the 2D one if there is one, if it answers clicks.
    static bool Click(const FingerHit& hit, Entity* sender, const scenario::ClickArgs& args = {});
    int TouchId() const { return _touchId; }
    // The last nodes that the current touch has hit.
    Node* SelectedObject() const { return _selectedObject; }
    Node* Selected2DObject() const { return _selected2DObject; }

private:
    const Touch* FollowTouch();
    void LiftLostTouch();
    FingerHit GetHits(const Ray& ray);
    void ClearSelection();

    Camera* _camera = nullptr;
    float _pressTime = 0;
    Ray _ray;
    int _touchId = NoTouch;
    bool _isHold = false;
    /// A press of the pause button is no move in the game, and must not earn a "try again".
    bool _isOnButton = false;
    bool _mayHaveLostTouch = false;
    bool _wasPressed = false;
    bool _wasReleased = false;
    FingerHit _lastHit;
    Node* _selectedObject = nullptr;
    Node* _selected2DObject = nullptr;
};

} // namespace minigame
