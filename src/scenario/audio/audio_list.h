#pragma once

#include "engine/audio/audio_source.h"
#include "scenario/step.h"

/// The first fourteen members of every episode's `AudioNames`: seven try-again phrases, then seven of praise.
#define MOTHER_PHRASES                                                                                                 \
    MOTHER_IA_01, MOTHER_IA_02, MOTHER_IA_03, MOTHER_IA_04, MOTHER_IA_05, MOTHER_IA_06, MOTHER_IA_07, MOTHER_CA_01,    \
        MOTHER_CA_02, MOTHER_CA_03, MOTHER_CA_04, MOTHER_CA_05, MOTHER_CA_06, MOTHER_CA_07

namespace scenario {

/// 0 for no clip.
inline float LengthOf(const AudioClip* clip)
{
    return clip ? clip->Length() : 0;
}

/// A member of the episode's `AudioNames`, a clip, or nothing.
struct Line {
    Name Id;
    AudioClip* Clip = nullptr;

    Line() = default;
    Line(AudioClip* clip) : Clip(clip) {}
    template <NamedEnum Names>
    Line(Names id) : Id(id)
    {
    }
};

/// A scene names a line of the episode's script, `task: MOM_10`; a name that the script lacks is an error as it is
/// said.
void ReadValue(const Data& data, Line& line);

/// What a mini-game needs of any episode's lines.
class IAudioList {
public:
    virtual AudioClip* ClipOf(const Line& line) const = 0;

    // Each gives the length of the phrase that it started.
    virtual float PlayCorrectAudio(AudioSource* source) = 0;
    virtual float PlayIncorrectAudio(AudioSource* source) = 0;

protected:
    ~IAudioList() = default;
};

struct AudioItem {
    Name Id;
    engine::AudioClip* AudioClip = nullptr;

    RECORD_FIELDS(Id, AudioClip)
};

/// An episode's voice lines by name. A scene gives it the episode's script, `gameAudio: ./voice`; the mother's phrases
/// come from the shared script unless the episode has its own.
class VoiceLines : public IAudioList {
public:
    /// Lines that are some other clip than the script's; the first with an id counts.
    std::vector<AudioItem> AudioItems;

    /// A line that nobody wrote is an error in the log, and no clip.
    AudioClip* operator[](const Name& line) const;
    AudioClip* ClipOf(const Line& line) const override { return line.Id.IsEmpty() ? line.Clip : (*this)[line.Id]; }
    void SetClip(const Name& line, AudioClip* clip);

    // Both give the seconds that they will take, and drop what an earlier `PlaySeveral` has not started yet.
    float PlayAudio(AudioSource* source, const Name& line);
    float PlaySeveral(AudioSource* source, const std::vector<Name>& lines);

    float PlayCorrectAudio(AudioSource* source) override { return PlayAudio(source, GetCorrectKey()); }
    float PlayIncorrectAudio(AudioSource* source) override { return PlayAudio(source, GetIncorrectKey()); }
    virtual Name GetCorrectKey();
    virtual Name GetIncorrectKey();

protected:
    /// Throws for a line of the script that is not among the names.
    void CheckScript(const EnumInfo& names) const;

private:
    Data _script;
    Tween _sequence;

    RECORD_FIELDS(_script, AudioItems)
};

/// `using CatGameAudio = AudioList<AudioNames>;`
template <NamedEnum Names>
class AudioList : public VoiceLines {
public:
    void CheckFields() const { CheckScript(DescribeEnum(Names{})); }
};

class AudioRightWrongList : public DataAsset {
public:
    AudioClip* GetRightSound() const;
    AudioClip* GetWrongActionSound() const;

private:
    std::vector<AudioClip*> _rightList;
    std::vector<AudioClip*> _wrongList;

    FIELDS(DataAsset, _rightList, _wrongList)
};

} // namespace scenario
