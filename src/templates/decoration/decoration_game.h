#pragma once

#include "minigame/hinted_game.h"
#include "templates/decoration/decor.h"

namespace templates {

using namespace minigame;

/// The rules of `DecorationMiniGame`, which do not depend on its record types.
class DecorationRules : public SteppedRules<DecoratedItem*, HintedGame> {
public:
    void CheckFields() const override;

protected:
    void OnInitialize() override { InitializeSteps(); }
    void OnInitializeHelpers() override;
    /// Leaves the input locked, for the derived game to open.
    void OnStartScenario() override;
    void GameOver() override;
    void InitializeSteps() override;
    /// Shows the current item alone, and bare.
    void InitializeStep() override;
    void ToNextStep() override;
    void PulseHelp() override;
    void FingerHelp() override;

    virtual Decor* GetHelpedDecor();
    virtual void OnDragStart() {}
    virtual void OnDrag() {}
    virtual void OnDragEnd() { BaseInput.IsLock = IsItemDecorated(); }
    virtual bool IsItemDecorated();
    virtual void MoveDecorToSlot(Decor* decor, DecorSlot* slot);
    virtual void OnDecorInstalled(Vec3 position);
    virtual void OnFingerDownHandler(const FingerHit& hit);
    virtual void OnDragHandler(const FingerHit& hit);
    virtual void OnFingerUpHandler(const FingerHit& hit);

    /// The palette.
    std::vector<Decor*> DecorsSources;
    /// The free slots that take the decoration last picked.
    std::vector<DecorSlot*> AvailableDecorSlots;
    bool IsAnyDecorOnItem = false;
    /// Stays set from the first pick on.
    bool IsDragged = false;
    Decor* DraggedDecor = nullptr;
    Vec2 PreviousDragPosition{0};

private:
    virtual std::vector<DecoratedItem*> AllItems() const = 0;

    void InstallByTap(const Decor* decor);
    bool IsOverItem(Vec2 point) const;
    /// Let go with its picture over the item as the child sees it, wherever the finger is.
    bool IsPutOnItem(const Decor& decor) const;
    DecorSlot* NearestSlot(Vec3 point) const;

    /// Units a second.
    float _decorSpeed = 15;
    /// The wait after an item, while it is admired, or after the last.
    Tween _pause;

    FIELDS(HintedGame, Required(DecorsSources), _decorSpeed)
};

/// The child fills the slots of one item after another from a palette, by dragging or by tapping.
template <class TGameData = NoGameData, class TDecoratedItem = DecoratedItem>
class DecorationMiniGame : public MiniGame<TGameData, DecorationRules> {
protected:
    TDecoratedItem* CurrentStep() const { return static_cast<TDecoratedItem*>(DecorationRules::CurrentStep()); }

    std::vector<TDecoratedItem*> DecorationItems;

private:
    std::vector<DecoratedItem*> AllItems() const final { return {DecorationItems.begin(), DecorationItems.end()}; }

    FIELDS(DecorationRules, Required(DecorationItems))
};

} // namespace templates
