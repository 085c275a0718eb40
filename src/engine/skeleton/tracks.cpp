/*
 * Moves playing animations forward in time, raises their notifications and blends them into a flat
 * pose of channel values. Play and Queue build playbacks in a deque, whose elements keep their
 * addresses as it grows, so plain pointers link them. A track's current playback leads a
 * `_previous` chain of those it still mixes from. Advance moves time and raises events; Apply only
 * reads the playbacks. Handlers run in mid-step and may replace what is playing, hence the many
 * IsCurrent checks.
 */
#include "engine/skeleton/tracks.h"

#include "engine/core/math.h"
#include "engine/skeleton/posing.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Sixty frames of 1/60 s must make a second, whatever rounding does to their sum.
constexpr float TrackTimeSlack = 1e-3f;

// A stepped channel has no values in between, so it switches over at a share of 0.5.
float MixChannel(int index, float from, float to, float share)
{
    if (IsStepped(ChannelAt(index)))
        return share < 0.5f ? from : to;
    return from + (to - from) * share;
}

} // namespace

Playback::Playback(const RigAnimation* animation, const PlayOptions& options)
    : Loop(options.Loop), MixDuration(options.Mix), _animation(animation), _track(options.Track)
{
}

const std::string& Playback::AnimationName() const
{
    static const std::string none;
    return _animation ? _animation->Name : none;
}

float Playback::AnimationTime() const
{
    return Loop && Duration() > 0 ? Repeat(TrackTime, Duration()) : std::clamp(TrackTime, 0.0f, Duration());
}

float Playback::MixedIn() const
{
    // With a mix of 0.2 s, twelve frames of 1/60 s count as done even if their sum falls just
    // short. A mix of 0 returns 1 here, before the division.
    return _mixTime + TrackTimeSlack >= MixDuration ? 1 : _mixTime / MixDuration;
}

float Playback::PreviousFadedOut() const
{
    // Holding adds a second stretch as long as the mix: for 0.2 s this is 0 until 0.2 s, 0.5 at
    // 0.3 s and 1 at 0.4 s.
    return HoldPrevious && MixDuration > 0 ? Clamp01(_mixTime / MixDuration - 1) : MixedIn();
}

Tracks::Track& Tracks::TrackAt(int track)
{
    if (track < 0)
        throw std::out_of_range("A skeleton has no negative tracks");
    if (track >= Count())
        _tracks.resize(track + 1);
    return _tracks[track];
}

Playback* Tracks::Current(int track) const
{
    return track >= 0 && track < Count() ? _tracks[track].Current : nullptr;
}

Playback& Tracks::Play(const RigAnimation* animation, const PlayOptions& options)
{
    DropQueue(options.Track);
    Playback& playback = _playbacks.emplace_back(animation, options);
    Start(playback);
    return playback;
}

Playback& Tracks::Queue(const RigAnimation* animation, const PlayOptions& options, float delay)
{
    Track& track = TrackAt(options.Track);
    if (!track.Current && delay <= 0)
        return Play(animation, options);
    // The empty animation gives an idle track a clock to measure the delay against; the waiting
    // queue keeps Advance from clearing it.
    if (!track.Current)
        Play(nullptr, {.Track = options.Track, .Mix = 0});

    Playback& playback = _playbacks.emplace_back(animation, options);
    // Compared with the TrackTime of the playback before it, so that one's TimeScale counts: at 2,
    // a delay of 0.5 is over in 0.25 s.
    playback._delay = delay;
    track.Queued.push_back(&playback);
    return playback;
}

void Tracks::Start(Playback& playback)
{
    Playback* const replaced = std::exchange(TrackAt(playback._track).Current, &playback);
    // What was set and replaced between two frames has never been seen, so there is nothing of it to mix from.
    const bool isReplacedUnseen = replaced && !replaced->_hasRun;
    // If A has run and B and then C are played before the next Advance, C mixes from A, and B ends
    // at once.
    playback._previous = isReplacedUnseen ? std::exchange(replaced->_previous, nullptr) : replaced;

    // A new layer eases in over what is playing; a skeleton's very first animations are simply there.
    if (!playback._previous && (!_hasRun || playback._track == 0))
        playback._mixTime = std::numeric_limits<float>::max();

    if (replaced) {
        replaced->Interrupted.Raise(*replaced);
        Interrupted.Raise(*replaced);
    }
    if (isReplacedUnseen)
        End(replaced);
    // An Interrupted handler may already have played something else on this track.
    if (IsCurrent(playback))
        Started.Raise(playback);
}

void Tracks::End(Playback* playback)
{
    if (!playback)
        return;
    // The oldest ends first. Unlinking before the handlers run keeps a playback from being ended
    // twice through the same link.
    End(std::exchange(playback->_previous, nullptr));
    playback->Ended.Raise(*playback);
    Ended.Raise(*playback);
    // The playback itself stays in `_playbacks`, so its handlers are dropped here to release what
    // they hold.
    playback->Completed.Clear();
    playback->Interrupted.Clear();
    playback->Ended.Clear();
}

void Tracks::DropQueue(int track)
{
    // The queue is emptied before the handlers run, so one that queues something new does not
    // change the list being walked.
    for (Playback* dropped : std::exchange(TrackAt(track).Queued, {}))
        End(dropped);
}

void Tracks::Clear(int track)
{
    if (!Current(track))
        return;
    // Taken off the track first, so that handlers find it free and may play on it.
    Playback* const cleared = std::exchange(_tracks[track].Current, nullptr);
    DropQueue(track);
    End(cleared);
}

void Tracks::Advance(float seconds)
{
    _hasRun = true;
    for (int index = 0; index < Count(); ++index) {
        Track& track = _tracks[index];
        Playback* const playback = track.Current;
        if (!playback)
            continue;

        AdvanceMix(*playback, seconds);
        const bool isAtAnEnd = IsCurrent(*playback) && AdvanceCurrent(*playback, seconds);
        // Whatever a handler has put in its place gets its first step in the next Advance.
        if (!IsCurrent(*playback))
            continue;

        if (!track.Queued.empty()) {
            Playback& next = *track.Queued.front();
            if (next._delay > 0 ? playback->TrackTime + TrackTimeSlack < next._delay : !isAtAnEnd)
                continue;
            // `next` refers to the playback and not to the queue's slot, so it outlives the erase.
            track.Queued.erase(track.Queued.begin());
            Start(next);
        } else if (!playback->_animation && !playback->_previous)
            Clear(index);
    }
}

void Tracks::AdvanceMix(Playback& playback, float seconds)
{
    playback._hasRun = true;
    playback._mixTime += seconds;
    Playback* const previous = playback._previous;
    if (!previous)
        return;
    // Ends the whole chain behind it. Until then the older playbacks move on through AdvanceMix
    // alone, which fires no animation events and no Completed.
    if (playback.PreviousFadedOut() >= 1)
        return End(std::exchange(playback._previous, nullptr));
    previous->TrackTime += seconds * previous->TimeScale;
    AdvanceMix(*previous, seconds);
}

bool Tracks::AdvanceCurrent(Playback& playback, float seconds)
{
    const float duration = playback.Duration();
    const float step = seconds * playback.TimeScale;
    // The slack lets an event at the very start fire, and brings every later moment forward by as much.
    const float from = playback.TrackTime == 0 ? -TrackTimeSlack : playback.TrackTime + TrackTimeSlack;
    playback.TrackTime += step;
    const float to = playback.TrackTime + TrackTimeSlack;
    // Standing still or running backwards moves the time but notifies nobody.
    if (step <= 0)
        return false;

    const bool loops = playback.Loop && duration > 0;
    const int firstLoop = loops ? static_cast<int>(from / duration) : 0;
    // With a looping duration of 1 s, a step from 0.9 to 1.1 fires the events in (0.901, 1.101],
    // completes loop 0, then fires those in (-0.099, 0.101] of loop 1, which includes one at time
    // 0.
    for (int loop = firstLoop; IsCurrent(playback); ++loop) {
        const float loopStart = static_cast<float>(loop) * duration;
        FireEvents(playback, from - loopStart, to - loopStart);
        const bool reachesEnd = loops ? loop < static_cast<int>(to / duration) : to >= duration;
        if (!reachesEnd || !IsCurrent(playback))
            return loop > firstLoop;

        // Without looping it completes the first time the end is reached, and again only if
        // TrackTime was set back and crosses the end anew.
        if (!std::exchange(playback._hasCompleted, true) || loops || from < duration) {
            playback.Completed.Raise(playback);
            Completed.Raise(playback);
        }
        if (!loops)
            break;
    }
    return true;
}

void Tracks::FireEvents(Playback& playback, float from, float to)
{
    if (!playback._animation)
        return;
    for (const AnimationEvent& event : playback._animation->Events) {
        // Open at the start and closed at the end, so adjoining steps do not fire an event twice.
        if (event.Time > from && event.Time <= to && IsCurrent(playback))
            EventFired.Raise(playback, event);
    }
}

void Tracks::Apply(std::span<float> pose)
{
    for (const Track& track : _tracks) {
        if (track.Current)
            ApplyMixed(*track.Current, pose, 0);
    }
}

// The old and the new are each laid over the lower tracks, and the results are blended: so nothing dips towards the
// rest pose half-way, and what only one of them moves fades in or out.
void Tracks::ApplyMixed(const Playback& playback, std::span<float> pose, size_t depth)
{
    const float fadedOut = playback._previous ? playback.PreviousFadedOut() : playback.MixedIn();
    if (fadedOut >= 1)
        return ApplyAlone(playback, pose);

    // Depth grows by one per call, so one new pose is enough. The deque keeps `coming` valid while
    // deeper calls add theirs.
    if (depth == _scratch.size())
        _scratch.emplace_back();
    std::vector<float>& coming = _scratch[depth];
    // Copied before the older playbacks are laid into `pose`, so both sides start from the lower
    // tracks.
    coming.assign(pose.begin(), pose.end());
    ApplyAlone(playback, coming);
    if (playback._previous)
        ApplyMixed(*playback._previous, pose, depth + 1);

    if (playback._animation) {
        const float mixedIn = playback.MixedIn();
        for (const AnimationCurve& curve : playback._animation->Curves) {
            const int index = curve.Index;
            // Writing the result to both sides makes the last loop skip this channel. That loop
            // fades what only the older playbacks moved, which HoldPrevious delays: half-way
            // through the mix, these channels are at 0.5 and those have not begun to fade.
            pose[index] = coming[index] = MixChannel(index, pose[index], coming[index], mixedIn);
        }
    }
    for (int index = 0; index < std::ssize(pose); ++index) {
        if (pose[index] != coming[index])
            pose[index] = MixChannel(index, pose[index], coming[index], fadedOut);
    }
}

void Tracks::ApplyAlone(const Playback& playback, std::span<float> pose)
{
    if (!playback._animation)
        return;
    // Curves are read by share of the duration: 0.5 s into 2 s is 0.25.
    const float time = playback.AnimationTime() / playback.Duration();
    for (const AnimationCurve& curve : playback._animation->Curves) {
        float& value = pose[curve.Index];
        float wanted = curve.At(time);
        if (playback.Blend == TrackBlend::Add)
            wanted = AddToChannel(ChannelAt(curve.Index), value, wanted);
        // Alpha weighs the outcome against the lower tracks for both blends, so 0 leaves their
        // value as it was.
        value = MixChannel(curve.Index, value, wanted, playback.Alpha);
    }
}

} // namespace engine
