#pragma once

#include "playtest/player/attention.h"

namespace playtest {

/// The largest piece of a thing's picture, as it is seen now, that a touch does not reach.
struct DeadPart {
    /// Its widest extent, in units of the world.
    float Size = 0;
    /// A point of it near its middle, and where that lies on the picture: "the top left of its picture".
    Vec2 Point{};
    std::string Where;
    /// What a touch there reaches instead: a thing, or "nothing".
    std::string Reaches;
};

/// How a thing's picture answers a touch on it, as it is seen now.
struct Answer {
    /// Of the picture seen, in hundredths.
    size_t Answering = 0;
    /// Where none is wider than a fingertip, past the picture's soft edge, none.
    std::optional<DeadPart> Dead;
    /// Taken hold of by a press on its picture, not reached through a collider.
    bool IsPulled = false;

    float DeadSize() const { return Dead ? Dead->Size : 0; }
};

/// Watches that what the hint finger shows answers a touch where it is drawn: that a touch where the finger's tip lies
/// reaches the thing that it shows, and that no part of that thing's picture wider than a fingertip refuses a touch.
/// It looks only at the screen: pictures in their pose and place, and colliders in view.
class Reach {
public:
    explicit Reach(const Attention& attention) : _attention(attention) {}

    /// Call it after every frame, after the attention's. Empty while all is well; otherwise what is wrong.
    std::string Update();

private:
    /// The point that a hint showed first, and what it showed there.
    struct Pointing {
        Vec2 Point{};
        Thing Shown{nullptr};
        /// A touch there reached it, and anywhere under a fingertip pressed there, at some moment; until then, where
        /// one did not.
        bool WasReached = false;
        std::optional<Vec2> Miss;
        /// On its shape where that is what answers for it (a region, an area), or on its picture where it is seen,
        /// rather than beside it: a finger that shows a swipe, or a lane beside it, may begin there.
        bool WasOnCollider = false;
        bool WasOnPicture = false;
        /// The look with the smallest part that does not answer, while it was shown.
        std::optional<Answer> Best;
    };

    /// Once the finger has gone or shows something else.
    std::string Judge(const Pointing& pointing);

    const Attention& _attention;
    std::optional<Pointing> _pointing;
};

/// Watches the same of every thing that the game that runs now answers a touch on, whether the finger shows it or not:
/// that no part of its picture, where it is seen, wider than a fingertip refuses a touch: at the best of the looks
/// taken while the game ran, its pauses included, and, where it stood still, at its usual look then, which is where a
/// child aims at it. It is judged when another game begins, or `Finish` is called as it ends.
class GameReach {
public:
    /// Call it after every frame, with the game that runs now (empty for none), what it answers a touch on, in view or
    /// not (its colliders, and the pictures that a slingshot's pull takes hold of, the thing that hangs ready on it),
    /// and which of those lie on the nodes that it names. Where a touch on a thing reaches one of those that shows no
    /// picture of its own (a difference to find on it, a nest's spot over its eggs), the game answers it there. Empty
    /// while all is well; otherwise what is wrong, thing by thing.
    std::string Update(const std::string& game, std::span<const Thing> answering, std::span<const Thing> named);
    /// As the game ends, and at the end of the play: the game's verdict, and the watch begins anew.
    std::string Finish();

private:
    struct Watched {
        Thing Seen;
        std::string Path;
        std::optional<Answer> Best;
        /// The looks at it where it stood still, no finger on the screen, where it stood at the look before.
        std::vector<Answer> Steady;
        std::optional<Vec2> LastSeenAt;
    };

    std::string _game;
    std::vector<Watched> _watched;
    std::vector<Thing> _named;
    size_t _next = 0;
};

} // namespace playtest
