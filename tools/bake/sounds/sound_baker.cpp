/*
 * Turns voice scripts, sound recipes and tunes into jobs that each emit one clip. Plan only reads
 * and checks; the sound is made when a job's Run calls the recipe's Make, levels the result for
 * its kind of clip and encodes it. Recordings get no job of their own: Plan checks that each
 * belongs to a voice line, and PlanRecipes puts it in place of the sound that the entry describes.
 * One RecipeReader serves all calls of Plan.
 */
#include "bake/sounds/recipe.h"
#include "bake/sounds/tune.h"
#include "engine/audio/baked_clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace bake {
namespace {

/// A kind of clip. The game plays all at full volume, so these levels are its mix.
struct ClipKind {
    // The target for Sound::Level, in decibels, before the recipe's own gain.
    double Loudness;
    int KilobitsPerSecond;
};

// Speech lies 5 decibels above effects, 14 above music and 21 above ambience, so changing one
// level shifts its balance with the rest.
constexpr ClipKind VoiceClip{-19, 40};
constexpr ClipKind EffectClip{-24, 56};
constexpr ClipKind MusicClip{-33, 96};
constexpr ClipKind AmbienceClip{-40, 56};

constexpr std::string_view AmbienceFile = "sounds/ambience.yaml";
constexpr std::array<std::string_view, 3> RecordingTypes = {".wav", ".flac", ".ogg"};

/// The music and ambience players look for their clips in folders of their own.
std::string ClipNameOf(const std::string& sourceName)
{
    // Only the leading folder changes: "music/theme" becomes "BACKGROUND MUSIC/theme". Other names
    // pass through as they are.
    static constexpr std::pair<std::string_view, std::string_view> Folders[] = {
        {"music/", "BACKGROUND MUSIC/"}, {"sounds/ambience/", "EnvironmentSounds/"}};
    for (const auto& [written, baked] : Folders) {
        if (sourceName.starts_with(written))
            return std::string(baked) + sourceName.substr(written.size());
    }
    return sourceName;
}

Job ClipJob(const SourceFile& file, const std::string& name, const Recipe& recipe, ClipKind kind)
{
    // Captures copies, because the job outlives the caller's recipe, which is a local variable in
    // PlanRecipes.
    const auto run = [name, recipe, kind](Work& work) {
        Sound sound = recipe.Make(work);
        // The gain moves the target instead of the samples, as levelling would undo an earlier
        // change of volume. An effect with a gain of 3 aims at -21.
        sound.Level(kind.Loudness + recipe.Gain);
        const auto clip =
            engine::BakedClip::FromOpus(sound.Encode(kind.KilobitsPerSecond), recipe.SpeakerName, recipe.Words);
        work.Emit(ClipNameOf(name) + std::string(engine::BakedClip::Extension), clip.Encode());
    };
    // Gain stands beside the description because it is applied here, outside Make.
    const std::string excerpt = fmt::format("{}\n{}\n{}\n{}", name, recipe.Description, recipe.Gain, recipe.Words);
    return {.Source = &file, .Excerpt = excerpt, .Run = run};
}

/// A recording stands in for the whole line, but the story may still count on the line's least length.
void UseRecording(Recipe& recipe, const SourceFile& recording, const engine::Data& line)
{
    // A line can be something other than a map, and then has no least length. Zero seconds make
    // PadTo do nothing.
    const engine::Data* least = line.IsMap() ? line.Find("at_least") : nullptr;
    const double seconds = least ? least->AsDouble() : 0;
    // The hash takes the place of the recipe's description, since the described sound is no longer
    // made. Speaker, words and gain stay as the entry gave them.
    recipe.Description = fmt::format("recorded {} {} {}", recipe.SpeakerName, recording.Hash, seconds);
    recipe.Make = [&recording, seconds](Work&) {
        Sound sound = Sound::Decode(recording.Text, recording.Extension());
        // Trimming comes first, or it would cut the padding off again. A recording with 1.2
        // seconds of sound and an at_least of 2 ends in 0.8 seconds of silence.
        sound.Trim();
        sound.PadTo(seconds);
        return sound;
    };
}

/// Makes clips of voice scripts, sound recipes and tunes.
class SoundBaker : public Baker {
public:
    std::vector<std::string> Code() const override { return {"tools/bake/sounds/", "src/engine/audio/baked_clip"}; }

    Claim Claims(const SourceFile& file, const Sources&) const override
    {
        const bool isSharedRecipes = file.Name.starts_with("sounds/") && file.Extension() == ".yaml";
        if (isSharedRecipes || IsVoiceScript(file) || file.FileName() == "sounds.yaml")
            return Claim::ByName;
        return file.Extension() == ".abc" || IsRecording(file) ? Claim::ByExtension : Claim::None;
    }

    void Plan(const SourceFile& file, const Sources& sources, std::vector<Job>& jobs) override
    {
        // The reader needs the sources, which first arrive here. It keeps a reference to them and
        // is not renewed on later calls, so they must stay the same and stay alive.
        if (!_reader)
            _reader.emplace(sources);
        if (file.Extension() == ".abc")
            jobs.push_back(TuneJob(file));
        else if (IsRecording(file))
            CheckRecording(file);
        else if (file.Name != SpeakersFile)
            PlanRecipes(file, sources, jobs);
    }

private:
    static bool IsVoiceScript(const SourceFile& file) { return file.FileName() == "voice.yaml"; }

    static bool IsRecording(const SourceFile& file)
    {
        return std::ranges::find(RecordingTypes, file.Extension()) != RecordingTypes.end();
    }

    static Job TuneJob(const SourceFile& file)
    {
        const auto playAsLoop = [&file](Work& work) {
            PlayedTune tune = PlayTune(file.Text, 2, file.At(), work);
            // Notes still ringing after the last bar are laid over the beginning, so the loop
            // repeats in time and without a gap.
            tune.Audio.Wrap(tune.SecondsOfBars);
            return tune.Audio;
        };
        return ClipJob(file, file.AssetName(), {playAsLoop, file.Hash}, MusicClip);
    }

    void CheckRecording(const SourceFile& file)
    {
        const std::string fileName = file.FileName();
        // Only the last extension goes, so "hello.wav" must have a line called hello.
        const std::string line = fileName.substr(0, fileName.rfind('.'));
        if (!_reader->Parsed(file.Sibling("voice.yaml")).Find(line))
            throw BakeError(file.At(), fmt::format("there is no line {} in a voice.yaml beside this recording", line));
    }

    void PlanRecipes(const SourceFile& file, const Sources& sources, std::vector<Job>& jobs)
    {
        const ClipKind kind = IsVoiceScript(file) ? VoiceClip : file.Name == AmbienceFile ? AmbienceClip : EffectClip;
        for (const engine::Data& entry : _reader->Parsed(file.Name).AsMap()) {
            // A voice line that keeps its name, and its place among the names, but has no words yet.
            if (IsVoiceScript(file) && entry.IsNull())
                continue;
            // Read even if a recording replaces the sound, since the speaker, words and gain still
            // come from here.
            Recipe recipe = _reader->ReadEntry(entry, file);
            // There is no break, so with several recordings of one entry the last type in the list
            // wins: .ogg over .flac over .wav.
            for (const std::string_view type : RecordingTypes) {
                if (const SourceFile* recording = sources.Find(file.Sibling(entry.Key() + std::string(type))))
                    UseRecording(recipe, *recording, entry);
            }
            Job& job = jobs.emplace_back(ClipJob(file, file.AssetName() + "/" + entry.Key(), recipe, kind));
            job.Line = entry.Line();
            job.Name = entry.Key();
        }
    }

    std::optional<RecipeReader> _reader;
};

REGISTER_BAKER(SoundBaker);

} // namespace
} // namespace bake
