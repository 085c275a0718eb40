#pragma once

#include "toolkit/draggable/draggable_item.h"

namespace templates {

using namespace engine;

/// A decoration of the palette. It always comes back there: only a slot keeps its picture.
class Decor : public toolkit::DraggableItem {
public:
    /// What a slot shows for it.
    Sprite* DecorSprite() const { return _decorSprite; }

    /// Where it stands now is its place in the palette. The game that uses it calls this before play.
    virtual void Prepare();
    /// Back in the palette: at once, or, given any duration, growing there for half a second.
    void ResetToDefaultState(float duration, Action onComplete = {});

protected:
    Node* DefaultParent = nullptr;
    Quat DefaultRotation{1, 0, 0, 0};

private:
    Sprite* _decorSprite = nullptr;

    FIELDS(DraggableItem, Required(_decorSprite))
};

/// A place on an item for one decoration.
class DecorSlot {
public:
    /// How a decoration sits in this slot.
    struct SlotSettings {
        Decor* DecorKey = nullptr;
        Vec2 LocalPosition{0};
        Vec2 LocalScale{1};
        float RotationZ = 0;

        RECORD_FIELDS(Required(DecorKey), LocalPosition, LocalScale, RotationZ)
    };

    /// The parent of a decoration that flies in.
    Node* SlotContainer() const { return _slotContainer; }
    Node* Transform() const { return _decorRenderer->GetNode(); }
    bool IsInstalled() const { return _isInstalled; }
    bool IsAvailableForDecor(const Decor* decor) const { return SettingsFor(decor) != nullptr; }

    // These three do nothing for a decoration that the slot does not take.
    /// Takes the slot and poses it, still without the picture.
    void SetTransformSettings(const Decor* decor);
    void SetRendererSettings(const Decor* decor) const;
    /// Both, with the picture bouncing in.
    void SetSettingsWithTween(const Decor* decor, Action onComplete, float duration);

    void SetRandomDecor();
    void ResetDecor();

private:
    const SlotSettings* SettingsFor(const Decor* decor) const;

    Node* _slotContainer = nullptr;
    SpriteRenderer* _decorRenderer = nullptr;
    std::vector<SlotSettings> _decorSettings;
    bool _isInstalled = false;

    RECORD_FIELDS(Required(_slotContainer), Required(_decorRenderer), _decorSettings)
};

/// A thing to decorate. The 2D collider on its node is where decorations may be dropped.
class DecoratedItem : public Component {
public:
    float MaxDecorationCount() const { return _maxDecorationCount; }
    std::vector<DecorSlot>& DecorsSlots() { return _decorsSlots; }

    void ResetDecor() { std::ranges::for_each(_decorsSlots, &DecorSlot::ResetDecor); }
    /// Fills free slots at random, until `MaxDecorationCount` are taken.
    void SetUninstalledSlots();

private:
    float _maxDecorationCount = 0;
    std::vector<DecorSlot> _decorsSlots;

    FIELDS(Component, _maxDecorationCount, _decorsSlots)
};

} // namespace templates
