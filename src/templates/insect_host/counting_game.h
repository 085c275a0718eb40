#pragma once

#include "templates/insect_host/hosted_game.h"
#include "templates/insect_host/shake_hint.h"

namespace templates::insect_host {

/// A game in which the child counts things by touching them one by one. A touch that counts is answered by the next
/// number of the game's group of lines `Lines`, and touches wait while it is said; once the last number has been said
/// the game is over. Every fourth touch in a row that counts nothing brings a try-again line.
///
/// The idle ladder: the task (the group's line -1) at 7 s, then every thing to count shakes at 9 s until the next
/// touch, and the game shows the way (`PointTheWay`) on the ticks after. It rests once the last thing is counted.
template <class Context, class Group, Group Lines>
class CountingGameOf : public HostedGameOf<Context, Group> {
public:
    using HostedGameOf<Context, Group>::HostedGameOf;

    /// How many there are to count.
    static constexpr int Things = 5;

protected:
    /// What the game counts is named so.
    virtual std::string_view Thing() const = 0;
    /// What the game does with a touch that counts: it calls `Counted`.
    virtual void Touched(Collider* thing) = 0;
    /// The things that shake.
    virtual std::vector<SkeletonRenderer*> Shaken() const = 0;
    /// On each idle tick from the shake on; `time` is the idle count.
    virtual void PointTheWay(float time) = 0;
    /// Takes the way shown away.
    virtual void HideTheWay() = 0;

    /// Hears the taps and the idle seconds until the end.
    void OnStart() override
    {
        this->_afkCallback->ResetTimer();
        this->HearTaps(this, &CountingGameOf::Click, &CountingGameOf::AfkCallback);
    }

    int CountedSoFar() const { return _currentAntIndex; }

    /// Says the next number.
    void Counted()
    {
        this->_wrongMoves.Reset();
        _soundPause = true;
        this->_momAudio->PlayGameSound(Lines, _currentAntIndex, [this] { SoundComplete(); });
        ++_currentAntIndex;
    }

    /// A touch while the shake runs stops it, hides the way and starts the idle count again; other touches leave the
    /// count as it is.
    void ResetAfk()
    {
        if (!_shake.Stop())
            return;
        HideTheWay();
        this->_afkCallback->ResetTimer();
    }

private:
    void Click()
    {
        if (this->_isPaused || _soundPause)
            return;
        ResetAfk();
        Collider* thing = this->ColliderAt(this->PointerInWorld(), Thing());
        if (thing)
            Touched(thing);
        else
            this->WrongMove();
    }

    void AfkCallback()
    {
        // Once the last is counted there is nothing left to ask for or to show while its number is said.
        if (_currentAntIndex >= Things)
            return;
        const float time = this->_afkCallback->AfkTimer();
        if (IsAtRung(time, 7))
            this->_momAudio->PlayGameSound(Lines, -1, {});
        else if (IsAtRung(time, 9) && !_shake.IsRunning())
            _shake.Start(Shaken());
        else
            PointTheWay(time);
    }

    void SoundComplete()
    {
        this->_afkCallback->ResetTimer();
        _soundPause = false;
        if (_currentAntIndex >= Things)
            this->EndScenario();
    }

    int _currentAntIndex = 0;
    bool _soundPause = false;
    ShakeHint _shake;
};

} // namespace templates::insect_host
