#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/calls.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace scenario {

using namespace engine;

/// A component beside a skeleton that keeps some of its slots a certain way. A change of skins resets all slots, and
/// then asks each of these to set its own again.
class ISkeletonSlotSetter {
public:
    virtual void SetSlot() = 0;

protected:
    ~ISkeletonSlotSetter() = default;
};

/// Switches slots between two attachments each. An empty name is nothing at all.
class AttachmentSwitcher : public Component, public ISkeletonSlotSetter {
public:
    struct AttachmentData {
        Name Slot;
        Name Attachment;
        Name InitialAttachment;

        RECORD_FIELDS(Required(Slot), Attachment, InitialAttachment)
    };

    void SetEnable(bool enable);
    void SetSlot() override;
    void CheckFields() const override;

private:
    void OnFirstFrame() override;

    bool _switchOnStart = true;
    std::vector<AttachmentData> _attachmentsData;
    SkeletonRenderer* _skeletonRenderer = nullptr;
    bool _enable = false;

    FIELDS(Component, _switchOnStart, _attachmentsData, _skeletonRenderer)
    METHODS(Component, &AttachmentSwitcher::SetEnable)
};

/// Shows, hides and fades a group of slots.
class SlotVisibility : public Component, public ISkeletonSlotSetter {
public:
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);
    void Fade(float alpha);
    void Fade(float alpha, float duration);
    void SetSlot() override { Fade(_startValue); }

    void CheckFields() const override;

private:
    void OnFirstFrame() override { SetSlot(); }
    engine::Slot SlotNamed(const Name& name) const { return SkeletonFor(*this, _skeleton).GetSlot(name); }

    std::vector<Name> _slotNames;
    float _startValue = 1;
    bool _isVisible = false;
    mutable SkeletonRenderer* _skeleton = nullptr;

    FIELDS(Component, _slotNames, _startValue)
    METHODS(Component, &SlotVisibility::SetVisible)
};

/// A character's shadow: the one that its rig draws, or a sprite in its place. If this starts disabled, there is no
/// shadow until it is enabled.
class ShadowAttachmen : public Component, public ISkeletonSlotSetter {
public:
    Name Slot = "shadow";
    engine::Sprite* Sprite = nullptr;

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool visible);
    engine::Slot ShadowSlot() const { return SkeletonFor(*this, _skeleton).GetSlot(Slot); }
    void SetSlot() override;
    /// Puts the shadow into its slot again and shows it or not as at the start: after a change of skin.
    void Reapply();

    void CheckFields() const override { ShadowSlot(); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    bool _isVisible = false;
    bool _visibleOnStart = true;
    mutable SkeletonRenderer* _skeleton = nullptr;

    FIELDS(Component, Slot, Sprite, _visibleOnStart)
    METHODS(Component, &ShadowAttachmen::SetVisible)
};

} // namespace scenario
