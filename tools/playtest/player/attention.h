#pragma once

#include "playtest/player/eyes.h"

namespace minigame {
class Finger;
}

namespace playtest {

/// What the hint finger showed, from its fading in to its going away.
struct Hint {
    Route Path;
    /// What it came to point at, if anything; that may have moved since.
    std::optional<Thing> Nearest;
    Vec2 NearestWasAt{};

    /// False for a finger that stayed in one place.
    bool IsStroke() const;
    bool HasThing() const { return Nearest && Nearest->IsThere(); }
};

/// What a player takes in over time, whatever its hands are doing: the voice, and the hint finger.
class Attention : public Entity {
public:
    Attention();

    /// Call it after every frame.
    void Update();

    bool IsSomeoneSpeaking() const { return Time::Now() < _speechEnd; }
    /// Counts the lines that were said, so that a new one can be noticed.
    int LinesHeard() const { return _linesHeard; }
    bool IsFingerShown() const { return _shownFinger.Get() != nullptr; }
    /// The finger has said all that it has to say, and lately enough for it to hold.
    bool HasHint() const;
    /// Gives the hint as far as it has been shown, and forgets it.
    std::optional<Hint> TakeHint();
    /// The hint as far as it has been shown, while the finger is still there.
    const Hint* ShownHint() const { return IsFingerShown() && _hint ? &*_hint : nullptr; }

private:
    minigame::Finger* FindShownFinger();

    std::vector<Ref<minigame::Finger>> _fingers;
    Ref<minigame::Finger> _shownFinger;
    float _fingerAlpha = 0;
    std::optional<Hint> _hint;
    float _hintStart = 0;
    float _lastMoved = 0;
    float _lastSeen = 0;
    float _speechEnd = 0;
    int _linesHeard = 0;
};

} // namespace playtest
