#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
class Tween;
} // namespace engine

namespace foundation {

using namespace engine;

/// The small helpers that every template and episode leans on.
class Feature {
public:
    // ---- Collections: lists, arrays and maps. All draws come from the game's one random source.

    /// A copy of a random element; `{}` from an empty collection.
    template <std::ranges::sized_range Collection>
    static std::ranges::range_value_t<Collection> Some(const Collection& collection)
    {
        return std::ranges::empty(collection) ? std::ranges::range_value_t<Collection>{} : Random(collection);
    }

    template <class T>
    static T Some(std::initializer_list<T> choices)
    {
        return Some<std::initializer_list<T>>(choices);
    }

    /// A random element itself. Throws std::out_of_range when there is none.
    template <std::ranges::sized_range Collection>
    static decltype(auto) Random(Collection& collection)
    {
        if (std::ranges::empty(collection))
            throw std::out_of_range("Cannot draw from an empty collection");
        const int count = static_cast<int>(std::ranges::size(collection));
        return *std::next(std::ranges::begin(collection), engine::Random::Range(0, count));
    }

    template <std::ranges::random_access_range List>
    static void Shuffle(List& list)
    {
        const auto first = std::ranges::begin(list);
        for (int count = static_cast<int>(std::ranges::size(list)); count > 1; --count)
            std::iter_swap(first + engine::Random::Range(0, count), first + (count - 1));
    }

    /// The elements of `first` that `second` lacks. Despite the name, repeats stay.
    template <class T>
    static std::vector<T> Distinct(std::vector<T> first, const std::vector<T>& second)
    {
        std::erase_if(first, [&](const T& element) { return std::ranges::count(second, element) > 0; });
        return first;
    }

    /// An empty action does nothing.
    template <std::ranges::range Collection>
    static void ToAll(Collection&& collection,
                      const std::function<void(std::ranges::range_reference_t<Collection>)>& action)
    {
        if (action)
            std::ranges::for_each(collection, action);
    }

    /// An empty function gives its result type's `{}`.
    template <class Result, class... Parameters, class... Arguments>
    static Result SafeInvoke(const std::function<Result(Parameters...)>& function, Arguments&&... arguments)
    {
        return function ? function(std::forward<Arguments>(arguments)...) : Result();
    }

    // ---- Vectors, colours and angles

    /// Multiplies component by component: `Mask(point, 1, 1, 0)` flattens onto the plane of play.
    static Vec3 Mask(Vec3 point, float x, float y, float z) { return point * Vec3(x, y, z); }
    static Vec3 Mask(Vec3 point, Vec3 mask) { return point * mask; }
    static Color Mask(Color color, float r, float g, float b, float a) { return color * Color{r, g, b, a}; }
    static Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

    /// Degrees counter-clockwise from straight up, from 0 up to 360.
    static float Angle2D(Vec2 start, Vec2 end);
    /// Keeps only the turn about z of a look towards the point.
    static void LookAt2D(AnyNode node, Vec3 point);

    // ---- Objects

    /// Depth first, a parent before its children; children added on the way are visited too.
    static void RecursivelyAction(AnyNode node, const std::function<void(Node*)>& action);
    /// Colours every sprite of the tree.
    static void RecursiveColorSet(AnyNode node, Color color);

    /// Triggers are left alone.
    static void ResetParameters(Animator* animator);
    /// -1 when there is no such clip.
    static float GetClipLength(const Animator* animator, std::string_view clipName);
    /// Restarts the particles with a burst.
    static void Reset(ParticleSystem* particles, bool withChildren);
    /// A paused tween is left alone. With `complete` it jumps to its end first.
    static void KillIfPlaying(const Tween& tween, bool complete = false);

    // ---- Routines. Each takes its first step inside the call, and stands still while the game is paused.

    /// Outlives the scene.
    static RoutineHandle Invoke(Routine routine);
    /// These two end with their owner: unless one is given, with the scene. A time of 0 calls back at once.
    static RoutineHandle Invoke(float time, Action action, Owner owner = Owner::Scene());
    /// `Invoke(NextFrame(), ...)`
    static RoutineHandle Invoke(RoutineWait wait, Action action, Owner owner = Owner::Scene());
    static void StopInvoke(const RoutineHandle& routine) { routine.Stop(); }
    /// Stops the calls that were started by name, which none of those above is: they go on. Use `StopInvoke`.
    static void StopAllInvokes() {}

    // These end without their action when the node is destroyed.

    /// `speed` is in units a second.
    static void MoveTowardsTo(AnyNode node, Vec3 target, float speed, Action action = {});
    static void LocalyMoveTowardsTo(AnyNode node, Vec3 target, float speed, Action action = {});
    /// Slows down as it nears, and ends when the squared distance is no more than `delta`.
    static void LerpTo(AnyNode node, Vec3 target, float speed, float delta, Action action = {});
    /// Turns the local rotation to these Euler angles, at `speed` degrees a second.
    static void Normolize(AnyNode node, Vec3 angles, float speed);
    /// Without a predicate the action is never called.
    static void WaitFor(AnyNode node, std::function<bool(Node*)> predicate, Action action);
};

} // namespace foundation
