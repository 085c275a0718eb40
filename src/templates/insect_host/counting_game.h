#pragma once

#include "templates/insect_host/hosted_game.h"

namespace templates::insect_host {

/// A game in which the child counts things by touching them one by one. A touch that counts is answered by the next
/// number, and touches wait while it is said; once the last number has been said the game is over. Every fourth touch
/// in a row that counts nothing brings a try-again line.
template <class Context, class Group>
class CountingGameOf : public HostedGameOf<Context, Group> {
public:
    using HostedGameOf<Context, Group>::HostedGameOf;

    /// How many there are to count.
    static constexpr int Things = 5;

protected:
    /// False while paused, and while a number is said.
    bool IsListening() const { return !this->_isPaused && !_soundPause; }
    int CountedSoFar() const { return _currentAntIndex; }

    /// Says the next number, from the game's group of lines.
    void Counted(Group numbers)
    {
        _misses.Reset();
        _soundPause = true;
        this->_momAudio->PlayGameSound(numbers, _currentAntIndex, [this] { SoundComplete(); });
        ++_currentAntIndex;
    }

    void Missed()
    {
        if (_misses.Count())
            this->_momAudio->PlayInCorrect();
    }

private:
    void SoundComplete()
    {
        this->_afkCallback->ResetTimer();
        _soundPause = false;
        if (_currentAntIndex >= Things)
            this->EndScenario();
    }

    int _currentAntIndex = 0;
    WrongMoves<4> _misses;
    bool _soundPause = false;
};

} // namespace templates::insect_host
