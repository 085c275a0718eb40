/*
 * Sets chosen slots of a skeleton by swapping their attachments, changing their alpha or putting a
 * sprite in. SetSlot can be called again whenever a change of skins has reset the slots:
 * AttachmentSwitcher then applies its last choice from SetEnable, SlotVisibility goes back to its
 * start value, and ShadowAttachmen puts its sprite in and counts the shadow as visible.
 */
#include "scenario/companion/slot_setters.h"

#include "engine/tween/tween.h"
#include "foundation/dev_log.h"

namespace scenario {

REGISTER_TYPE(AttachmentSwitcher);
REGISTER_TYPE(SlotVisibility);
REGISTER_TYPE(ShadowAttachmen);

void AttachmentSwitcher::OnFirstFrame()
{
    if (_switchOnStart)
        SetEnable(true);
}

void AttachmentSwitcher::SetEnable(bool enable)
{
    _enable = enable;
    SetSlot();
}

void AttachmentSwitcher::SetSlot()
{
    SkeletonRenderer& skeleton = SkeletonFor(*this, _skeletonRenderer);
    for (const AttachmentData& data : _attachmentsData) {
        // Caught for each entry, so that one with a ContentError is logged and the rest are still
        // switched.
        try {
            skeleton.GetSlot(data.Slot).SetAttachment(_enable ? data.Attachment : data.InitialAttachment);
        } catch (const ContentError& error) {
            foundation::DevLog::Error("AttachmentSwitcher", error);
        }
    }
}

void AttachmentSwitcher::CheckFields() const
{
    // A copy, because this method is const and cannot let SkeletonFor write to the field.
    SkeletonRenderer* renderer = _skeletonRenderer;
    const Rig& rig = *SkeletonFor(*this, renderer).GetRig();
    for (const AttachmentData& data : _attachmentsData) {
        if (!rig.HasPart(data.Slot))
            throw ContentError(fmt::format("the rig '{}' has no part '{}'", rig.Path(), data.Slot.Text()));
        for (const Name& attachment : {data.Attachment, data.InitialAttachment}) {
            if (!attachment.IsEmpty() && !rig.HasOption(data.Slot, attachment))
                throw ContentError(fmt::format("'{}' has no option '{}'", data.Slot.Text(), attachment.Text()));
        }
    }
}

void SlotVisibility::CheckFields() const
{
    for (const Name& name : _slotNames)
        SlotNamed(name);
}

void SlotVisibility::SetVisible(bool visible)
{
    _isVisible = visible;
    Fade(visible ? 1 : 0);
}

void SlotVisibility::Fade(float alpha)
{
    for (const Name& name : _slotNames)
        SlotNamed(name).SetAlpha(alpha);
}

// The slots fade as one, from where the last of them stands.
void SlotVisibility::Fade(float alpha, float duration)
{
    // The tween starts from the last name, and back() needs one to exist.
    if (_slotNames.empty())
        return;
    const auto current = [this] { return SlotNamed(_slotNames.back()).Alpha(); };
    TweenValue(
        this, current, [this](float value) { Fade(value); }, alpha, duration);
}

void ShadowAttachmen::OnCreate()
{
    if (!IsEnabled())
        ShadowSlot().SetAttachment({});
}

void ShadowAttachmen::OnFirstFrame()
{
    Reapply();
}

void ShadowAttachmen::Reapply()
{
    // This order matters: SetSlot marks the shadow visible, so a false start value then counts as
    // a change and sets alpha to 0, while true writes no alpha.
    SetSlot();
    SetVisible(_visibleOnStart);
}

void ShadowAttachmen::SetSlot()
{
    ShadowSlot().SetSprite(Sprite);
    _isVisible = true;
}

void ShadowAttachmen::SetVisible(bool visible)
{
    if (std::exchange(_isVisible, visible) != visible)
        ShadowSlot().SetAlpha(visible ? 1 : 0);
}

} // namespace scenario
