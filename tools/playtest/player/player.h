#pragma once

#include "playtest/player/repertoire.h"

namespace playtest {

/// `patient` listens and follows hints. `masher` touches everything at once, with two fingers, and then calms down
/// enough to get on. `restless` idles for long, lets go in mid-drag, and pauses and resumes at any moment. `still` does
/// nothing until the finger shows it what to do or a voice tells it, and then does that.
ENUM(Temper, patient, masher, restless, still);

/// A child at the screen. It does not know what game it is playing, nor whether one has begun.
class Player {
public:
    /// `runFrame` runs one frame of the game.
    Player(Temper temper, uint64_t seed, Action runFrame);

    /// Ends only by an exception from `runFrame`.
    [[noreturn]] void Play();

private:
    /// Waits for a hint and follows it; tries things out when none comes, or hints alone lead nowhere.
    void TakeTurn();
    bool WatchForHint(float seconds);
    void Explore(int gestures);
    void Listen();

    void Mash(float seconds);
    void CalmDown();

    void Fidget();
    void PauseAndResume();

    void WaitToBeHelped();

    Temper _temper;
    RandomSource _random;
    Attention _attention;
    Hands _hands;
    Repertoire _repertoire{_hands, _random};
    int _turns = 0;
    float _nextFidget = 0;
};

} // namespace playtest
