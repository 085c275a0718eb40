#pragma once

#include "engine/assets/asset.h"
#include "engine/skeleton/posing.h"

namespace engine {

class Sprite;

/// A character as all its skeletons share it: parts, pictures, skins and animations. Its path is its folder's.
class Rig : public Asset {
public:
    static constexpr std::string_view Extension = ".rig";
    static std::unique_ptr<Rig> Load(const std::string& entry);

    explicit Rig(RigData data);

    const RigData& Contents() const { return _data; }
    const std::vector<BoneReach>& Reaches() const { return _reaches; }
    const std::vector<RigAnimation>& Animations() const { return _data.Animations; }
    bool HasAnimation(const Name& name) const { return IndexOfName(_data.Animations, name) != NoIndex; }
    bool HasSkin(const Name& name) const { return IndexOfName(_data.Skins, name) != NoIndex; }
    bool HasPart(const Name& name) const { return IndexOfName(_data.Parts, name) != NoIndex; }
    bool HasOption(const Name& part, const Name& option) const;

    // An unknown name throws a `ContentError` that says which.
    const RigAnimation& Animation(const Name& name) const;
    int SkinIndex(const Name& name) const;
    int PartIndex(const Name& name) const;
    int OptionIndex(int part, const Name& option) const;

    /// Loaded on first use.
    const Sprite& Picture(int index);

private:
    int Expect(int index, std::string_view kind, const Name& name) const;

    RigData _data;
    std::vector<BoneReach> _reaches;
    std::vector<Sprite*> _pictures;
};

} // namespace engine
