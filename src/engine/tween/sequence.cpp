/*
 * Plays other tweens as parts of one timeline. The Sequence methods place parts in the state's
 * list, sorted by start time, and stretch its lap to hold them; on a sequence that is no longer
 * alive they do nothing. SequenceTrack turns the sequence's progress into seconds and seeks the
 * parts, forwards or backwards depending on the progress it had last.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>

namespace engine {
namespace {

class SequenceTrack final : public TweenTrack {
public:
    void Attach(TweenState& sequence) { _sequence = &sequence; }

    void Begin() override {}

    void Apply(float progress, const TweenPass& pass) override
    {
        progress = std::clamp(progress, 0.0f, 1.0f);
        // Equal progress counts as forwards, so the first call at 0 still reaches the parts that
        // start at 0.
        const bool isForwards = progress >= _progress;
        _progress = progress;
        const double time = progress * _sequence->LapSeconds;
        if (isForwards)
            PlayForwards(time, pass);
        else
            PlayBackwards(progress > 0 ? time : BeforeStart, pass.Silent());
    }

    void Rewind(const TweenPass& pass) override
    {
        _progress = 0;
        PlayBackwards(BeforeStart, pass);
    }

    void CarryOn() override
    {
        _progress = 0;
        // Parts are only marked here and carry on when reached, because their new start values
        // depend on what earlier parts do in this lap.
        for (TweenState::Part& part : _sequence->Parts)
            part = {.At = part.At, .State = part.State, .MustCarryOn = true};
    }

private:
    // Negative, so that even a part at 0 is taken back to before its start.
    static constexpr double BeforeStart = -1;

    // By index: a callback may add to the sequence.
    void PlayForwards(double time, const TweenPass& pass)
    {
        std::vector<TweenState::Part>& parts = _sequence->Parts;
        for (std::size_t i = 0; i < parts.size() && !pass.IsInterrupted(); ++i) {
            // Parts are sorted by start, so the rest lie later still.
            if (parts[i].At > time + TweenTimeTolerance)
                return;
            TweenState& state = *parts[i].State;
            if (parts[i].IsDone || !state.IsAlive())
                continue;

            Reach(parts[i]);
            const double ownTime = std::max(0.0, time - parts[i].At);
            state.Seek(ownTime, pass);
            if (state.EndsBy(ownTime) && !pass.IsInterrupted()) {
                parts[i].IsDone = true;
                pass.Notify(state.OnComplete);
            }
        }
    }

    // Last part first, so that of two parts on one property the earlier one's start value stays.
    void PlayBackwards(double time, const TweenPass& pass)
    {
        std::vector<TweenState::Part>& parts = _sequence->Parts;
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            const double ownTime = time - part->At;
            // A part that ends before this moment stays finished: at 3 s, one that ran from 1 to 2
            // s is left alone.
            if (!part->IsReached || !part->State->IsAlive() || part->State->EndsBy(ownTime))
                continue;
            part->IsDone = false;
            part->IsReached = ownTime >= 0;
            part->State->Seek(ownTime, pass);
        }
    }

    static void Reach(TweenState::Part& part)
    {
        part.IsReached = true;
        if (!part.MustCarryOn)
            return;
        part.MustCarryOn = false;
        part.State->Lap = 0;
        if (part.State->Track)
            part.State->Track->CarryOn();
    }

    TweenState* _sequence = nullptr;
    float _progress = 0;
};

void AddSequencePart(TweenState& sequence, double at, TweenState* part)
{
    if (!part || part->IsInSequence || part == &sequence)
        return;
    part->IsInSequence = true;
    // A lap needs a finite length, so an endless part plays once.
    if (part->Laps == Endless)
        part->Laps = 1;
    // The delay becomes part of the place: a part put at 1 s with a delay of 0.5 s starts at 1.5
    // s, and a Duration() of 2 s stretches the lap to at least 3.5 s.
    at += part->DelayLeft;

    // Parts with the same start stay in the order they were added.
    const auto place = std::ranges::upper_bound(sequence.Parts, at, {}, &TweenState::Part::At);
    sequence.Parts.insert(place, {.At = at, .State = part});
    sequence.LapSeconds = std::max(sequence.LapSeconds, at + part->Duration());
}

} // namespace

Sequence::Sequence(Owner owner) : Tween(TweenSystem::Get().Start(owner, 0, std::make_unique<SequenceTrack>()))
{
    SetEase(Ease::Linear);
    if (TweenState* sequence = Find())
        static_cast<SequenceTrack&>(*sequence->Track).Attach(*sequence);
}

Sequence Sequence::Append(Tween tween) const
{
    // Later Joins start here too: after appending A of 1 s and B of 2 s, a joined C starts with B
    // at 1 s.
    if (TweenState* sequence = Find())
        sequence->LastAppendedAt = sequence->LapSeconds;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const
{
    if (TweenState* sequence = Find())
        AddSequencePart(*sequence, sequence->LastAppendedAt, tween.Find());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const
{
    if (TweenState* sequence = Find())
        AddSequencePart(*sequence, std::max(0.0f, atSeconds), tween.Find());
    return *this;
}

Sequence Sequence::AppendPause(float seconds) const
{
    if (TweenState* sequence = Find()) {
        sequence->LastAppendedAt = sequence->LapSeconds;
        sequence->LapSeconds += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCall(Action callback) const
{
    const TweenState* sequence = Find();
    // A tween of no length whose completion is the call. Playing backwards does not complete
    // parts, so the call runs only on the way forwards.
    return sequence ? Append(Delay(sequence->LifeOwner, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCall(float atSeconds, Action callback) const
{
    const TweenState* sequence = Find();
    return sequence ? Insert(atSeconds, Delay(sequence->LifeOwner, 0, std::move(callback))) : *this;
}

} // namespace engine
