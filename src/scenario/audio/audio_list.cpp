/*
 * Finds voice lines by name and plays them singly or as a timed sequence. A name is looked up
 * among the explicit items, then in the episode's script, then in the shared one. Playing a line
 * cancels the pending sequence, so at most one is waiting to speak.
 */
#include "scenario/audio/audio_list.h"

#include "foundation/feature.h"

namespace scenario {
namespace {

constexpr std::string_view SharedScript = "sounds/voice";
constexpr int PhrasesOfAKind = 7;

Name AnyPhrase(std::string_view stem)
{
    // Names count from 01 and are padded to two digits, so a draw of 2 gives a stem ending in 03.
    return fmt::format("{}{:02}", stem, Random::Range(0, PhrasesOfAKind) + 1);
}

AudioClip* FindLine(std::string_view script, const Name& line)
{
    return Assets::Find<AudioClip>(fmt::format("{}/{}", script, line.Text()));
}

} // namespace

void ReadValue(const Data& data, Line& line)
{
    line = {};
    line.Id = Name(data.AsText());
}

AudioClip* VoiceLines::operator[](const Name& line) const
{
    // An item counts even when its clip is null: the line is then silent, with no further search
    // and no error.
    if (const auto item = std::ranges::find(AudioItems, line, &AudioItem::Id); item != AudioItems.end())
        return item->AudioClip;
    AudioClip* clip = _script.IsNull() ? nullptr : FindLine(Assets::PathOf(_script), line);
    clip = clip ? clip : FindLine(SharedScript, line);
    if (!clip)
        Log::Error("Missing voice line '{}'", line.Text());
    return clip;
}

void VoiceLines::SetClip(const Name& line, AudioClip* clip)
{
    // Changes the first match, the same one that the lookup reads.
    if (const auto item = std::ranges::find(AudioItems, line, &AudioItem::Id); item != AudioItems.end())
        item->AudioClip = clip;
    else
        AudioItems.push_back({line, clip});
}

float VoiceLines::PlayAudio(AudioSource* source, const Name& line)
{
    // Otherwise a call still pending from a sequence would replace this clip midway.
    _sequence.Kill();
    AudioClip* clip = (*this)[line];
    source->PlayClip(clip);
    return LengthOf(clip);
}

float VoiceLines::PlaySeveral(AudioSource* source, const std::vector<Name>& lines)
{
    if (lines.empty())
        return 0;
    _sequence.Kill();
    const Sequence sequence(source);
    float offset = 0;
    for (const Name& line : lines) {
        AudioClip* clip = (*this)[line];
        // Each line starts where the one before it ends: clips of 2 and 3 seconds start at 0 and
        // 2, and the result is 5. A missing clip adds nothing, so the next line shares its offset.
        // Clips are resolved now, and a later SetClip does not alter a sequence already built.
        sequence.InsertCall(offset, [=] { source->PlayClip(clip); });
        offset += LengthOf(clip);
    }
    _sequence = sequence;
    return offset;
}

Name VoiceLines::GetCorrectKey()
{
    return AnyPhrase("MOTHER_CA_");
}

Name VoiceLines::GetIncorrectKey()
{
    return AnyPhrase("MOTHER_IA_");
}

void VoiceLines::CheckScript(const EnumInfo& names) const
{
    if (_script.IsNull())
        return;
    const std::vector<AudioClip*> lines = Assets::LoadAll<AudioClip>(Assets::PathOf(_script));
    if (lines.empty())
        throw ContentError(fmt::format("there is no voice script '{}'", Assets::PathOf(_script)));
    // Checks one direction only: a name without a file passes here and is reported when the line
    // is looked up.
    for (const AudioClip* line : lines) {
        if (!names.ValueOf(line->FileName()))
            throw ContentError(fmt::format("the script's line '{}' is not in {}", line->FileName(), names.Name()));
    }
}

AudioClip* AudioRightWrongList::GetRightSound() const
{
    return foundation::Feature::Some(_rightList);
}

AudioClip* AudioRightWrongList::GetWrongActionSound() const
{
    return foundation::Feature::Some(_wrongList);
}

REGISTER_TYPE(AudioRightWrongList);

} // namespace scenario
