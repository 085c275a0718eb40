#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/skeleton/rig_data.h"

#include <deque>
#include <span>

namespace engine {

/// How an animation meets the tracks below it: it takes over its channels, or moves them further.
ENUM(TrackBlend, Replace, Add);

inline constexpr float DefaultMixDuration = 0.2f;

struct PlayOptions {
    int Track = 0;
    bool Loop = false;
    /// Seconds over which it takes over from what played before.
    float Mix = DefaultMixDuration;
};

/// One playing of an animation. It stays readable for as long as its skeleton's shell does.
class Playback {
public:
    Playback(const RigAnimation* animation, const PlayOptions& options);

    /// Empty for the empty animation.
    const std::string& AnimationName() const;
    float Duration() const { return _animation ? _animation->Duration : 0; }
    int Track() const { return _track; }
    /// Where in the animation it is: wrapped if it loops, and otherwise held at the end.
    float AnimationTime() const;
    bool HasCompleted() const { return _hasCompleted; }

    bool Loop = false;
    float Alpha = 1;
    TrackBlend Blend = TrackBlend::Replace;
    /// Seconds played, over all loops. Setting it jumps without firing the events in between.
    float TrackTime = 0;
    float TimeScale = 1;
    float MixDuration = DefaultMixDuration;
    /// What only the animation before moved stays in place until this one has mixed in, and fades only then.
    bool HoldPrevious = false;

    /// At the end of the animation, and of each loop. Never once it has been replaced.
    Event<Playback&> Completed;
    /// Inside the call that replaces it.
    Event<Playback&> Interrupted;
    /// When it no longer has any effect: mixed out, cleared, or dropped from the queue.
    Event<Playback&> Ended;

private:
    friend class Tracks;

    float MixedIn() const;
    float PreviousFadedOut() const;

    const RigAnimation* _animation;
    int _track;
    float _mixTime = 0;
    /// Of a queued playback.
    float _delay = 0;
    Playback* _previous = nullptr;
    bool _hasRun = false;
    bool _hasCompleted = false;
};

/// What a skeleton plays: any number of tracks, each mixing from one animation to the next, the higher over the lower.
/// Time and notifications are kept apart from posing, which is only needed when somebody looks.
class Tracks {
public:
    /// A null animation is the empty one, which fades the track out and then clears it.
    Playback& Play(const RigAnimation* animation, const PlayOptions& options);
    /// Plays after what the track has: `delay` seconds after that began, or with none, when it next completes.
    Playback& Queue(const RigAnimation* animation, const PlayOptions& options, float delay);
    void Clear(int track);

    /// One more than the highest track ever used.
    int Count() const { return static_cast<int>(_tracks.size()); }
    /// Null for a track that plays nothing.
    Playback* Current(int track) const;

    void Advance(float seconds);
    /// Lays the tracks over a pose.
    void Apply(std::span<float> pose);

    /// These hear of every playback, after its own handlers.
    Event<Playback&> Started;
    Event<Playback&> Completed;
    Event<Playback&> Interrupted;
    Event<Playback&> Ended;
    Event<Playback&, const AnimationEvent&> EventFired;

private:
    struct Track {
        Playback* Current = nullptr;
        std::vector<Playback*> Queued;
    };

    Track& TrackAt(int track);
    void Start(Playback& playback);
    void End(Playback* playback);
    void DropQueue(int track);
    void AdvanceMix(Playback& playback, float seconds);
    /// Returns whether it reached an end.
    bool AdvanceCurrent(Playback& playback, float seconds);
    void FireEvents(Playback& playback, float from, float to);
    bool IsCurrent(const Playback& playback) const { return Current(playback._track) == &playback; }
    void ApplyMixed(const Playback& playback, std::span<float> pose, size_t depth);
    static void ApplyAlone(const Playback& playback, std::span<float> pose);

    std::deque<Track> _tracks;
    std::deque<Playback> _playbacks;
    /// One pose for each level of mixing.
    std::deque<std::vector<float>> _scratch;
    bool _hasRun = false;
};

} // namespace engine
