#pragma once

#include "playtest/player/attention.h"

namespace playtest {

/// How a thing's picture answers a touch on it, as it is seen now.
struct Answer {
    /// Of the picture seen, in hundredths: how much answers, and how much lies outside what answers.
    size_t Answering = 0;
    size_t Outside = 0;
    /// What takes most of the touches on the rest, if anything does.
    std::string Over;
    /// Taken hold of by a press on its picture, not reached through a collider.
    bool IsPulled = false;
};

/// Watches that what the hint finger shows answers a touch where it is drawn: that a touch where the finger points
/// reaches the thing that it shows, and that most of that thing's picture answers a touch on it. It looks only at the
/// screen: pictures in their pose and place, and colliders in view.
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
        bool WasReached = false;
        /// On what answers for it, rather than beside it: a finger that shows a swipe may begin there.
        bool WasOnCollider = false;
        /// The most of its picture that answered, at any look while it was shown.
        std::optional<Answer> Best;
    };

    /// Once the finger has gone or shows something else.
    std::string Judge(const Pointing& pointing);

    const Attention& _attention;
    std::optional<Pointing> _pointing;
};

/// Watches the same of every thing that the game that runs now answers a touch on, whether the finger shows it or not:
/// that most of its picture, where it is seen, answers a touch on it, at the best of the looks taken while the game
/// ran. It is judged when the game ends, or another begins.
class GameReach {
public:
    /// Call it after every frame, with the game that runs now (empty for none), what it answers a touch on, in view or
    /// not (its colliders, and the pictures that it takes hold of by a press on them, as a slingshot does the thing
    /// that hangs ready on it), and which of those lie on the nodes that it names. Where a touch on a thing reaches one
    /// of those that shows no picture of its own (a difference to find on it, a nest's spot over its eggs), the game
    /// answers it there. Empty while all is well; otherwise what is wrong, thing by thing.
    std::string Update(const std::string& game, std::span<const Thing> answering, std::span<const Thing> named);
    /// At the end of the play: the last game's.
    std::string Finish();

private:
    struct Watched {
        Thing Seen;
        std::string Path;
        std::optional<Answer> Best;
    };

    std::string _game;
    std::vector<Watched> _watched;
    std::vector<Thing> _named;
    size_t _next = 0;
};

} // namespace playtest
