#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "scenario/audio/audio_list.h"
#include "scenario/episode_screens.h"
#include "scenario/step.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace templates::insect_host {

using namespace engine;

/// The primary finger as three argument-less events. A handler that needs the place reads the finger itself.
class IClickAction {
public:
    /// In the frame in which the finger went down.
    virtual Event<>& OnClick() = 0;
    /// In the frame in which it was lifted.
    virtual Event<>& OnClickUp() = 0;
    /// In every frame in which it is held, the frame of the press included.
    virtual Event<>& OnTouching() = 0;

protected:
    ~IClickAction() = default;
};

/// How long the child has been idle, in seconds, ticking once for each whole second.
class IAfkCallback {
public:
    /// A whole number whenever `OnSecPass` is raised.
    virtual float AfkTimer() const = 0;
    virtual Event<>& OnSecPass() = 0;
    /// Back to -5: the next five frames tick -4 to 0, and then the count goes on one a second.
    virtual void ResetTimer() = 0;

protected:
    ~IAfkCallback() = default;
};

/// The mother's voice. `Group` is the episode's own list of its games' voice groups.
template <class Group>
class IMomAudio {
public:
    /// A praise phrase, unless she is speaking; nothing is queued.
    virtual void PlayCorrect() = 0;
    /// A try-again phrase, unless she is speaking.
    virtual void PlayInCorrect() = 0;
    /// A game's own phrase, cutting off whatever she says; `completeAction` may be empty. A type that is not one of the
    /// group's throws `std::out_of_range` ("type").
    virtual void PlayGameSound(Group type, int id, Action completeAction) = 0;

protected:
    ~IMomAudio() = default;
};

/// A timed callback on the game clock, which stands still in a pause.
class IWaitCallback {
public:
    /// Replaces the handle of the last wait: only that one can be broken.
    virtual void WaitForSec(float time, Action action) = 0;
    virtual void Break() = 0;

protected:
    ~IWaitCallback() = default;
};

/// The idle count behind `IAfkCallback`: every change goes through `Set`, which keeps whole seconds only.
class IdleTimer {
public:
    static constexpr float ResetValue = -5;

    float Value() const { return _value; }

    /// Stores `value`; when its whole part rises above the one stored, stores that whole part alone and then ticks.
    void Set(float value, const Event<>& tick)
    {
        const double next = std::trunc(static_cast<double>(value));
        if (next > std::trunc(static_cast<double>(_value))) {
            _value = static_cast<float>(static_cast<int>(next));
            tick.Raise();
            return;
        }
        _value = value;
    }

private:
    float _value = 0;
};

/// Whether the idle count stands at a hint's whole second, as a game's ladder of hints asks on each tick.
inline bool IsAtRung(float afkTime, float rung)
{
    return std::abs(afkTime - rung) < 0.1f;
}

/// Wrong moves in a row: every `Every`-th is answered, and the count begins again.
template <int Every>
class WrongMoves {
public:
    /// Counts one, and gives whether it is the one to answer.
    bool Count()
    {
        if (++_count < Every)
            return false;
        _count = 0;
        return true;
    }
    void Reset() { _count = 0; }

private:
    int _count = 0;
};

/// Throws for a voice group that the episode does not have.
[[noreturn]] inline void ThrowUnknownVoiceGroup()
{
    throw std::out_of_range("type");
}

/// What a row of a voice table does when it is asked for: `Says` the row's line for the id, or plays no clip when the
/// row has none, with the completion at silence; a `TimedPraise`, with the completion a second after the call however
/// long the phrase is; or `Nothing`: nothing plays and the completion never comes.
ENUM(VoiceAnswer, Says, TimedPraise, Nothing);

/// One row of an episode's table of its games' phrases: for a voice group, the ids from `FirstId` on, one for each of
/// `Lines` in turn (one id when it has none), or every id for `AnyId`. The first row that holds the id answers. The
/// table is the story's `phrases` in the scene: `{type: AntCountGame, firstId: -1, lines: [ANT_MOM_3, ANT_MOM_4]}`.
template <class Group>
struct VoiceRow {
    static constexpr int AnyId = std::numeric_limits<int>::min();

    Group Type;
    int FirstId = AnyId;
    std::vector<scenario::Line> Lines;
    VoiceAnswer Answer = VoiceAnswer::Says;

    bool Holds(Group type, int id) const
    {
        const int ids = std::max(1, static_cast<int>(Lines.size()));
        return type == Type && (FirstId == AnyId || (id >= FirstId && id - FirstId < ids));
    }
    /// Null for a row without lines.
    const scenario::Line* LineFor(int id) const
    {
        if (Lines.empty())
            return nullptr;
        return &Lines[FirstId == AnyId ? 0 : static_cast<size_t>(id - FirstId)];
    }

    RECORD_FIELDS(Type, FirstId, Lines, Answer)
};

/// The row that answers a group and an id. Throws for a group that has no row.
template <class Group>
const VoiceRow<Group>& FindVoice(const std::vector<VoiceRow<Group>>& table, Group type, int id)
{
    const auto row = std::ranges::find_if(table, [&](const VoiceRow<Group>& row) { return row.Holds(type, id); });
    if (row == table.end())
        ThrowUnknownVoiceGroup();
    return *row;
}

} // namespace templates::insect_host
