/*
 * Changes what a skeleton wears by giving it a complete new list of skins, resetting its slots,
 * and letting the slot setters on the same node put theirs back. SkinControl works from a list it
 * remembered when it was made, while TumoSkinSetter builds its list afresh, from a base skin and
 * the outfits, each time it dresses him.
 */
#include "scenario/companion/skins.h"

#include "app/profile/player_skins.h"
#include "scenario/companion/slot_setters.h"

namespace scenario {
namespace {

void ChangeSkins(SkeletonRenderer& skeleton, std::vector<std::string> skins)
{
    skeleton.SetSkins(std::move(skins));
    skeleton.ResetSlots();
    // The setters have to run after the reset, which would undo their work.
    for (ISkeletonSlotSetter* setter : skeleton.GetNode()->AllAttached<ISkeletonSlotSetter>())
        Guarded("setting a slot after a change of skins", &skeleton, [setter] { setter->SetSlot(); });
}

} // namespace

REGISTER_TYPE(TumoSkinSetter);

SkinControl::SkinControl(SkeletonRenderer* skeleton, const Name& skin)
    : _defaultSkin(skeleton->Skins()), _additiveSkin(skin.Text()), _skeletonAnimation(skeleton)
{
}

SkinControl::SkinControl(SkeletonRenderer* skeleton, const Name& skin, const Name& defaultSkin)
    : SkinControl(skeleton, skin)
{
    _defaultSkin = {defaultSkin.Text()};
}

void SkinControl::CombineSkins() const
{
    std::vector<std::string> skins = _defaultSkin;
    // Taken out first so that it ends up in the list once, and last: a, b with a added becomes b,
    // a.
    std::erase(skins, _additiveSkin);
    skins.push_back(_additiveSkin);
    ChangeSkins(*_skeletonAnimation, std::move(skins));
}

void SkinControl::RestoreToDefault() const
{
    ChangeSkins(*_skeletonAnimation, _defaultSkin);
}

void TumoSkinSetter::OnCreate()
{
    if (_isAutoInit)
        Dress();
}

void TumoSkinSetter::OnEnable()
{
    if (_isAutoInit && _isResetOnEnable)
        Dress();
}

std::string TumoSkinSetter::BaseSkin() const
{
    return _baseSkinOverride.empty() ? app::PlayerSkins::Default() : _baseSkinOverride;
}

void TumoSkinSetter::OverrideBaseSkin(const Name& skin)
{
    _baseSkinOverride = skin.Text();
    // Before the first dressing the name is only kept, and Dress reads it when it runs.
    if (_isDressed)
        Dress();
}

void TumoSkinSetter::AppendSkin(TumoSkinType skin)
{
    if (std::ranges::count(_additiveSkins, skin) > 0)
        return;
    _additiveSkins.push_back(skin);
    Dress();
}

void TumoSkinSetter::RemoveSkin(TumoSkinType skin)
{
    if (std::erase(_additiveSkins, skin) > 0)
        Dress();
}

void TumoSkinSetter::Dress()
{
    SkeletonRenderer& skeleton = SkeletonFor(*this, _skeleton);
    // The profile may name a skin that this version of the game does not have.
    const bool isChoiceUnknown = _baseSkinOverride.empty() && !skeleton.GetRig()->HasSkin(BaseSkin());
    // The base leads and the outfits follow in the order they were appended: Coat, then Winter,
    // gives the base, _Coat, _Winter.
    std::vector<std::string> skins{isChoiceUnknown ? app::PlayerSkins::Plain : BaseSkin()};
    std::ranges::transform(_additiveSkins, std::back_inserter(skins), TumoSkeletonExtensions::GetSkinName);
    ChangeSkins(skeleton, std::move(skins));
    _isDressed = true;
}

} // namespace scenario
