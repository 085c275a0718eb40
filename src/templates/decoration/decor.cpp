/*
 * Returns palette decorations to their starting pose and lets the slots of an item show their
 * pictures. A slot finds its settings by the decoration's pointer, poses its own renderer node and
 * takes over the sprite. Posing alone marks a slot as taken, so it can be occupied before its
 * picture appears. Prepare must come before ResetToDefaultState, which restores what it saved.
 */
#include "templates/decoration/decor.h"

#include "engine/tween/tweens.h"
#include "foundation/feature.h"

namespace templates {

void Decor::Prepare()
{
    DraggableComponent()->SaveDefaultData();
    DefaultParent = GetNode()->Parent();
    DefaultRotation = GetNode()->Rotation();
}

void Decor::ResetToDefaultState(float duration, Action onComplete)
{
    constexpr float growSeconds = 0.5f;

    GetNode()->SetParent(DefaultParent);
    GetNode()->SetRotation(DefaultRotation);
    const auto finish = [this, onComplete = std::move(onComplete)] {
        SetInteractive(true);
        if (onComplete)
            onComplete();
    };
    // The duration only picks the way back: 0 restores everything within this call, while 0.1 and
    // 1 both grow for 0.5 seconds.
    if (duration <= 0) {
        DraggableComponent()->ResetObject();
        return finish();
    }
    // The growth starts from the present scale, so a caller that wants it to start from nothing
    // sets the scale to 0 first.
    GetNode()->SetPosition(StartPosition());
    TweenScale(this, DraggableComponent()->StartLocalScale(), growSeconds).OnComplete(finish);
}

const DecorSlot::SlotSettings* DecorSlot::SettingsFor(const Decor* decor) const
{
    const auto settings = std::ranges::find(_decorSettings, decor, &SlotSettings::DecorKey);
    return settings == _decorSettings.end() ? nullptr : &*settings;
}

void DecorSlot::SetTransformSettings(const Decor* decor)
{
    const SlotSettings* settings = SettingsFor(decor);
    if (!settings)
        return;
    _isInstalled = true;
    Transform()->SetLocalScale(settings->LocalScale);
    Transform()->SetLocalPosition(WithZ(settings->LocalPosition));
    Transform()->SetLocalAngle(settings->RotationZ);
}

void DecorSlot::SetRendererSettings(const Decor* decor) const
{
    if (IsAvailableForDecor(decor))
        _decorRenderer->SetSprite(decor->DecorSprite());
}

void DecorSlot::SetSettingsWithTween(const Decor* decor, Action onComplete, float duration)
{
    const SlotSettings* settings = SettingsFor(decor);
    if (!settings)
        return;
    SetTransformSettings(decor);
    SetRendererSettings(decor);
    // Posing has just set the full scale, so the zero must follow it.
    Transform()->SetLocalScale(Vec2(0));
    TweenScale(Transform(), settings->LocalScale, duration).SetEase(Ease::OutBounce).OnComplete(std::move(onComplete));
}

void DecorSlot::SetRandomDecor()
{
    _isInstalled = true;
    const Decor* decor = foundation::Feature::Some(_decorSettings).DecorKey;
    SetTransformSettings(decor);
    SetRendererSettings(decor);
}

void DecorSlot::ResetDecor()
{
    _isInstalled = false;
    _decorRenderer->SetSprite(nullptr);
}

void DecoratedItem::SetUninstalledSlots()
{
    // The limit may be fractional: with 2.5, two taken slots still let a third be filled, and then
    // 3 stops the filling.
    auto installed = static_cast<float>(std::ranges::count_if(_decorsSlots, &DecorSlot::IsInstalled));
    for (DecorSlot& slot : _decorsSlots) {
        if (slot.IsInstalled() || installed >= _maxDecorationCount)
            continue;
        slot.SetRandomDecor();
        ++installed;
    }
}

REGISTER_TYPE(Decor);
REGISTER_TYPE(DecoratedItem);

} // namespace templates
