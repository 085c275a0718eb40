/*
 * Decodes a baked rig from its bundle entry in one go and answers lookups by name with indices
 * into the decoded lists. Lookups that must succeed pass through `Expect`, which turns NoIndex
 * into an error naming the rig and what it lacks. Pictures alone wait: each is loaded at the first
 * request for it and its pointer kept.
 */
#include "engine/skeleton/rig.h"

#include "engine/assets/bundles.h"
#include "engine/render/sprite.h"

#include <fmt/core.h>

namespace engine {

std::unique_ptr<Rig> Rig::Load(const std::string& entry)
{
    return std::make_unique<Rig>(RigData::Decode(Bundles::Read(entry)));
}

// `_reaches` and `_pictures` are built from `_data`, as `data` has been moved from by then, so
// `_data` must stay declared before both.
Rig::Rig(RigData data) : _data(std::move(data)), _reaches(BoneReach::Of(_data)), _pictures(_data.PictureCount) {}

int Rig::Expect(int index, std::string_view kind, const Name& name) const
{
    if (index == NoIndex)
        throw ContentError(fmt::format("the rig '{}' has no {} '{}'", Path(), kind, name.Text()));
    return index;
}

bool Rig::HasOption(const Name& part, const Name& option) const
{
    // `HasPart` goes first because `PartIndex` throws for an unknown part, where the answer here
    // is just false.
    return HasPart(part) && _data.Parts[PartIndex(part)].IndexOfOption(option) != NoIndex;
}

const RigAnimation& Rig::Animation(const Name& name) const
{
    return _data.Animations[Expect(IndexOfName(_data.Animations, name), "animation", name)];
}

int Rig::SkinIndex(const Name& name) const
{
    return Expect(IndexOfName(_data.Skins, name), "skin", name);
}

int Rig::PartIndex(const Name& name) const
{
    return Expect(IndexOfName(_data.Parts, name), "part", name);
}

int Rig::OptionIndex(int part, const Name& option) const
{
    const RigPart& slot = _data.Parts[part];
    return Expect(slot.IndexOfOption(option), slot.Name + " option", option);
}

const Sprite& Rig::Picture(int index)
{
    if (!_pictures[index])
        _pictures[index] = Assets::Load<Sprite>(RigData::PicturePath(Path(), index));
    return *_pictures[index];
}

} // namespace engine
