#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "scenario/companion/tumo_skeleton_extensions.h"

namespace scenario {

using namespace engine;

/// Adds one skin to what a skeleton wears, and takes it off again.
class SkinControl {
public:
    /// The default is what the skeleton wears now.
    SkinControl(SkeletonRenderer* skeleton, const Name& skin);
    SkinControl(SkeletonRenderer* skeleton, const Name& skin, const Name& defaultSkin);

    void CombineSkins() const;
    void RestoreToDefault() const;

private:
    std::vector<std::string> _defaultSkin;
    std::string _additiveSkin;
    SkeletonRenderer* _skeletonAnimation;
};

/// Dresses Tumo: the skin that the child chose, and outfits over it.
class TumoSkinSetter : public Component {
public:
    std::string BaseSkin() const;
    /// An empty name is the child's choice again. Shows at once if he is already dressed.
    void OverrideBaseSkin(const Name& skin);
    void AppendSkin(TumoSkinType skin);
    void RemoveSkin(TumoSkinType skin);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Dress();

    bool _isAutoInit = true;
    bool _isResetOnEnable = false;
    std::vector<TumoSkinType> _additiveSkins;
    std::string _baseSkinOverride;
    bool _isDressed = false;
    SkeletonRenderer* _skeleton = nullptr;

    FIELDS(Component, _isAutoInit, _isResetOnEnable, _additiveSkins, _baseSkinOverride)
};

} // namespace scenario
