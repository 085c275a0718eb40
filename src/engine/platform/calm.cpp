/*
 * Decides after each frame whether a picture is drawn, by comparing frame numbers in one shared
 * CalmState. Stir puts off the rest, TakePicture chooses and records the pace, and Moved, called
 * after the drawing, uses that pace to detect fast motion.
 */
#include "engine/platform/calm.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct CalmState {
    CalmState()
    {
        Audio::OnClipStarted().Add(Owner::Process(), [this](const AudioClip& clip, const AudioSource& source) {
            if (source.Group() == MixerGroup::Music)
                return;
            // Speech moves a mouth until its end; a sound that loops counts from its start.
            const double length = source.IsLooping() ? 0 : clip.Length();
            // With a frame length of 0.02 s, a clip of 0.41 s gives ceil(20.5) + 15 = 36 frames.
            Stir(static_cast<int>(std::ceil(length / Time::FrameLength)) + Calm::FastFrames);
        });
    }

    // The later end wins: with RestsFrom at 280, Stir(15) in frame 100 changes nothing.
    void Stir(int frames) { RestsFrom = std::max(RestsFrom, Time::FrameCount() + static_cast<uint64_t>(frames)); }
    bool IsResting() const { return Screens > 0 && Time::FrameCount() >= RestsFrom; }

    int Screens = 0;
    uint64_t RestsFrom = 0;
    uint64_t FastUntil = 0;
    uint64_t LastPicture = 0;
    uint64_t LastSlowPicture = 0;
    DrawPace Pace;
};

} // namespace

void Calm::Stir(int frames)
{
    State<CalmState>().Stir(frames);
}

bool Calm::IsResting()
{
    return State<CalmState>().IsResting();
}

bool Calm::TakePicture()
{
    CalmState& calm = State<CalmState>();
    // A finger held on the screen may be dragging something.
    if (!Input::Touches().empty())
        calm.Stir(QuietFrames);
    const uint64_t frame = Time::FrameCount();
    // At rest, after a slow picture in frame 300, frames 301 and 302 show no slow motion and 303
    // does.
    const bool showsSlow = !calm.IsResting() || frame - calm.LastSlowPicture >= static_cast<uint64_t>(FramesPerPicture);
    if (!showsSlow && frame >= calm.FastUntil)
        return false;
    calm.Pace = {.Frames = static_cast<int>(std::max<uint64_t>(frame - calm.LastPicture, 1)),
                 .ShowsSlow = showsSlow,
                 .Rests = calm.IsResting()};
    calm.LastPicture = frame;
    if (showsSlow)
        calm.LastSlowPicture = frame;
    return true;
}

DrawPace Calm::Pace()
{
    return State<CalmState>().Pace;
}

void Calm::Moved(float pixels)
{
    CalmState& calm = State<CalmState>();
    // The limit grows with the frames between pictures, so a motion does not seem faster because
    // pictures are rarer.
    if (pixels > DrawPace::FastMove * static_cast<float>(calm.Pace.Frames))
        calm.FastUntil = Time::FrameCount() + FastFrames;
}

void CalmScreen::OnEnable()
{
    CalmState& calm = State<CalmState>();
    // A count, so that one screen can close while another still allows the rest.
    ++calm.Screens;
    calm.Stir(Calm::QuietFrames);
}

void CalmScreen::OnDisable()
{
    --State<CalmState>().Screens;
}

REGISTER_TYPE(CalmScreen);

} // namespace engine
