#pragma once

#include "minigame/hinted_game.h"

#include <optional>
#include <vector>

namespace templates {

using namespace minigame;

/// A thing's swell as a hint, from its size as the swell begins; one at a time.
class HintPulse {
public:
    void Play(Node* node, float share, float seconds);

private:
    bool _isPlaying = false;
};

/// Things in view that the child taps each once, in any order (hippos in a pond, pandas or crocodiles to count). A
/// first tap on one counts it: a spark, the right sound, its own `Select` and, in a game that counts aloud, its number.
/// Once all are counted, after the last number if there are numbers, the touches stop and the game is won. A tap on
/// one counted already answers as `TapAgain` says, and a tap on none of them is a wrong move. The hints swell the
/// things still to tap and point at one of them.
///
/// A `Thing` has `bool Hits(const FingerHit&) const`, `bool IsSelected() const`, `void Select()`, `void
/// WrongReaction()`, `void Pulse(float share, float seconds)` and `Vec2 Position() const`.
template <class Thing>
class TapEachGame : public HintedGame {
protected:
    void OnStartScenario() override
    {
        ListenTo(&TapEachGame::OnFingerDown);
        _counted = 0;
    }

    /// The things, as the scene gives them.
    virtual std::vector<Thing>& Things() = 0;
    /// The number said as the thing is counted that makes `counted`; none by default, for a game that does not count
    /// aloud.
    virtual std::optional<Line> NumberOf(int /*counted*/) const { return std::nullopt; }
    /// How the game ends, once every thing is counted.
    virtual void Win() = 0;
    /// A tap on a thing counted already.
    virtual void TapAgain(Thing& thing)
    {
        thing.WrongReaction();
        MisTap();
    }
    /// A tap on none of them.
    virtual void TapOnNothing(const FingerHit& /*hit*/) { MisTap(); }

    void PulseHelp() override
    {
        for (Thing* thing : StillToTap())
            thing->Pulse(PulseShare, PulseSeconds);
    }
    void FingerHelp() override { PointAtOneOf(StillToTap()); }

    std::vector<Thing*> StillToTap()
    {
        return PendingOf(Things(), [](const Thing& thing) { return !thing.IsSelected(); });
    }

    /// How much a hint swells a thing, and for how long.
    float PulseShare = 0.3f;
    float PulseSeconds = 0.4f;

private:
    void OnFingerDown(const FingerHit& hit)
    {
        if (BaseInput.IsLock)
            return;
        TimeHelpInvoker.Reset();
        std::vector<Thing>& things = Things();
        const auto tapped = std::ranges::find_if(things, [&hit](const Thing& thing) { return thing.Hits(hit); });
        if (tapped == things.end())
            return TapOnNothing(hit);
        if (tapped->IsSelected())
            return TapAgain(*tapped);
        ResetHelpers();
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
        tapped->Select();
        const bool isLast = ++_counted >= std::ssize(things);
        const std::optional<Line> number = NumberOf(_counted);
        if (!number) {
            if (isLast)
                Won();
            return;
        }
        // A number said before the last is over cuts it short, and only the last one's end wins.
        PlayCountPhrase(*number, [this, isLast] {
            if (isLast)
                Won();
        });
        if (isLast)
            BaseInput.IsLock = true;
    }

    void Won()
    {
        BaseInput.IsLock = true;
        StopListening();
        Win();
    }

    int _counted = 0;
};

} // namespace templates
