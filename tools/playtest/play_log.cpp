/*
 * Gathers analytics events and started voice clips into one text, a JSON object per line. Events
 * arrive through the registered analytics service and clips through the audio event; both end in
 * Write, which stamps the game time.
 */
#include "playtest/play_log.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"

namespace playtest {

PlayLog::PlayLog()
{
    app::Statistic::AddService(this);
    Audio::OnClipStarted().Add(this, [this](const AudioClip& clip, const AudioSource&) {
        if (!clip.IsVoice())
            return;
        _lastWords = clip.Words();
        Write({{"speaker", clip.Speaker()}, {"words", clip.Words()}});
    });
}

PlayLog::~PlayLog()
{
    app::Statistic::RemoveService(this);
}

void PlayLog::SendEvent(std::string_view name, const Json& parameters)
{
    // The level is kept aside before the event is written, so Level() stays valid between starts.
    if (name == "level_started")
        _level = parameters["level_name"].PlainText();
    Write({{"event", name}, {"parameters", parameters.IsNull() ? Json::Object() : parameters}});
}

void PlayLog::Write(std::initializer_list<JsonMember> members)
{
    constexpr double Hundredths = 100;
    // Rounds to hundredths: 12.3456 becomes 1234.56, then 1235, and is written as 12.35.
    Json line = Json::Object({{"time", std::round(Time::PreciseNow() * Hundredths) / Hundredths}});
    for (const JsonMember& member : members)
        line.Set(member.Key, member.Value);
    _text += line.Write() + '\n';
}

} // namespace playtest
