/*
 * Films a stage described in YAML and emits it as a video. Plan reads the script and queues a job;
 * the job starts an engine runtime, mounts what the script needs, and lets Film step the game and
 * capture a picture every few frames. Meanwhile a FilmDirector on the stage starts animations as
 * their cues fall due. Pictures go to the Theora encoder on another thread, and the video is
 * emitted only if no error was logged.
 */
#include "bake/framework/baker.h"
#include "bake/video/theora_encoder.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/video/video_player.h"

#include <future>

namespace bake {
namespace {

using namespace engine;

constexpr std::string_view VideoSourceEnding = ".video.yaml";
constexpr int GameFramesPerPicture = 2;

/// At this time, the rig of that name plays these animations in a loop, one to a track.
struct FilmCue {
    float Time = 0;
    std::string Actor;
    std::vector<std::string> Layers;

    RECORD_FIELDS(Time, Required(Actor), Required(Layers))
};

/// What to film (docs/baking.md).
struct FilmScript {
    Data Stage;
    engine::Orientation Orientation = engine::Orientation::Landscape;
    Int2 Size{};
    float Seconds = 1;
    std::string Sound;
    std::vector<std::string> Needs;

    RECORD_FIELDS(Stage, Orientation, Size, Seconds, Sound, Required(Needs))
};

/// Tells the rigs on a stage what to play, and when.
class FilmDirector final : public Component {
    void OnFrame() override
    {
        // Only the front cue is examined, so one that is out of order holds back those behind it.
        // Several cues due in the same frame are all performed.
        while (!_cues.empty() && _cues.front().Time <= Time::Now()) {
            Perform(_cues.front());
            _cues.pop_front();
        }
    }

    static void Perform(const FilmCue& cue)
    {
        const Node* node = FindNode(cue.Actor);
        auto* actor = node ? node->Attached<SkeletonRenderer>() : nullptr;
        if (!actor)
            throw ContentError(fmt::format("there is no rig '{}' on the stage", cue.Actor));
        // A cue replaces the rig's whole set of layers: with two Layers, tracks 0 and 1 play them,
        // and tracks 2 and 3 fade out whatever an earlier cue left there.
        for (int track = 0; track < MostLayers; ++track) {
            if (track < std::ssize(cue.Layers))
                actor->Play(cue.Layers[track], {.Track = track, .Loop = true});
            else
                actor->FadeOutTrack(track, DefaultMixDuration);
        }
    }

    static constexpr int MostLayers = 4;

    /// In the order of time.
    std::deque<FilmCue> _cues;

    FIELDS(Component, _cues)
};
REGISTER_TYPE(FilmDirector);

std::string Film(const FilmScript& script)
{
    Screen::SetOrientation(script.Orientation);
    Instantiate(script.Stage);

    // If FrameLength were 1/60 s, this would give 1 / (2 / 60) = 30 pictures a second, and 2.5
    // seconds would take 75 pictures.
    const int picturesPerSecond = RoundToInt(1 / (GameFramesPerPicture * Time::FrameLength));
    const int count = RoundToInt(script.Seconds * picturesPerSecond);
    // Must be declared before the future: if a step throws, the future's destructor first waits
    // for the running Add, which still uses the encoder.
    TheoraEncoder encoder({.Size = script.Size, .FramesPerSecond = picturesPerSecond, .Sound = script.Sound});
    // One picture is encoded while the next is drawn.
    std::future<void> encoding = std::async([] {});
    for (int index = 0; index < count; ++index) {
        for (int frame = 0; frame < GameFramesPerPicture; ++frame)
            Runtime::Step();
        Image picture = Graphics::Capture(script.Size, Ground::Background, Margin::None);
        // Waits for the previous Add, since two at once would corrupt the encoder's state, and
        // rethrows whatever it threw.
        encoding.get();
        encoding =
            std::async(std::launch::async, &TheoraEncoder::Add, &encoder, std::move(picture), index == count - 1);
    }
    // The last Add must have finished before the file is read.
    encoding.get();
    return encoder.File();
}

/// Videos are filmed with the game's own engine, without a display.
class VideoBaker : public Baker {
public:
    std::vector<std::string> Code() const override
    {
        return {"tools/bake/video/", "src/engine/render/", "src/engine/skeleton/", "src/engine/animator/"};
    }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        return file.Name.ends_with(VideoSourceEnding) ? Claim::ByName : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources&, std::vector<Job>& jobs) override
    {
        const auto script = Read<FilmScript>(file.ParseYaml());
        // The script is copied into the job, but the file is bound by pointer and must outlive it.
        jobs.push_back({.Source = &file, .Needs = script.Needs, .Run = std::bind_front(BakeFilm, &file, script)});
    }

private:
    static void BakeFilm(const SourceFile* file, const FilmScript& script, Work& work)
    {
        const Runtime runtime;
        Bundles::MountEntries("stage", work.NeededEntries());
        if (!script.Sound.empty())
            Assets::Load<AudioClip>(script.Sound);

        // The engine logs what goes wrong in a frame, and plays on; a film with a fault must not be kept.
        std::string fault;
        // Keeps the first error only, as later ones often follow from it.
        const LogSubscription errors([&fault](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error && fault.empty())
                fault = message;
        });
        std::string video = Film(script);
        if (!fault.empty())
            throw BakeError(file->At(), fault);

        // Claims has checked the ending, so the subtraction cannot wrap: "a/intro.video.yaml"
        // becomes "a/intro".
        const std::string path = file->Name.substr(0, file->Name.size() - VideoSourceEnding.size());
        work.Emit(path + std::string(VideoClip::Extension), std::move(video));
    }
};

REGISTER_BAKER(VideoBaker);

} // namespace
} // namespace bake
